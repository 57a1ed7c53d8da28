/*
 * Builds canvases from YAML and compares the edges of named rectangles with sums worked out by
 * hand. Show replaces the canvas under test, and Edges converts a world rectangle back to canvas
 * units counted from the lower left corner, so the numbers do not depend on the canvas's scale in
 * the world. Later tests change text, activity, order or window size and read the edges again, or
 * count layout passes.
 */
#include "engine/canvas/CanvasLayout.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Pool.h"
#include "support/Interface.h"
#include "support/WorldTest.h"

namespace velmora {
namespace {

class CanvasLayoutTest : public WorldTest {
protected:
    void Show(const std::string& children) { _canvas = Place("Canvas:\nchildren:\n" + children); }
    SceneObject& Find(std::string_view name) { return Named(*_canvas, name); }

    /// Left, bottom, right and top in whole canvas units.
    std::array<int, 4> Edges(std::string_view name) {
        const Rect world = RectTransform::Of(Find(name)).WorldRect();
        // The canvas's local origin need not be its corner, so the corner is subtracted to make 0,
        // 0 the lower left.
        const Vec2 origin = RectTransform::Of(*_canvas).LocalRect().min;
        const Vec2Int min = glm::round(_canvas->GetTransform().InverseTransformPoint(world.min) - origin);
        const Vec2Int max = glm::round(_canvas->GetTransform().InverseTransformPoint(world.max) - origin);
        return {min.x, min.y, max.x, max.y};
    }

