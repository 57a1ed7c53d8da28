#pragma once

#include "game/foundation/PathAttribute.h"
#include "game/widgets/DoubleTapGuard.h"
#include "game/widgets/FullScreenPopup.h"

namespace velmora {

class AvatarPreviewElement;
class AvatarTabPage;
class CommonButton;
class TabController;
class TabPage;
class TranslationText;
struct AvatarItem;

/// The wardrobe, in which the player tries on, wears and takes off skins and costumes.
class CostumeSkinPopup final : public FullScreenPopup {
public:
    static constexpr PathAttribute::Of<CostumeSkinPopup> Path{PopupFolder};

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnSelectedTab(TabPage& page);
    void RefreshDisplayedPage();
    void RefreshBySelection();
    void UpdateButtonStates(const AvatarItem& item);

    void OnClickEquipButton();
    void OnClickUnequipButton();
    void OnClickBuyButton();

    Ref<AvatarPreviewElement> previewElement;
    Ref<TabController> tabController;
    Ref<AvatarTabPage> costumeTabPage;
    Ref<AvatarTabPage> skinTabPage;
    Ref<CommonButton> unequipButton;
    Ref<CommonButton> equipButton;
    Ref<CommonButton> buyButton;
    Ref<SceneObject> equippedTextGroup;
    Ref<SceneObject> obtainInfoTextGroup;
    Ref<TranslationText> obtainInfoText;

    Ref<AvatarTabPage> _displayingPage;
    /// The buttons share one place, so the second half of a double tap would undo the first.
    DoubleTapGuard _doubleTapGuard;

    BOOST_DESCRIBE_CLASS(CostumeSkinPopup, (FullScreenPopup), (), (),
                         (previewElement, tabController, costumeTabPage, skinTabPage, unequipButton, equipButton,
                          buyButton, equippedTextGroup, obtainInfoTextGroup, obtainInfoText))
};

} // namespace velmora
