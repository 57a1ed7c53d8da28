#pragma once

#include "engine/core/Ref.h"
#include "platform/StoreService.h"

#include <filesystem>
#include <map>

namespace velmora {

/// A store that takes no money: it shows the price and asks to confirm. Pending purchases are kept in a file.
class SandboxStore : public StoreService, public Referable {
public:
    using Translate = std::function<std::string(const std::string& key)>;

    /// It sells the products that have a price in `priceList`.
    SandboxStore(std::filesystem::path priceList, std::filesystem::path pendingFile, Translate translate)
        : _priceList(std::move(priceList)), _pendingFile(std::move(pendingFile)), _translate(std::move(translate)) {}

    void Connect(const std::string& environment, Answer<ServiceError> answer) override;
    void Initialize(const std::vector<StoreProduct>& products, StoreEvents events,
                    Answer<ServiceError> answer) override;
    std::optional<ProductMetadata> FindMetadata(const std::string& productId) const override;
    void Purchase(const std::string& productId) override;
    void Confirm(const StorePurchase& purchase, Answer<ServiceError> answer) override;
    void Restore(Answer<ServiceError> answer) override;

private:
    struct Offer {
        std::string titleKey;
        double price = 0;
    };

    void Load(const std::vector<StoreProduct>& products);
    void Pay(const std::string& productId);

    std::filesystem::path _priceList;
    std::filesystem::path _pendingFile;
    Translate _translate;

    std::string _currencyCode;
    std::string _currencySign;
    std::map<std::string, Offer> _offers;
    StoreEvents _events;
    /// Product ids by transaction id.
    std::map<std::string, std::string> _pending;
};

} // namespace velmora
