/*
 * Checks the order in which isometric boxes and sprites are drawn, from the segment geometry up to
 * whole scenes. The fixture creates bare boxes, sorts them with a chosen sorter of the shared
 * `IsometricWorld` and copies the relations found, so that the Default sorter can serve as the
 * reference for the JobSystem one. Other tests describe a scene as text, advance the world and
 * read the resulting orders. One of them also takes screenshots, and the last covers the older
 * `SpriteDepthSorter`.
 */
#include "draw_order/IsometricOrderBinder.h"
#include "draw_order/IsometricWorld.h"
#include "draw_order/legacy/SpriteDepthSorter.h"
#include "draw_order/legacy/SpriteDepthSorterManager.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "support/WorldTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class DrawOrderTest : public WorldTest {
protected:
    IsometricObject& AddBox(Vec2 cell, Vec2 extends = Vec2(1), float height = 1) {
        SceneObject& object = GetWorld().CreateObject("Box");
        object.GetTransform().SetPosition(CellToPlane(cell));
        auto& box = object.AddComponent<IsometricObject>();
        box.SetBox(extends, height);
        // Keeps the box in the sort although it has no sprite.
        box.OnShouldIgnoreSort = [] { return false; };
        // The list keeps the order of creation, on which `Relations` and the chain test rely.
        boxes.push_back(&box);
        return box;
    }

    static void Sort(IsometricSorterType type = IsometricSorterType::JobSystem) {
        IsometricWorld::Instance().SetSorterType(type);
        IsometricWorld::Instance().SortIsometricObjects();
    }

    // Gives two sets for each box, its `Fronts` and then its `Backs`, in the order of `boxes`.
    // Sets leave out the order in which a sorter lists the neighbours, so two results are equal
    // when every box has the same neighbours on both sides. Results can be compared only while no
    // box is added in between.
    auto Relations() const {
        std::vector<std::set<IsometricObject*>> relations;
        for (const IsometricObject* box : boxes)
            for (const auto* neighbours : {&box->Fronts, &box->Backs}) {
                auto& set = relations.emplace_back();
                for (const auto& neighbour : *neighbours) set.insert(neighbour.Get());
            }
        return relations;
    }

    std::vector<IsometricObject*> boxes;
};
using DrawOrderPicture = DrawOrderTest;

TEST(IsometricMath, SegmentsAtTheirLimits) {
    // Each case is tested against the segment from (0, 0) to (2, 0). Touching its end counts, as
    // for (2, 0) to (3, 0), while a parallel segment one unit above does not. On the same line the
    // direction matters: (-1, 0) to (3, 0) intersects, and the same segment reversed does not.
    const struct {
        Vec2 q1, q2;
        bool intersects;
    } cases[]{
        {{1, -1}, {1, 1}, true}, {{2, 0}, {2, 1}, true},  {{0, 1}, {2, 1}, false},  {{2, 0}, {3, 0}, true},
        {{3, 0}, {4, 0}, false}, {{-1, 0}, {3, 0}, true}, {{3, 0}, {-1, 0}, false},
    };
    for (const auto& each : cases)
        EXPECT_EQ(IsometricMath::LineSegmentsIntersect({0, 0}, {2, 0}, each.q1, each.q2), each.intersects) << each.q1.x;
    // A first segment without length does not count, even in the middle of the other.
    EXPECT_FALSE(IsometricMath::LineSegmentsIntersect({1, 0}, {1, 0}, {0, 0}, {2, 0}));
}

TEST_F(DrawOrderTest, ABoxGrowsFromItsBottomCornerAndAMirroredOneKeepsItsSides) {
    IsometricObject& box = AddBox({0, 0}, {2, 1});
    Sort();
    // The corners run clockwise from the top. The bottom one lies at (0, -0.288675), half a cell
    // below the position. Each cell along x adds (0.5, 0.288675), so an extent of 2 puts the right
    // corner at (1, 0.288675). One cell along y adds (-0.5, 0.288675), which gives (-0.5, 0), and
    // the height of 1 is added to y alone.
    const Vector2Corners6 expected{
        {{0.5, 1.57735}, {1, 1.288675}, {1, 0.288675}, {0, -0.288675}, {-0.5, 0}, {-0.5, 1}}};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(glm::distance(box.Corners()[i], expected[i]), 0, 1e-6);

    // The corners reach from x = -0.5 to 1 and, mirrored, from -1 to 0.5. The right corner must
    // still be the one with the larger x, hence 0.5 and not -1.
    box.GetTransform().SetLocalScale({-1, 1, 1});
    Sort();
    EXPECT_EQ(box.FloorRightCorner().x, 0.5F);
    EXPECT_EQ(box.FloorLeftCorner().x, -1);
}

