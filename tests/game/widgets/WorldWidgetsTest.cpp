/*
 * Checks the widgets that are bound to places in the world, such as badges and studios, and the
 * loading panel. Badges are spawned through HUDCanvas, which shows, scales and hides them by the
 * view of the main camera on each step, so a test steps the world before it looks. Despawned
 * badges are handed out again and must come back empty.
 */
#include "WidgetTest.h"
#include "engine/canvas/CanvasLayout.h"
#include "engine/canvas/Slider.h"
#include "engine/render/Camera.h"
#include "game/effects/PreviewUnitModel.h"
#include "game/stage/MainCamera.h"
#include "game/widgets/HUDCanvas.h"
#include "game/widgets/HUDOrderingIndicator.h"
#include "game/widgets/HUDWaitingIndicator.h"
#include "game/widgets/IconTextElement.h"
#include "game/widgets/LoadingPanel.h"
#include "game/widgets/UnitRenderStudio.h"

namespace velmora {
namespace {

class WorldWidgetsTest : public WidgetTest {
protected:
    // The follow camera is off, so the view stays put and it is known which world points lie in
    // it. The step lets the camera and the canvas start before the first badge is spawned.
    void PlaceCameraAndBadges() {
        Place("{Camera: , FollowCamera: {enabled: false}, MainCamera: {cam: ., followCamera: .}}");
        Place("{scale: 0.01, Canvas: {space: World}, Rect: {anchor: Center}, HUDCanvas: }");
        Step();
    }
};

TEST_F(WorldWidgetsTest, ABadgeShowsOnlyInViewAndKeepsItsSizeOnTheScreen) {
    PlaceCameraAndBadges();
    const auto atEdge = HUDCanvas::SpawnHud<HUDWaitingIndicator>({3, -5.5, 0});
    const auto outside = HUDCanvas::SpawnHud<HUDWaitingIndicator>({4, 0, 0});
    Step(2);
    EXPECT_TRUE(atEdge->Object().IsActive());
    EXPECT_FALSE(outside->Object().IsActive());
    const auto passes = CanvasLayout::Instance().PassCount();
    Step(5);
    // While the camera and the badges rest, five more steps must not cause a single layout pass.
    EXPECT_EQ(CanvasLayout::Instance().PassCount(), passes);

    // At size 10 the view of a 720 x 1280 window reaches 10 * 720 / 1280 = 5.6 units to each side,
    // so the badge at x = 4 comes into view. Its scale of 2 makes up for the wider view, and its
    // world position stays.
    MainCamera::Instance()->Cam().SetOrthographicSize(10);
    Step();
    EXPECT_TRUE(outside->Object().IsActive());
    EXPECT_EQ(outside->GetTransform().LocalScale(), Vec3(2));
    EXPECT_NEAR(outside->GetTransform().Position().x, 4, 1e-4);

    HUDCanvas::DespawnHud(outside);
    Step();
    EXPECT_FALSE(outside->Object().IsActive());
}

TEST_F(WorldWidgetsTest, AnOrderUpdatesAddsAndRemovesItsLabels) {
    PlaceCameraAndBadges();
    const auto badge = HUDCanvas::SpawnHud<HUDOrderingIndicator>(Vec3(0));
    const auto labels = [&] {
        std::vector<std::string> shown;
        for (const auto& label : badge->GetComponentsInChildren<IconTextElement>())
            shown.push_back(label->Icon().GetSprite()->name + ' ' + label->Label().String());
        return shown;
    };
    badge->SetItems({{StockItemType::Shampoo, 1}, {StockItemType::Towel, 1}});
    // The second order drops the shampoo, raises the towels from 1 to 2 and adds soap; the labels
    // follow the order of the new list.
    badge->SetItems({{StockItemType::Towel, 2}, {StockItemType::Soap, 1}});
    EXPECT_THAT(labels(), testing::ElementsAre("item_Towel 2", "item_Soap 1"));

    HUDCanvas::DespawnHud(badge);
    // The same badge comes back, and no label of the earlier order may still show.
    ASSERT_EQ(HUDCanvas::SpawnHud<HUDOrderingIndicator>(Vec3(0)), badge);
    EXPECT_TRUE(labels().empty());
}

TEST_F(WorldWidgetsTest, TheLoadingPanelWaitsForItsIrisAndShowsItsCatOnEveryLoad) {
    for (int load = 0; load < 2; ++load) {
        const auto panel = ResourceService::Instantiate<LoadingPanel>(PathAttribute::GetPath<LoadingPanel>(), nullptr);
        const auto bar = panel->GetComponentInChildren<Slider>();
        EXPECT_TRUE(panel->GetComponentInChildren<PreviewUnitModel>());
        // Close comes right after the start of the opening and has to wait for it: after 0.9
        // seconds the panel still shows its animation and the bar is at 0. It then has 1.1 seconds
        // to fill the bar and go.
        panel->PlayOpeningAnimation().Close();
        RunFor(0.9);
        EXPECT_TRUE(panel->IsAnimationShowing());
        EXPECT_EQ(bar->Value(), 0);
        ASSERT_TRUE(RunUntil([&] { return !panel->Object().IsActive(); }, 1.1));
        EXPECT_EQ(bar->Value(), 1);
    }
}

TEST_F(WorldWidgetsTest, NoTwoStudiosShareAPlace) {
    const auto studio = [&]() -> SceneObject& { return Place("template: Prefabs/Common/UI/UnitRenderStudio"); };
    SceneObject& first = studio();
    SceneObject& second = studio();
    // Each new studio stands 500 units below the one before, so that they do not see each other's
    // units.
    EXPECT_EQ(first.GetTransform().Position().y - second.GetTransform().Position().y, 500);
    // Switching a studio off may free its place, but a third one must not land on the second,
    // which is still in use.
    first.SetActive(false);
    EXPECT_NE(studio().GetTransform().Position(), second.GetTransform().Position());
}

} // namespace
} // namespace velmora
