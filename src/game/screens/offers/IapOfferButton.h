#pragma once

#include "game/screens/offers/OfferButton.h"

namespace velmora {

/// Offers one of the shop's real-money products from the main screen.
class IapOfferButton final : public OfferButton {
public:
    const std::string& OfferShopId() const { return offerShopId; }

private:
    void OnClickOfferButton() override;

    std::string offerShopId;

    BOOST_DESCRIBE_CLASS(IapOfferButton, (OfferButton), (), (), (offerShopId))
};

} // namespace velmora
