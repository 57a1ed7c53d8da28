/*
 * Shows a product by keeping an instance of the template its data names and passing the data on to
 * it.
 */
#include "game/screens/shop/ShopProductElement.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/screens/shop/ShopProductElementContents.h"
#include "game/widgets/CommonButton.h"

namespace velmora {

VELMORA_COMPONENT(ShopProductElement);
VELMORA_COMPONENT(ShopGridElementGroup);

void ShopProductElement::Refresh(const ProductElementData& data) {
    Object().SetName(data.Id);
    // A cell is refreshed many times, so the instance is replaced only when the template differs.
    // `_contentsPrefab` records what `_contents` was made from, and the two must change together.
    if (data.ContentsPrefab != _contentsPrefab) {
        ResourceService::Destroy(_contents);
        _contents = ResourceService::Instantiate<ShopProductElementContents>(data.ContentsPrefab, root);
        _contentsPrefab = data.ContentsPrefab;
    }
    _contents->Refresh(data);
}

} // namespace velmora
