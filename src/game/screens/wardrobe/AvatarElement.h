#pragma once

#include "game/screens/wardrobe/AvatarItem.h"
#include "game/widgets/ElementGroupBehavior.h"

namespace velmora {

class CommonButton;
class Image;
class RedDot;

struct AvatarElementData {
    AvatarItem Item;
    AvatarItemState State;
    bool IsSelected;
    std::function<void()> OnClick;
};

/// The cell of one skin or costume in the wardrobe.
class AvatarElement final : public ElementBehavior<AvatarElementData> {
public:
    /// Also names the cell's object after the item.
    void Refresh(const AvatarElementData& data) override;

private:
    Ref<Image> iconImage;
    Ref<SceneObject> selectedOutline;
    Ref<CommonButton> button;
    Ref<SceneObject> lockImage;
    Ref<RedDot> redDot;
    Ref<SceneObject> equippedImage;
    /// Marks the other pieces of a complete collection while one of them is worn.
    Ref<SceneObject> subEquippedImage;

    BOOST_DESCRIBE_CLASS(AvatarElement, (ElementBehavior<AvatarElementData>), (), (),
                         (iconImage, selectedOutline, button, lockImage, redDot, equippedImage, subEquippedImage))
};

/// A grid of the wardrobe's cells.
class AvatarElementGroup final : public ElementGroupBehavior<AvatarElement> {
    BOOST_DESCRIBE_CLASS(AvatarElementGroup, (ElementGroupBehavior<AvatarElement>), (), (), ())
};

} // namespace velmora
