/*
 * Plays the capsule reveal each time the popup is enabled and blocks closing until most of it has
 * played. One flag, _canTouch, decides what a tap and the back key do: the routine started in
 * OnEnable raises it, and SetCanTouch keeps the visible hints in step with it.
 */
#include "game/screens/gacha/GachaResultPopup.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/foundation/Translation.h"
#include "game/save/InterfaceExtends.h"
#include "game/screens/wardrobe/AvatarEffectList.h"
#include "game/screens/wardrobe/AvatarItem.h"
#include "game/widgets/CommonButton.h"

namespace velmora {
namespace {

constexpr char ShowResultTrigger[] = "ShowResult";
constexpr char SpeedParameter[] = "SpeedMultiplier";
/// How much of the reveal has played when a tap may close the popup.
constexpr float TouchableFrom = 0.8F;
constexpr float HurriedSpeed = 3;

} // namespace

VELMORA_COMPONENT(GachaResultPopup);

void GachaResultPopup::OnEnable() {
    FullScreenPopup::OnEnable();
    SetCanTouch(false);
    StartRoutine(ShowAnimationRoutine());
}

void GachaResultPopup::SetItem(AvatarType type, std::string_view itemId) {
    thumbnailImage->SetSprite(InterfaceExtends::LoadIconSprite(AvatarItem::Of(type, itemId).ImagePath));
    itemNameText->SetText(Translation::GetText(itemId));
    effects->Show(AvatarEffectInfo::GetAvatarEffectInfo(type, itemId));
}

Routine GachaResultPopup::ShowAnimationRoutine() {
    // The back key may have left the speed at 3 in an earlier showing.
    animator->SetFloat(SpeedParameter, 1);
    animator->SetTrigger(ShowResultTrigger);
    // The loop lets a frame pass before its first check, so it does not judge the state from
    // before the trigger.
    do co_await NextFrame();
    while (animator->CurrentState().normalizedTime < TouchableFrom);
    SetCanTouch(true);
}

// The flag, the tap text and the close button change together, so the player sees a way out only
// when it works.
void GachaResultPopup::SetCanTouch(bool canTouch) {
    _canTouch = canTouch;
    tapText->SetActive(canTouch);
    Frame().closeButton->Object().SetActive(canTouch);
}

void GachaResultPopup::OnPointerClick(const PointerEvent& /*event*/) {
    if (_canTouch) Close();
}

void GachaResultPopup::OnPressedBackKey() {
    // The animation runs faster but is not skipped, so the routine still reaches its threshold and
    // unlocks the popup.
    if (_canTouch)
        Close();
    else
        animator->SetFloat(SpeedParameter, HurriedSpeed);
}

} // namespace velmora
