/*
 * Builds a small hotel from an inline scene and tests the stage's index of objects, the walls
 * around its floor and the camera's queue of focus requests. The constructor places the scene and
 * steps a few frames, so each test starts with a stage that is already built. The helpers reduce
 * the scene to short strings and yes or no answers, which keeps the expected values readable.
 */
#include "game/stage/Stage.h"

#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "game/save/UserData.h"
#include "game/stage/Corridor.h"
#include "game/stage/MainCamera.h"
#include "game/stage/OutsideWall.h"
#include "game/stage/Prop.h"
#include "support/WorldTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class StageTest : public WorldTest {
protected:
    StageTest() {
        // The lobby covers x 0, and Area_0 covers 3, 4 and 6. The gap at 5 belongs to Area_1,
        // which stays closed until Foothold_7 is unlocked. The inactive Prop at the end must not
        // be indexed.
        Place(R"(
template: Prefabs/Hotel/Shell/Hotel
with: { stage: Stage_001, lobby: [[0, 0, 1, 1]], path: [[0, 0, 0, 0]] }
children:
  - { name: Player }
  - { name: Room, position: [9, 0] }
  - { name: Pad, position: [0, 9] }
  - { template: Prefabs/Hotel/Shell/Corridor, with: { area: Area_0, cells: [[3, 0, 2, 1], [6, 0, 1, 1]] } }
  - { template: Prefabs/Hotel/Shell/Corridor, with: { area: Area_1, cells: [[5, 0, 1, 1]], pad: Foothold_7 } }
  - { template: Prefabs/Hotel/Scenery/Plot, with: { pad: Foothold_7 } }
  - { active: false, Prop: }
)");
        Step(3);
    }

    static Stage& TheStage() { return *Stage::Instance(); }
    static Transform& Target(const char* name) { return TheStage().Object().Find(name)->GetTransform(); }
    static bool IsLookingAt(const char* name) {
        // Compares only the plane, with some tolerance for a camera that is still easing in.
        return glm::distance(MainCamera::Instance()->GetTransform().Position2D(), Target(name).Position2D()) < 0.4F;
    }

    /// The x and the sorting order of each wall behind the row of floor, with a line for each group.
    static std::vector<std::string> BackWalls() {
        std::vector<std::string> groups;
        for (SceneObject& group : TheStage().Object().Find("Shell/OutsideWalls")->Children()) {
            std::string line;
            // The floor lies at y 0, so the walls behind it stand at y 1.
            for (const auto& wall : group.GetComponentsInChildren<OutsideWall>())
                if (wall->CellPosition.y == 1)
                    line += fmt::format("{}:{} ", wall->CellPosition.x, wall->WallModel().SortingOrder());
            // A group without a back wall gives no line, so it does not appear in the expected
            // lists.
            if (!line.empty()) groups.push_back(line);
        }
        return groups;
    }
};

TEST_F(StageTest, IndexesActiveObjectsByExactKindAndId) {
    EXPECT_EQ(TheStage().TryGetStageDriven<Corridor>("Area_1")->Object().Name(), "Area_1");
    // Two corridors exist, but without an id neither is picked.
    EXPECT_FALSE(TheStage().TryGetStageDriven<Corridor>());
    EXPECT_EQ(TheStage().GetAllStageDrivenList<Prop>().size(), 2U);
    EXPECT_TRUE(TheStage().GetAllStageDrivenList<StageDrivenBehavior>().empty());
    // Two corridors and two props make 4, while the exact lookup above finds no object whose own
    // type is the base class.
    EXPECT_EQ(TheStage().GetAllStageDrivenListIncludeSubclass<StageDrivenBehavior>().size(), 4U);
}

TEST_F(StageTest, APaidCorridorJoinsTheFloorAndOnlyItsOwnWallDropsIn) {
    // Each unbroken stretch of floor has its own group. The orders count up from right to left, so
    // walls further left are drawn later.
    EXPECT_THAT(BackWalls(), ElementsAre("0:4 ", "3:3 4:2 ", "6:1 "));

    // Held by reference, so that the payment reaches the stage's record. The full price is paid
    // before the pad is unlocked.
    auto& pad = TheStage().Record().GetUnlockFootholdDataById("Foothold_7");
    pad.PayToFoothold(pad.Price());
    pad.UnlockFoothold();
    EXPECT_TRUE(TheStage().Record().IsAreaUnlocked("Area_1"));
    Step(2);
    // The wall at 5 closes the gap, so 3 to 6 become one group, and each wall to its left moves up
    // by one, as 4:2 becomes 4:3.
    EXPECT_THAT(BackWalls(), ElementsAre("0:5 ", "3:4 4:3 5:2 6:1 "));

    const auto walls = TheStage().GetComponentsInChildren<OutsideWall>();
    const auto isFaint = [](const Ref<OutsideWall>& wall) { return wall->WallModel().Alpha() < 1; };
    // Only the new wall is still fading in. The old ones must not repeat their entrance, although
    // their group and order have changed.
    EXPECT_EQ(std::ranges::count_if(walls, isFaint), 1);
    RunFor(1);
    EXPECT_EQ(std::ranges::count_if(walls, isFaint), 0);
}

TEST_F(StageTest, TheCameraServesRequestsInTurnAndReturnsToThePlayer) {
    MainCamera& camera = *MainCamera::Instance();
    // This request lasts until Leave is called, so the two after it have to wait, even through the
    // five seconds below.
    const FocusInfo held = camera.FocusOnTarget(Target("Room"), false, 0);
    camera.FocusOnTarget(Target("Pad"), true, 1);
    camera.FocusOnTargets({{Target("Room"), false}});
    RunFor(5);
    EXPECT_TRUE(IsLookingAt("Room"));

    held.Leave();
    ASSERT_TRUE(RunUntil([] { return IsLookingAt("Pad"); }, 2));
    ASSERT_TRUE(RunUntil([&] { return !camera.IsFocusing(); }, 5));
    EXPECT_TRUE(IsLookingAt("Player"));
    // Only one target is left, so the finished requests have taken theirs out of the follow
    // camera.
    EXPECT_EQ(camera.GetFollowCamera().Targets().size(), 1U);
}

TEST_F(StageTest, AHeldFocusEndsWhenItsTargetGoesAway) {
    MainCamera& camera = *MainCamera::Instance();
    // Neither returned handle is kept, so these requests can end only through their targets.
    camera.FocusOnTarget(Target("Room"), false, 0);
    camera.FocusOnTarget(Target("Pad"), false, 0);
    Step(5);
    // The first target is destroyed while it is in focus, the second merely switched off while its
    // request waits. Both must free the queue.
    Target("Room").Object().Destroy();
    Target("Pad").Object().SetActive(false);
    ASSERT_TRUE(RunUntil([&] { return !camera.IsFocusing(); }, 6));
    EXPECT_TRUE(IsLookingAt("Player"));
}

} // namespace
} // namespace velmora