TEST_F(DrawOrderTest, BothSortersFindTheSameRelations) {
    for (const int count : {2, 30, 300, 1500}) {
        // The boxes of earlier rounds stay, and each round only adds what is missing. The area
        // grows with the count, so that the boxes remain crowded: 300 boxes give a side of 18 and
        // cells of up to 54 half steps.
        const int side = static_cast<int>(std::sqrt(count)) + 1;
        while (std::ssize(boxes) < count) {
            // Half-cell steps make many boxes touch, nest and coincide.
            const auto halves = [](int most) { return 0.5F * Vec2(Random().Range(1, most), Random().Range(1, most)); };
            // About three boxes in a hundred may be up to 20 half steps long instead of 5, so that
            // a few reach across many others. The 0.5 taken from the height lets flat boxes of
            // height 0 occur.
            IsometricObject& box =
                AddBox(halves(3 * side), halves(Random().Value() < 0.03 ? 20 : 5), halves(4).x - 0.5F);
            if (Random().Value() < 0.2) box.GetTransform().SetLocalScale({-1, 1, 1});
        }
        // Both sorters fill the same `Fronts` and `Backs`, so the first result has to be copied
        // before the second sort.
        Sort(IsometricSorterType::Default);
        const auto reference = Relations();
        Sort();
        EXPECT_TRUE(Relations() == reference) << count << " boxes";
    }
}

TEST_F(DrawOrderTest, ACrowdedFrameKeepsEveryPair) {
    // Boxes a twentieth of a tile apart along one axis: each is related to about twenty others.
    constexpr int Count = 60;
    for (int i = 0; i < Count; ++i) AddBox({0.05F * static_cast<float>(i), 0});
    Sort(IsometricSorterType::Default);
    const auto reference = Relations();
    Sort();
    EXPECT_TRUE(Relations() == reference);

    // Comparing the sorters would not notice pairs that both of them lose, so the number is
    // checked as well. Boxes one cell wide overlap along the axis up to 19 steps of 0.05 apart,
    // which makes 59 + 58 + ... + 41 = 950 pairs, well above the limit of 600.
    std::size_t pairs = 0;
    for (const IsometricObject* box : boxes) pairs += box->Fronts.size();
    EXPECT_GT(pairs, 10U * Count);
}

// Nine cells apart, the boxes have no relation, and the order depends on how a sorter goes through
// unrelated boxes: Default gives the one created first the lower number, JobSystem the higher.
TEST_F(DrawOrderTest, UnrelatedRootsFollowEachSortersOwnRule) {
    const IsometricObject& first = AddBox({0, 0});
    const IsometricObject& second = AddBox({9, 0});
    Sort(IsometricSorterType::Default);
    EXPECT_LT(first.Order(), second.Order());
    Sort();
    EXPECT_GT(first.Order(), second.Order());
}

TEST_F(DrawOrderTest, ALongChainIsNumberedBackToFront) {
    constexpr int Count = 20'000;
    // The boxes are 0.4 long and 0.5 apart, so neighbours leave a gap of 0.1, and each new box
    // stands in front of the one before. A sorter that called itself once per box would go 20,000
    // calls deep here.
    for (int i = 0; i < Count; ++i) AddBox({-0.5F * static_cast<float>(i), 0}, {0.4F, 1}, 0.2F);
    Sort();
    // ASSERT stops at the first wrong number, where EXPECT could report thousands.
    for (int i = 0; i < Count; ++i) ASSERT_EQ(boxes[i]->Order(), i);
}

