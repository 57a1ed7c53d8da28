/*
 * Opens the product popup for the button's configured shop id; with an empty id it only logs and
 * opens nothing.
 */
#include "game/screens/offers/IapOfferButton.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/screens/offers/DynamicOfferPopup.h"
#include "game/widgets/PopupManager.h"

namespace velmora {

VELMORA_COMPONENT(IapOfferButton);

void IapOfferButton::OnClickOfferButton() {
    if (offerShopId.empty()) return Log::Info("shop id is null or empty: ");
    PopupManager::Open<DynamicOfferPopup>().InitWithPackage(offerShopId);
}

} // namespace velmora