    Ref<SceneObject> _canvas;
};

TEST_F(CanvasLayoutTest, AnchorsPlaceARectangle) {
    // Margins run left, top, right, bottom: [10, 20, 30, 40] in 720 by 1280 gives 10, 40, 690,
    // 1260. Without an anchor a sized rectangle is centred: 360 - 50 + 10 = 320. A corner anchor
    // also sets the pivot unless one is given, so pivot 0.5 puts the middle on the corner and half
    // the square outside.
    const std::pair<std::string, std::array<int, 4>> cases[] = {
        {"", {0, 0, 720, 1280}},
        {"{margin: [10, 20, 30, 40]}", {10, 40, 690, 1260}},
        {"{size: [100, 50], at: [10, 0]}", {320, 615, 420, 665}},
        {"{anchor: TopRight, size: 100, at: -10}", {610, 1170, 710, 1270}},
        {"{anchor: TopRight, pivot: 0.5, size: 100}", {670, 1230, 770, 1330}},
        {"{anchor: FillBottom, size: [0, 80], margin: 20}", {20, 0, 700, 80}},
        {"{anchor: FillHeight, size: [600, 0], margin: [0, 100]}", {60, 100, 660, 1180}}};
    for (const auto& [rect, edges] : cases) {
        Show("- {name: A, Rect: " + rect + "}");
        EXPECT_EQ(Edges("A"), edges) << rect;
    }
}

TEST_F(CanvasLayoutTest, TheCanvasFollowsTheWindowAndStaysTenUnitsHigh) {
    Show("- {name: A, Rect: }");
    // The canvas never gets smaller than 720 by 1280: a narrow window keeps the width and gains
    // height (840 * 720 / 360 = 1680), a wide one keeps the height and gains width.
    for (const auto& [screen, size] :
         {std::pair<Vec2Int, Vec2Int>{{360, 840}, {720, 1680}}, {{1920, 960}, {2560, 1280}}}) {
        GetWorld().SetScreenSize(screen);
        EXPECT_EQ(Edges("A"), (std::array{0, 0, size.x, size.y}));
        EXPECT_FLOAT_EQ(RectTransform::Of(Find("A")).WorldRect().Height(), 10);
    }
}

TEST_F(CanvasLayoutTest, GroupsShareOutRoomAndGrowWithTheirContent) {
    Show(R"(
- name: Panel
  Rect: {anchor: BottomLeft, size: [400, 0]}
  Column: {padding: 10, spacing: 5}
  children:
    - {name: Words, Text: {size: 25, text: Cat}}
    - Rect: {size: [0, 40]}
      Row: {spacing: 10}
      children: [{name: Icon, Rect: {size: 20}}, {name: Rest, Rect: {grow: 1}}]
    - {name: Cells, Grid: {cell: 100, spacing: 10}, children: [{each: 4, name: Cell$index}]})");
    // Padding 20, two gaps of 5, a text line of 30, the row of 40 and two grid rows of 210
    // together make 310.
    EXPECT_EQ(Edges("Panel"), (std::array{0, 0, 400, 310}));
    EXPECT_EQ(Edges("Icon"), (std::array{10, 235, 30, 255}));
    EXPECT_EQ(Edges("Rest"), (std::array{40, 225, 390, 265}));
    // Three cells fit in 380 units, so the fourth is alone in the last row and is centred there:
    // 10 + (380 - 100) / 2 = 150.
    EXPECT_EQ(Edges("Cell3"), (std::array{150, 10, 250, 110}));

    Find("Words").GetComponent<Text>()->SetText("A line that is far too long for the panel");
    EXPECT_EQ(Edges("Panel")[3], 340);
    Find("Cell1").SetActive(false);
    // Three active cells need one grid row, which takes away 100 and a gap of 10.
    EXPECT_EQ(Edges("Panel")[3], 230);
    Find("Cells").SetSiblingIndex(0);
    EXPECT_EQ(Edges("Cells")[3], 220);
}

TEST_F(CanvasLayoutTest, AnEmptyBarHasNoWidth) {
    Show("- {name: Bar, Rect: {anchor: BottomLeft, size: [200, 30]}, Slider: {fill: Fill, value: 0.5}, "
         "children: [{name: Fill, Rect: , Image: bar_fill_green}]}");
    EXPECT_EQ(Edges("Fill")[2], 100);
    Find("Bar").GetComponent<Slider>()->SetValue(0);
    EXPECT_EQ(Edges("Fill")[2], 0);
}

TEST_F(CanvasLayoutTest, AMovedTransformStaysMovedUntilItComesFromThePoolAgain) {
    Show("- name: Layer");
    Step();
    const auto badge = Compile("{name: Badge, Rect: {anchor: Top, at: [0, -20], size: 100}}");
    SceneObject& spawned = Pool::Spawn(badge, &Find("Layer"));
    spawned.GetTransform().SetPosition(Vec2(1, 2));
    RectTransform::Of(spawned).SetWidth(300);
    Step();
    // Setting the width asks for a new layout, which must not pull the object back to its anchor.
    EXPECT_NEAR(glm::distance(spawned.GetTransform().Position2D(), Vec2(1, 2)), 0, 1e-4);

    Pool::Despawn(spawned);
    // The pool has to hand back the same object, or the edges below would say nothing about
    // resetting a used one.
    ASSERT_EQ(&Pool::Spawn(badge, &Find("Layer")), &spawned);
    EXPECT_EQ(Edges("Badge"), (std::array{310, 1160, 410, 1260}));
}

TEST_F(CanvasLayoutTest, OnlyAChangeOfSizeCausesLayout) {
    Show("- {name: A, Rect: {size: 200}, Text: Body}\n- {Row: , children: [{name: B, Text: Body}]}");
    Step();
    const auto passes = CanvasLayout::Instance().PassCount();
    // A has a fixed size, so neither its text nor its position can alter the layout. B is sized by
    // its row from its text, and its change costs a single pass over three steps.
    Find("A").GetComponent<Text>()->SetText("12");
    RectTransform::Of(Find("A")).SetAnchoredY(50);
    Step(3);
    EXPECT_EQ(CanvasLayout::Instance().PassCount(), passes);
    Find("B").GetComponent<Text>()->SetText("12");
    Step(3);
    EXPECT_EQ(CanvasLayout::Instance().PassCount(), passes + 1);
}

} // namespace
} // namespace velmora
