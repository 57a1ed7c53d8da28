/*
 * Plays a store without payment: prices come from a JSON file, a dialog asks for consent, and
 * purchases wait in a second file until they are confirmed. `Initialize` has to come first, as it
 * keeps the events through which purchases are reported and fills the offers. `Purchase` leads
 * through the dialog to `Pay`, which records the purchase as pending and then reports it.
 * `Confirm` takes it out again. `_pending` mirrors the file, so a change that cannot be written is
 * not kept in memory either.
 */
#include "platform/desktop/services/SandboxStore.h"

#include "engine/core/WallClock.h"
#include "platform/desktop/overlays/Dialog.h"
#include "platform/desktop/services/Answers.h"
#include "platform/desktop/services/LocalFiles.h"

#include <nlohmann/json.hpp>

namespace velmora {

void SandboxStore::Connect(const std::string&, Answer<ServiceError> answer) {
    Answers::Post(std::move(answer), ServiceError());
}

void SandboxStore::Initialize(const std::vector<StoreProduct>& products, StoreEvents events,
                              Answer<ServiceError> answer) {
    _events = std::move(events);
    // `Load` runs while this argument is evaluated, so `_pending` is filled before the loop below
    // reads it.
    Answers::Post(std::move(answer), ErrorOf([&] { Load(products); }));

    // Purchases that an earlier run left unconfirmed are reported again as successful; with none
    // left, no event is posted.
    std::vector<StorePurchase> leftPending;
    for (const auto& [transactionId, productId] : _pending) leftPending.push_back({transactionId, productId});
    if (!leftPending.empty()) Answers::Post(_events.onPurchased, true, leftPending);
}

void SandboxStore::Load(const std::vector<StoreProduct>& products) {
    const auto list = LocalFiles::ReadJson(_priceList);
    _currencyCode = list.at("currencyCode");
    _currencySign = list.at("currencySign");
    const auto& prices = list.at("prices");
    // A product without a price gets no offer, so `FindMetadata` finds nothing and `Purchase`
    // fails with `ProductUnavailable`.
    for (const StoreProduct& product : products)
        if (prices.contains(product.id)) _offers[product.id] = {product.titleKey, prices[product.id]};
    LocalFiles::ReadObjectOrEmpty(_pendingFile).get_to(_pending);
}

std::optional<ProductMetadata> SandboxStore::FindMetadata(const std::string& productId) const {
    const auto found = _offers.find(productId);
    if (found == _offers.end()) return std::nullopt;

    const auto& [titleKey, price] = found->second;
    // The title is translated at each call, not at loading. The price always shows two decimals
    // after the sign: 4.5 with `$` gives `$4.50`.
    return ProductMetadata{.localizedTitle = _translate(titleKey),
                           .localizedPriceString = fmt::format("{}{:.2f}", _currencySign, price),
                           .localizedPrice = price,
                           .isoCurrencyCode = _currencyCode};
}

void SandboxStore::Purchase(const std::string& productId) {
    const auto metadata = FindMetadata(productId);
    if (!metadata) return Answers::Post(_events.onPurchaseFailed, StorePurchase{"", productId}, "ProductUnavailable");

    const auto onAnswer = [self = Ref(*this), productId](bool isConfirmed) {
        if (isConfirmed) return self->Pay(productId);
        // A cancelled purchase never reached `Pay`, so it has no transaction id to report.
        Answers::Post(self->_events.onPurchaseFailed, StorePurchase{"", productId}, "UserCancelled");
    };
    Dialog::Show("SandboxStore", onAnswer)
        .SetText("product", metadata->localizedTitle)
        .SetText("price", metadata->localizedPriceString);
}

void SandboxStore::Pay(const std::string& productId) {
    const StorePurchase purchase{fmt::format("sandbox-{}", WallClock::UtcNow().Ticks()), productId};
    _pending[purchase.transactionId] = productId;
    // The file is written before the purchase is reported, so a purchase reported as successful is
    // found again after a restart. If the write fails, the entry leaves the map and the same event
    // carries `false`.
    const ServiceError error = ErrorOf([&] { LocalFiles::WriteJson(_pendingFile, _pending); });
    if (error) _pending.erase(purchase.transactionId);
    Answers::Post(_events.onPurchased, !error, std::vector{purchase});
}

void SandboxStore::Confirm(const StorePurchase& purchase, Answer<ServiceError> answer) {
    // The change is tried on a copy, and `_pending` takes it over only after the write. An id that
    // is not pending erases nothing and is answered without an error, so confirming twice does no
    // harm.
    auto left = _pending;
    if (left.erase(purchase.transactionId) == 0) return Answers::Post(std::move(answer), ServiceError());

    // A purchase stays pending until the file says otherwise, so that the next start reports it again.
    const ServiceError error = ErrorOf([&] { LocalFiles::WriteJson(_pendingFile, left); });
    if (!error) _pending = std::move(left);
    Answers::Post(std::move(answer), error);
}

// Whatever was pending has been reported at the start, and the save holds the rest.
void SandboxStore::Restore(Answer<ServiceError> answer) {
    Answers::Post(std::move(answer), ServiceError());
}

} // namespace velmora
