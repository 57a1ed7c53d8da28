/*
 * Walks a PathFollower over a real PathGrid and checks where it crosses a wall, so the route is
 * tested along with the arrival. The fixture builds one scene, and WalkToEnd steps the world until
 * the follower reports its end, then hands back the crossing. The walks differ in what changes
 * around them: whether a scan came first, a door, the floor or the follower's own position.
 */
#include "engine/path/PathFollower.h"

#include "engine/path/PathGrid.h"
#include "engine/render/Tilemap.h"
#include "support/WorldTest.h"

namespace velmora {
namespace {

/// A floor of 10 by 10 cells, split at x = 5 by a thin wall with a door at each end.
class PathFollowerTest : public WorldTest {
protected:
    Vec2 Cell() const { return PlaneToCell(follower.GetTransform().Position2D()); }

    /// Gives the y at which it crossed the wall's line, if it did.
    std::optional<float> WalkToEnd() {
        // Only the last crossing is kept. The side is read afresh at the start of each walk, so a
        // follower moved over the wall beforehand does not count as crossing it.
        std::optional<float> crossing;
        bool wasBeyond = Cell().x > 5;
        EXPECT_TRUE(RunUntil([&] {
            if (std::exchange(wasBeyond, Cell().x > 5) != (Cell().x > 5)) crossing = Cell().y;
            return follower.ReachedDestination();
        }));
        return crossing;
    }

    SceneObject& scene = Place(R"(
        PathGrid: {floor: .}
        Tilemap: {tile: "IngameAtlas[tile_clear]", cells: [0, 0, 10, 10]}
        children:
          - FootprintCollider: {from: [5, 1], size: [0.02, 8]}
          - {name: NearDoor, active: false, FootprintCollider: {from: [5, 0], size: [0.1, 1]}}
          - {name: Cat, cell: [1, 3], PathFollower: {speed: 3}, PathSeeker: , PathSmoother: }
    )");
    PathGrid& grid = *scene.GetComponent<PathGrid>();
    PathFollower& follower = *scene.GetComponentInChildren<PathFollower>();
};

TEST_F(PathFollowerTest, AWalkAskedForBeforeTheFirstScanArrives) {
    follower.SetDestination(CellToPlane({8.3F, 3.1F}));
    follower.SearchPath();
    Step(10);
    EXPECT_TRUE(follower.IsPathPending());
    // The wall covers y from 1 to 9, so a crossing below 1 went through the near door. The
    // fallback of 99 makes a walk without a crossing fail.
    EXPECT_LT(WalkToEnd().value_or(99), 1);
    EXPECT_EQ(follower.GetTransform().Position2D(), CellToPlane({8.3F, 3.1F}));

    follower.SetDestination({0, 1});
    EXPECT_FALSE(follower.ReachedDestination());
}

TEST_F(PathFollowerTest, FindsAnotherWayWhenADoorClosesUnannounced) {
    grid.Scan();
    follower.SetDestination(CellToPlane({8, 3}));
    Step(10);
    scene.Find("NearDoor")->SetActive(true);
    // Nothing calls Scan or UpdateGraph after the door closes, so the follower has to end up at
    // the far door, above y = 9, without being told.
    EXPECT_GT(WalkToEnd().value_or(0), 9);

    scene.Find("NearDoor")->SetActive(false);
    follower.SetDestination(CellToPlane({1, 3}));
    EXPECT_LT(WalkToEnd().value_or(99), 1);
}

TEST_F(PathFollowerTest, EndsAtTheEdgeOfTheFloorUntilTheFloorGrows) {
    grid.Scan();
    follower.SetDestination(CellToPlane({-1.5F, 3.5F}));
    WalkToEnd();
    EXPECT_LT(glm::distance(Cell(), Vec2(0, 3.5F)), 0.1F);

    Tilemap& floor = *scene.GetComponent<Tilemap>();
    floor.SetTiles(std::array{Vec2Int(-1, 3), Vec2Int(-2, 3)}, floor.GetTile({0, 0}));
    RunFor(0.3);
    follower.SearchPath();
    WalkToEnd();
    EXPECT_LT(glm::distance(Cell(), Vec2(-1.5F, 3.5F)), 0.01F);
}

TEST_F(PathFollowerTest, GoesOnFromWhereItIsPutAndStopsWhenTeleported) {
    grid.Scan();
    follower.SetDestination(CellToPlane({8, 3}));
    Step(5);
    follower.GetTransform().SetPosition(CellToPlane({9, 9}));
    EXPECT_FALSE(WalkToEnd());

    follower.SetDestination(CellToPlane({1, 3}));
    Step(5);
    follower.Teleport({0, 2, 0});
    Step(5);
    EXPECT_EQ(follower.GetTransform().Position2D(), Vec2(0, 2));
}

TEST_F(PathFollowerTest, TheRequestsOfOneFrameCostOneUpdate) {
    grid.Scan();
    const auto revision = grid.Revision();
    for (int i = 0; i < 50; ++i) grid.UpdateGraph(Rect::Around(CellToPlane({i % 10, i / 10}), Vec2(1)));
    RunFor(1);
    // An update for each of the fifty requests would take the count to 50 or more. The revision
    // stays the same because nothing on the floor has changed.
    EXPECT_EQ(grid.UpdateCount(), 2);
    EXPECT_EQ(grid.Revision(), revision);
}

} // namespace
} // namespace velmora
