#pragma once

#include "engine/canvas/PointerHandler.h"
#include "game/foundation/Enums.h"
#include "game/foundation/PathAttribute.h"
#include "game/widgets/FullScreenPopup.h"

namespace velmora {

class Animator;
class AvatarEffectList;
class Image;
class Text;

/// Opens a capsule on a skin or costume that the player has just received, and shows it until a tap.
class GachaResultPopup final : public FullScreenPopup, public PointerHandler {
public:
    static constexpr PathAttribute::Of<GachaResultPopup> Path{PopupFolder};

    void SetItem(AvatarType type, std::string_view itemId);

    void OnPointerClick(const PointerEvent& event) override;
    /// During the reveal it only hurries it.
    void OnPressedBackKey() override;

private:
    void OnEnable() override;

    Routine ShowAnimationRoutine();
    void SetCanTouch(bool canTouch);

    Ref<Animator> animator;
    Ref<Text> itemNameText;
    Ref<SceneObject> tapText;
    Ref<Image> thumbnailImage;
    Ref<AvatarEffectList> effects;

    bool _canTouch = false;

    BOOST_DESCRIBE_CLASS(GachaResultPopup, (FullScreenPopup), (), (),
                         (animator, itemNameText, tapText, thumbnailImage, effects))
};

} // namespace velmora
