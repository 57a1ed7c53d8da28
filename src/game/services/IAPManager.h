#pragma once

#include "game/foundation/Singleton.h"
#include "platform/StoreService.h"

namespace velmora {

/// Sells the shop's real-money products, and grants what the store reports as paid.
class IAPManager : public SingletonTemplate<IAPManager> {
public:
    /// `onCompleted` is called after a successful purchase only, and replaces that of an earlier request.
    void RequestPurchase(const std::string& productId, std::function<void()> onCompleted);

    /// Empty before the store has answered, and for a product that it does not sell.
    std::optional<ProductMetadata> GetMetadata(const std::string& productId) const;

    void RestoreProducts() const;

private:
    void OnWake() override;

    void OnPurchaseProcessCompleted(bool isSuccess, const std::vector<StorePurchase>& purchases);
    void Deliver(const StorePurchase& purchase);

    bool _isInitialized = false;
    std::function<void()> _onCompleted;
};

} // namespace velmora
