/*
 * Offers the shop's real-money products through the platform store and grants what the store
 * reports as paid. OnWake registers the catalogue and the callbacks; RequestPurchase only starts a
 * purchase, and its outcome comes back later through OnPurchaseProcessCompleted. Deliver then
 * grants each purchase and leaves ConfirmOnceSaved to save it and tell the store, in that order.
 * The list of delivered transaction ids in the profile ties these steps together and makes a
 * repeated report harmless.
 */
#include "game/services/IAPManager.h"

#include "engine/core/Log.h"
#include "game/foundation/GlobalEventSystem.h"
#include "game/foundation/GlobalEvents.h"
#include "game/progression/RewardSystem.h"
#include "game/save/UserData.h"
#include "game/screens/rewards/RewardsPopup.h"
#include "game/services/AwaitedAnswer.h"
#include "game/services/ServiceNotices.h"
#include "game/tables/RewardTable.h"
#include "game/tables/ShopTable.h"
#include "game/widgets/PopupManager.h"
#include "platform/Platform.h"

namespace velmora {
namespace {

StoreService& Store() {
    return *Platform::Current().store;
}

std::vector<StoreProduct> Catalogue() {
    std::vector<StoreProduct> products;
    for (const ShopRow& row : ShopTable::Instance()) {
        if (row.PriceType != PriceType::IAP) continue;
        Log::Info("IAP 상품 추가: {}, {}", row.StoreProductId.AndroidId,
                  boost::describe::enum_to_string(row.ProductType, ""));
        // The cast carries the number over unchanged, so the shop's product types and
        // StoreProduct::Kind must keep matching values.
        products.push_back({row.StoreProductId.AndroidId, static_cast<StoreProduct::Kind>(row.ProductType),
                            row.PlayStoreId, row.AppStoreId, row.Name});
    }
    return products;
}

Reward RewardOf(const ShopRow& product) {
    const RewardRow& row = RewardTable::Instance().GetDataById(product.RewardId);
    // A bundle is identified by its own reward row, any other reward by the item that the row
    // names.
    return {row.ItemType, row.ItemType == ItemType::RewardBundle ? row.Id : row.ItemId, row.ItemAmount};
}

UserProfileData& Profile() {
    return UserData::GetFromMain<UserProfileData>();
}

/// Until it is confirmed the store keeps the purchase, so no crash or full disk can lose what was paid for. The save
/// holds its transaction id with the grant, so a purchase that the store reports again is not granted twice. A purchase
/// is rare enough for its frame to wait for the disk.
Routine ConfirmOnceSaved(StorePurchase purchase) {
    // The purchase is held by value, as this routine runs on after the list that reported it has
    // gone.
    UserData::SaveData();
    UserData::WaitForWrites();
    // While the last write has failed, the routine waits here and the store is told nothing, so
    // the purchase stays pending.
    co_await WaitUntil([] { return UserData::LastWriteError().empty(); });

    const AwaitedAnswer<ServiceError> confirmed;
    Store().Confirm(purchase, confirmed);
    if (const ServiceError error = co_await confirmed)
        co_return Log::Error("The store keeps {} pending, to be confirmed at the next start: {}",
                             purchase.transactionId, *error);
    // The id is dropped only after the store has accepted the confirmation. After an error it
    // stays, so that the next report of the same purchase is recognised.
    Profile().ForgetDelivered(purchase.transactionId);
}

} // namespace

void IAPManager::OnWake() {
    SingletonTemplate::OnWake();
    if (!IsInstance()) return;

    // Purchases can be reported in any scene, so the object that receives them has to outlast
    // scene changes.
    Object().KeepAcrossScenes();

    const Ref self(*this);
    const StoreEvents events{
        .onPurchased = [self](bool isSuccess,
                              const auto& items) { self->OnPurchaseProcessCompleted(isSuccess, items); },
        .onPurchaseFailed =
            [](const StorePurchase& purchase, const std::string& reason) {
                Log::Info("IAP Purchase 실패: {} / {}", purchase.transactionId, reason);
            },
    };
    const std::vector<StoreProduct> products = Catalogue();
    Store().Initialize(products, events, [self, products](const ServiceError& error) {
        if (error) return Log::Error("IAP Initialize 실패: {}", *error);
        // Until this is set, purchases and restores do nothing and GetMetadata gives nothing.
        self->_isInitialized = true;
        for (const StoreProduct& product : products)
            if (const auto metadata = Store().FindMetadata(product.id))
                Log::Info("{} / {} / {}", metadata->localizedTitle, metadata->localizedDescription,
                          metadata->localizedPriceString);
        Log::Info("IAP Initialized");
    });
}

void IAPManager::RequestPurchase(const std::string& productId, std::function<void()> onCompleted) {
    Log::Info("구매 시도 : {}", productId);
    _onCompleted = std::move(onCompleted);
    if (!_isInitialized) return;

    Store().Purchase(productId);
    // The start event carries the shop row's id, not the store's, and is left out for a product
    // that the shop does not list.
    if (const ShopRow* product = ShopTable::Instance().GetByStoreProductId(productId))
        GlobalEventSystem::SendMessage(EventPurchaseStart{product->Id});
}

std::optional<ProductMetadata> IAPManager::GetMetadata(const std::string& productId) const {
    return _isInitialized ? Store().FindMetadata(productId) : std::nullopt;
}

void IAPManager::RestoreProducts() const {
    if (!_isInitialized) return;
    Store().Restore([](const ServiceError& error) {
        if (error) Log::Error("구매 복구 실패: {}", *error);
        ServiceNotices::Show(error ? "RestoringProductFail" : "RestoringProductSuccess", "Restore");
    });
}

void IAPManager::OnPurchaseProcessCompleted(bool isSuccess, const std::vector<StorePurchase>& purchases) {
    if (!isSuccess) return ServiceNotices::Show("PurchaseFail", "PurchaseResultTitle");

    for (const StorePurchase& purchase : purchases) Deliver(purchase);
    // Runs once per report, even if it lists three purchases. The callback is taken out before the
    // call, so it cannot run twice, and it may itself request another purchase without losing the
    // new callback.
    if (const auto onCompleted = std::exchange(_onCompleted, {})) onCompleted();
}

void IAPManager::Deliver(const StorePurchase& purchase) {
    const ShopRow* product = ShopTable::Instance().GetByStoreProductId(purchase.productId);
    // A later version that sells the product may deliver it, so the store keeps it.
    if (!product)
        return Log::Warning("The shop has no product {}; its purchase {} stays pending.", purchase.productId,
                            purchase.transactionId);
    // Suppose the game ended after the save but before the confirmation. The store reports the
    // same transaction again, its id is found here, and only the confirmation is repeated.
    if (Profile().IsDelivered(purchase.transactionId)) {
        Log::Warning("{} of {} was granted before; the store is only told now.", purchase.transactionId, product->Id);
        StartRoutine(ConfirmOnceSaved(purchase));
        return;
    }

    // Missing metadata must not stop a paid purchase, so the event then goes out with default
    // values.
    const ProductMetadata metadata = GetMetadata(purchase.productId).value_or(ProductMetadata());
    GlobalEventSystem::SendMessage(EventPurchaseEnd{product->Id, metadata.isoCurrencyCode, metadata.localizedPrice});

    // Opened first, so that the reveal of a skin or costume comes over it.
    auto& popup = PopupManager::Open<RewardsPopup>();
    // These three changes are made without a wait between them and before the routine that saves.
    // An id saved without its reward would make the next report look delivered, and the player
    // would never get what was paid for.
    Profile().AddPurchased(product->Id);
    Profile().AddDelivered(purchase.transactionId);
    const auto results = RewardSystem::Receive(RewardOf(*product));
    StartRoutine(ConfirmOnceSaved(purchase));
    // The popup is filled last, since the results exist only after the reward has been received.
    popup.Init(RewardResultExtension::Freeze(results));
}

} // namespace velmora