TEST_F(DrawOrderTest, OnlyWhatACameraSeesIsSorted) {
    SceneObject& scene = Place(R"(
Camera:
children:
  - each: [{ id: Back, at: [1.2, 0] }, { id: Front, at: [0, 0] }, { id: Far, at: [90, 0] }]
    name: $id
    cell: $at
    SpriteRenderer: { sprite: "IngameAtlas[plant_Stage_001]", order: 77 }
    IsometricObject: { height: 1 }
    IsometricSpriteRenderer:
)");
    Step();
    std::vector<int> orders;
    for (const auto& each : scene.GetComponentsInChildren<SpriteRenderer>()) orders.push_back(each->SortingOrder());
    // `Back` and `Front` get 0 and 1 in place of the 77 from the scene; `Far`, 90 cells away, is
    // not sorted and keeps its 77.
    EXPECT_THAT(orders, ElementsAre(0, 1, 77));

    // Disabling a box must remove it from its neighbours' lists at once, without another `Step`.
    scene.Find("Back")->SetActive(false);
    EXPECT_TRUE(scene.Find("Front")->GetComponent<IsometricObject>()->Backs.empty());
}

TEST_F(DrawOrderPicture, AFigureIsDrawnRightlyFromEverySideOfLongFurniture) {
    SceneObject& scene = Place(R"(
Camera: { size: 2.2, background: "#E8D5B0" }
children:
  - each: [-0.9, 0.9]
    cell: [0, $item]
    name: Counter
    SpriteRenderer: { sprite: "IngameAtlas[counter_Stage_001]" }
    IsometricObject: { extends: [4.6, 0.75], height: 0.4, centered: true }
    IsometricSpriteRenderer:
  - each: [[-2, -1.6], [0, -1.6], [2, -1.6], [-1.5, 0], [2, 0], [-2, 1.6], [1.5, 1.6], [-2.6, 0.9], [2.6, -0.9]]
    cell: $item
    SpriteRenderer: { sprite: "IngameAtlas[plant_Stage_001]" }
    IsometricObject: { extends: 0.4, height: 0.7, centered: true }
    IsometricSpriteRenderer:
  - name: Figure
    SortingGroup:
    IsometricObject: { extends: 0.25, height: 0.7, centered: true }
    IsometricSortingGroup:
    children:
      - { position: [0, 0.01], SpriteRenderer: { sprite: "IngameAtlas[CatShadow]", order: -1 } }
      - { position: [0.11, 0.11], SpriteRenderer: { sprite: "IngameAtlas[Tail_Cat_Ginger]", order: 0 } }
      - { position: [-0.06, 0.09], SpriteRenderer: { sprite: "IngameAtlas[Leg_L_Cat_Ginger]", order: 5 } }
      - { position: [0.065, 0.09], SpriteRenderer: { sprite: "IngameAtlas[Leg_R_Cat_Ginger]", order: 6 } }
      - { position: [0, 0.09], SpriteRenderer: { sprite: "IngameAtlas[Body_Cat_Ginger]", order: 4 } }
      - { position: [0, 0.09], SpriteRenderer: { sprite: "IngameAtlas[Belly_Cat_Ginger]", order: 9 } }
      - { position: [0, 0.28], SpriteRenderer: { sprite: "IngameAtlas[Head_Cat_Ginger]", order: 11 } }
      - { position: [-0.14, 0.55], SpriteRenderer: { sprite: "IngameAtlas[Ear_L_Cat_Ginger]", order: 12 } }
      - { position: [0.135, 0.55], SpriteRenderer: { sprite: "IngameAtlas[Ear_R_Cat_Ginger]", order: 13 } }
      - { position: [-0.05, 0.4], SpriteRenderer: { sprite: "IngameAtlas[Face_Cat_Ginger]", order: 14 } }
      - { position: [-0.05, 0.42], SpriteRenderer: { sprite: "IngameAtlas[Eyes_Happy_Cat_Ginger]", order: 15 } }
      - { position: [-0.095, 0.23], SpriteRenderer: { sprite: "IngameAtlas[Arm_L_Cat_Ginger]", order: 21 } }
      - { position: [0.095, 0.23], SpriteRenderer: { sprite: "IngameAtlas[Arm_R_Cat_Ginger]", order: 23 } }
)");
    GetWorld().SetScreenSize({800, 700});

    // Both counters have this name; the checks below hold for the one at y = -0.9.
    const IsometricObject& counter = *scene.Find("Counter")->GetComponent<IsometricObject>();
    const IsometricObject& figure = *scene.Find("Figure")->GetComponent<IsometricObject>();
    // The order is only brought up to date when the world advances, so each move needs a `Step`.
    const auto walkTo = [&](Vec2 cell) {
        figure.GetTransform().SetPosition(CellToPlane(cell));
        Step();
    };
    // In front of the near counter, between the two, behind the far one, and past both ends of the near one.
    const std::pair<Vec2, const char*> stops[] = {{{0.6F, -1.45F}, "Front"},
                                                  {{-0.4F, -0.1F}, "Between"},
                                                  {{0.4F, 1.45F}, "Behind"},
                                                  {{-2.6F, -0.9F}, "LeftEnd"},
                                                  {{2.6F, 0}, "RightEnd"}};
    for (const auto& [cell, name] : stops) {
        walkTo(cell);
        Screenshot(std::string("DrawOrder") + name);
    }

    // The near counter covers x from -2.3 to 2.3 and y from -1.275 to -0.525. With a half width of
    // 0.125, the figure at y = -1.45 ends at -1.325, just in front, and at -0.35 it begins at
    // -0.475, just behind. The walk stays within the counter's length.
    for (float x = -2.2F; x < 2.2F; x += 0.1F) {
        walkTo({x, -1.45F});
        EXPECT_GT(figure.Order(), counter.Order()) << x;
        walkTo({x, -0.35F});
        EXPECT_LT(figure.Order(), counter.Order()) << x;
    }
    // Past the ends, x decides: at -2.5 the figure ends at -2.375, before the counter begins, and
    // is in front; at 2.5 it begins at 2.375, past its end, and is behind.
    walkTo({-2.5F, -0.9F});
    EXPECT_GT(figure.Order(), counter.Order());
    walkTo({2.5F, -0.9F});
    EXPECT_LT(figure.Order(), counter.Order());
}

