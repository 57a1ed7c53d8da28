#pragma once

#include "game/screens/shop/ProductElementData.h"
#include "game/widgets/ElementGroupBehavior.h"

namespace velmora {

class CommonButton;
class ShopProductElementContents;

/// A cell of the shop: one button, which holds whatever look its product names.
class ShopProductElement final : public ElementBehavior<ProductElementData> {
public:
    /// Also names the cell's object after the product.
    void Refresh(const ProductElementData& data) override;

    CommonButton& GetButton() const { return *button; }

private:
    Ref<SceneObject> root;
    Ref<CommonButton> button;

    Ref<ShopProductElementContents> _contents;
    Asset<Template> _contentsPrefab;

    BOOST_DESCRIBE_CLASS(ShopProductElement, (ElementBehavior<ProductElementData>), (), (), (root, button))
};

/// A grid of product cells.
class ShopGridElementGroup final : public ElementGroupBehavior<ShopProductElement> {
    BOOST_DESCRIBE_CLASS(ShopGridElementGroup, (ElementGroupBehavior<ShopProductElement>), (), (), ())
};

} // namespace velmora
