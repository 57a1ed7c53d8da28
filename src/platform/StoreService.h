#pragma once

#include "platform/Answer.h"

#include <vector>

namespace velmora {

struct StoreProduct {
    enum class Kind { Consumable, NonConsumable, Subscription };

    std::string id;
    Kind kind = Kind::Consumable;
    std::string playStoreId;
    std::string appStoreId;
    /// A language key, for a store that has no texts of its own.
    std::string titleKey;
};

struct ProductMetadata {
    std::string localizedTitle;
    std::string localizedDescription;
    std::string localizedPriceString;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
};

struct StorePurchase {
    std::string transactionId;
    std::string productId;
};

/// What the store reports, any number of times.
struct StoreEvents {
    /// Paid for. A purchase stays pending, and is reported again at every start, until it is confirmed.
    Answer<bool /*is success*/, std::vector<StorePurchase>> onPurchased;
    /// Cancelled or refused: nothing was paid.
    Answer<StorePurchase, std::string /*reason*/> onPurchaseFailed;
};

/// Sells products for real money.
class StoreService {
public:
    virtual ~StoreService() = default;

    /// Starts the online services on which the store stands.
    virtual void Connect(const std::string& environment, Answer<ServiceError> answer) = 0;

    virtual void Initialize(const std::vector<StoreProduct>& products, StoreEvents events,
                            Answer<ServiceError> answer) = 0;
    virtual std::optional<ProductMetadata> FindMetadata(const std::string& productId) const = 0;
    virtual void Purchase(const std::string& productId) = 0;
    /// Answers without an error once the purchase is no longer pending: it will not be reported again.
    virtual void Confirm(const StorePurchase& purchase, Answer<ServiceError> answer) = 0;

    /// Asks for earlier purchases that the game has not been told of.
    virtual void Restore(Answer<ServiceError> answer) = 0;
};

} // namespace velmora