TEST_F(DrawOrderTest, TheOlderSorterOrdersFloorsAtOnceAndTheRestOnRequest) {
    SceneObject& scene = Place(R"(
Camera:
children:
  - { each: [2, 3, 1], position: [0, $item], SpriteRenderer:, SpriteDepthSorter: { renderBelowAll: true } }
  - name: Front
    position: [0, -0.2]
    SpriteRenderer: { sprite: "IngameAtlas[plant_Stage_001]" }
    SpriteDepthSorter:
  - name: Counter
    SpriteRenderer: { sprite: "IngameAtlas[counter_Stage_001]" }
    SpriteDepthSorter: { sortType: Line, SorterPositionOffset: [-1, -0.577], SorterPositionOffset2: [1, 0.577] }
  - position: [-0.6, -0.2]
    SpriteRenderer: { sprite: "IngameAtlas[plant_Stage_001]" }
    SpriteDepthSorter: { isMovable: true }
)");
    Step(2);
    SpriteDepthSorterManager::Instance().UpdateSorting();
    // The floors at y = 2, 3 and 1 get -3, -4 and -2, lower the farther up they lie. The counter's
    // line runs from (-1, -0.577) to (1, 0.577). `Front` lies below it and gets 2, over the
    // counter's 1. At x = -0.6 the line is at y = -0.346, so the movable plant at -0.2 is behind
    // it and gets 0.
    std::vector<int> orders;
    for (const auto& each : scene.GetComponentsInChildren<SpriteRenderer>()) orders.push_back(each->SortingOrder());
    EXPECT_THAT(orders, ElementsAre(-3, -4, -2, 2, 1, 0));

    // The counter must leave the dependencies of `Front` without another `UpdateSorting`.
    scene.Find("Counter")->SetActive(false);
    EXPECT_TRUE(scene.Find("Front")->GetComponent<SpriteDepthSorter>()->StaticDependencies().empty());
}

} // namespace
} // namespace velmora
