/*
 * Builds the screens of the interface kit from templates, takes pictures of them and checks that
 * no text spills out of its place. The fixture adds a camera and a world canvas for badges to the
 * popup layer that its base class has already placed. A test then creates its widgets, brings them
 * into the state to be shown and lets their animations run out. Most pictures go through Shoot,
 * which repeats them at three window sizes and looks for spilling text at each one.
 */
#include "WidgetTest.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "game/save/UserData.h"
#include "game/widgets/HUDCanvas.h"
#include "game/widgets/HUDOrderingIndicator.h"
#include "game/widgets/HUDOutOfStockIndicator.h"
#include "game/widgets/HUDWaitingIndicator.h"
#include "game/widgets/LoadingPanel.h"
#include "game/widgets/MessagePopup.h"
#include "game/widgets/TabIndexButton.h"
#include "game/widgets/ToastMessage.h"
#include "game/widgets/Toggle.h"
#include "game/widgets/Tooltip.h"

namespace velmora {
namespace {

class KitPicture : public WidgetTest {
protected:
    KitPicture() {
        Place(R"(Camera: {background: "#9BCB7A"})");
        // At a scale of 0.01, 100 units of this canvas cover one unit of the world, so badges can
        // be spawned at world positions.
        Place("{scale: 0.01, Canvas: {space: World}, Rect: {anchor: Center}, HUDCanvas: }");
    }

    /// At the reference size, and in the narrowest and the widest window.
    void Shoot(const std::string& name) {
        // The reference size comes last, so the world is back at 720 x 1280 when the method
        // returns and the next widget opens at that size. Its suffix is empty: the name "KitPopup"
        // gives KitPopupNarrow, KitPopupWide and KitPopup.
        for (const auto& [suffix, size] :
             {std::pair<std::string, Vec2Int>{"Narrow", {540, 1260}}, {"Wide", {1280, 720}}, {"", {720, 1280}}}) {
            GetWorld().SetScreenSize(size);
            // A step has to pass between the new size and the picture, so that the layout can
            // follow the window.
            Step();
            Screenshot(name + suffix);
            // An expectation and not an assertion, so the other sizes are still shot after a
            // spill. The message tells which picture failed.
            EXPECT_THAT(TextsThatSpill(GetWorld().Root()), testing::IsEmpty()) << name << suffix;
        }
    }

    // Puts the object straight under the root of the popup layer, without PopupManager::Open, so
    // templates that are no popups of the manager can be shown there too.
    SceneObject& ShowOnLayer(const std::string& yaml) {
        return *ResourceService::Instantiate(Compile(yaml), PopupManager::Instance()->Root());
    }
};

TEST_F(KitPicture, APopupWithEveryControl) {
    // The slider value grows by 0.45 from row to row, so one picture holds bars of different fill.
    // The list of four themes makes one button for each entry.
    SceneObject& popup = ShowOnLayer(R"(
template: Prefabs/Common/UI/Kit/Popup
with:
  title: Stage_001_Name
  cat: true
  spacing: 18
  content:
    - {Text: Body, TranslationText: Gem_Desc}
    - template: Prefabs/Common/UI/Kit/ScrollView
      Rect: {size: [0, 300]}
      with:
        content:
          - each: 5
            Image: card_paper
            Row: {padding: [16, 12, 16, 16], spacing: 14}
            children:
              - {Rect: {size: 76}, Image: icon_mission_CleanUp}
              - Rect: {grow: 1}
                Column: {spacing: 6, align: Center}
                children:
                  - {Text: {align: Left}, TranslationText: CleanSpeed_Desc}
                  - {template: Prefabs/Common/UI/Kit/Bar, with: {size: [0, 28], color: yellow, back: bar_back_light},
                     Slider: {value: $(index * 0.45 + 0.03)}, overrides: {Text: {Text: {text: 3 / 10}}}}
              - {template: Prefabs/Common/UI/Kit/SmallButton, with: {label: Reward, size: [140, 66]}}
    - {template: Prefabs/Common/UI/Kit/Header, with: {label: Reward}}
    - Row: {spacing: 24}
      children:
        - {each: 2, template: Prefabs/Common/UI/Kit/Toggle}
        - {template: Prefabs/Common/UI/Kit/IconText, with: {icon: icon_gem}, overrides: {Text: {Text: {text: 1.2K}}}}
        - {template: Prefabs/Common/UI/Kit/IconButton, with: {icon: icon_shop},
           children: [{template: Prefabs/Common/UI/Kit/RedDot, RedDot: {enabled: false}}]}
    - Grid: {cell: [255, 88], spacing: 16}
      children:
        - each: [{theme: green, icon: }, {theme: yellow, icon: icon_gem_Outline1}, {theme: blue, icon: icon_ads_Outline1}, {theme: grey, icon: icon_lock}]
          template: Prefabs/Common/UI/Kit/Button
          with: {theme: $theme, icon: $icon, label: FishToken})");
    // Just one of the two toggles is switched on; the other keeps the state of its template.
    popup.GetComponentInChildren<Toggle>()->SetToggle(true, 0, false);
    Step();
    // The RedDot component is disabled in the template above, so the test has to show the dot by
    // hand.
    Named(popup, "Dot").SetActive(true);
    Shoot("KitPopup");
}

TEST_F(KitPicture, AFullScreenWithTabs) {
    SceneObject& screen = ShowOnLayer(R"(
template: Prefabs/Common/UI/Kit/FullScreen
with:
  title: Reward
  content:
    - Rect: {margin: [0, 72, 0, 0]}
      Image: panel
      children:
        - {template: Prefabs/Common/UI/Kit/Rays, Rect: {at: [0, 100]}}
        - {Rect: {size: 200, at: [0, 100]}, Image: icon_chest_open}
        - template: Prefabs/Common/UI/Kit/ScrollRow
          Rect: {anchor: FillBottom, size: [0, 170], margin: 40, at: [0, 50]}
          with: {content: [{each: 3, Rect: {size: 140}, Image: reward_card_purple}]}
    - Rect: {anchor: FillTop, size: [0, 72]}
      Row: {spacing: 8}
      children: [{each: [icon_skin, icon_wardrobe], template: Prefabs/Common/UI/Kit/Tab, with: {icon: $item, label: Gem}}])");
    // Marks one of the two tabs as the active one, so the picture shows both looks side by side.
    screen.GetComponentInChildren<TabIndexButton>()->SetActive(true);
    Shoot("KitFullScreen");
}

TEST_F(KitPicture, TheMessageBoxes) {
    const auto shoot = [&](MessagePopup& box, const std::string& name) {
        // The opening animation has to end first, because Shoot gives each size a single step.
        Settle();
        Shoot(name);
        // Without the release, the next picture would show this box as well.
        PopupManager::Release(box);
    };
    shoot(MessagePopup::ShowDefaultPreset("PopupTitleNotice", "Gem_Desc", {}), "MessagePopup");
    const auto terms = Translation::GetFormat("AgreementText", "Velmora", "a", "b");
    shoot(PopupManager::Open<AgreementPopup>().ShowTitle(true).SetMessage(terms), "AgreementPopup");
    // The locale changes before the last box is opened, so the first two are shot in English and
    // this one in German. The constructor of WidgetTest sets the locale anew for the next test.
    Translation::SetLocale(Translation::ISOCode::DEU);
    shoot(PopupManager::Open<InAppReviewRequestPopup>().SetButtons(true), "InAppReviewRequestPopup");
}

TEST_F(KitPicture, WhatFloatsOverTheHotel) {
    // The session time is stored before BuffIcons is placed, so the buff is already there when the
    // icons start.
    UserData::GetFromMain<UserTimeData>().SetSessionTime(TimeKey::GetByBuffId("SpeedBoost"),
                                                         TimeSpan::FromSeconds(300));
    UserData::GetFromMain<UserTimeData>().UpdateAllSessionTimes(100);
    Place("{Canvas: , children: [{template: Prefabs/Common/UI/Joystick}, {template: Prefabs/Common/UI/Buff/BuffIcons, "
          "Rect: {at: [20, -20]}}]}");

    const auto waiting = HUDCanvas::SpawnHud<HUDWaitingIndicator>({-2, 1.5, 0});
    waiting->SetIconByType(HUDIconType::Clean);
    waiting->SetFill(0.65F);
    HUDCanvas::SpawnHud<HUDOutOfStockIndicator>({-1, 1.5, 0})
        ->SetIconSprite(Assets().Load<Sprite>("IngameAtlas[item_ToiletPaper]"));
    HUDCanvas::SpawnHud<HUDOrderingIndicator>({1, 1.5, 0})
        ->SetItems({{StockItemType::Dorayaki, 2}, {StockItemType::GreenTea, 1}});

    // One tooltip has a title alone and is fitted to it, the other has an icon and a text. They
    // stand towards opposite corners of the screen.
    Tooltip::Show({2.3, 4.6, 0}).SetTitle("Stage_002_Name").Build(TooltipBuildType::FitToTitle);
    Tooltip::Show({-2, -4.6, 0})
        .SetTitle("Gem", Assets().Load<Sprite>("UIAtlas[icon_gem]"))
        .AddText("Gem_Desc")
        .Build();
    ToastMessage::Spawn("AdTicket_Desc");
    // The toast limits the wait: PopupTest finds it gone 1.4 seconds after its spawn, so the
    // picture follows after the 0.6 seconds of Settle.
    Settle();
    Screenshot("OverTheHotel");
    EXPECT_THAT(TextsThatSpill(GetWorld().Root()), testing::IsEmpty());
}

TEST_F(KitPicture, TheLoadingPanel) {
    LoadingPanel& panel = *Place("template: Prefabs/Common/UI/LoadingPanel").GetComponent<LoadingPanel>();
    panel.SetProgress(0.6F);
    Settle();
    Shoot("LoadingPanel");
    panel.PlayClosingAnimation();
    // Stops partway through the closing animation to catch the iris, so this picture depends on
    // the timing of that animation.
    RunFor(0.62);
    Screenshot("LoadingPanelIris");
}

} // namespace
} // namespace velmora
