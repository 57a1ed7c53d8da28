/*
 * Sends taps, drags and wheel turns at window pixels to canvases, then checks which buttons were
 * clicked and where lists came to rest. Show builds a canvas and wires its buttons to a shared
 * list of names, so the order of clicks can be compared in one go at the end of a test. Input is
 * handled as frames are stepped, and glides and springs need time to run before an offset is
 * final.
 */
#include "engine/canvas/Button.h"
#include "engine/canvas/ListView.h"
#include "support/Interface.h"
#include "support/WorldTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class PointerTest : public WorldTest, public Referable {
protected:
    /// Every button notes its name when it is clicked.
    SceneObject& Show(const std::string& yaml) {
        SceneObject& canvas = Place(yaml);
        // Looks under the new canvas alone, so a second Show in the same test does not connect the
        // earlier buttons twice.
        for (const Ref<Button>& button : canvas.GetComponentsInChildren<Button>())
            button->OnClick.Connect(*this, [this, button] { _clicks.push_back(button->Object().Name()); });
        // Gives the new canvas a frame before the test's first input.
        Step();
        return canvas;
    }

    ScrollView& ShowList() {
        return *Show(R"(
Canvas:
children:
  - Rect: {size: 400}
    ScrollView: {content: Content}
    children:
      - name: Content
        Rect: {anchor: FillTop}
        Column:
        children: [{each: 20, name: Row$index, Rect: {size: [0, 100]}, Image: , Button: }])")
                    .GetComponentInChildren<ScrollView>();
    }

    std::vector<std::string> _clicks;
};

TEST_F(PointerTest, TheFrontObjectTakesTheClickAndPassesItToItsButton) {
    SceneObject& canvas = Show(R"(
Canvas:
children:
  - {name: Back, Image: , Button: }
  - {name: Panel, Rect: {size: 400}, Image: panel}
  - {name: Ok, Rect: {size: 100}, Button: , children: [{Image: panel}]}
  - {name: Ghost, CanvasGroup: {blocksPointer: false}, Image: , Button: }
  - {name: Shrunk, scale: 0, Image: , Button: })");
    Tap({360, 640});
    // Panel covers y 440 to 840 and has an image but no button, so it swallows this tap and Back
    // hears nothing.
    Tap({360, 800});
    Tap({10, 10});
    // Pressed on Ok but released over Back, which must click neither.
    Drag({360, 640}, {10, 10});
    Named(canvas, "Ok").GetComponent<Button>()->SetEnabled(false);
    // A disabled button still covers what is behind it: the tap must not fall through to Back.
    Tap({360, 640});
    Show("{name: Cover, Canvas: {order: 1}, Image: , Button: }");
    Tap({10, 10});
    EXPECT_THAT(_clicks, ElementsAre("Ok", "Back", "Cover"));
}

TEST_F(PointerTest, AListScrollsInPlaceOfAClickAndHidesWhatIsOutOfSight) {
    ScrollView& view = ShowList();
    Tap({360, 790});
    // The view spans y 440 to 840. Row4 lies at 340 to 440, under this tap but clipped away, so it
    // must not be clicked.
    Tap({360, 400});
    Drag({360, 500}, {360, 700});
    EXPECT_THAT(_clicks, ElementsAre("Row0"));

    const float atRelease = view.Offset();
    EXPECT_GT(atRelease, 150);
    RunFor(4);
    EXPECT_GT(view.Offset(), atRelease + 100);
    const float atRest = view.Offset();
    Step();
    EXPECT_EQ(view.Offset(), atRest);
}

TEST_F(PointerTest, AFingerThatCameDownOnACoverThatWentSinceDragsWhatIsUnderIt) {
    ScrollView& view = ShowList();
    SceneObject& cover = Show("{name: Cover, Canvas: {order: 1}, Image: , Button: }");
    Input::Post({InputEvent::Type::PointerDown, {360, 500}});
    Step();
    // The object that took the press is gone before the first move, so the drag has to find the
    // list by itself.
    cover.SetActive(false);
    for (float y = 520; y <= 700; y += 20) {
        Input::Post({InputEvent::Type::PointerMove, {360, y}});
        Step();
    }
    Input::Post({InputEvent::Type::PointerUp, {360, 700}});
    Step();
    EXPECT_GT(view.Offset(), 150);
    EXPECT_THAT(_clicks, ElementsAre());
}

TEST_F(PointerTest, AListSpringsBackAndTheWheelStopsAtItsEnds) {
    ScrollView& view = ShowList();
    Drag({360, 800}, {360, 300});
    EXPECT_LT(view.Offset(), -20);
    RunFor(1.5);
    // 1 is the top of the list. The comparison is exact, so the spring has to land on the end and
    // not merely come close.
    EXPECT_EQ(view.NormalizedPosition(), 1);

    Input::Post({.type = InputEvent::Type::Wheel, .position = {360, 640}, .wheel = -100});
    RunFor(1.5);
    // 20 rows of 100 less the view's 400 leave 1600 as the furthest offset, however far the wheel
    // turns.
    EXPECT_EQ(view.Offset(), 1600);
}

class Numbers : public Referable, public ListViewDelegate {
public:
    Numbers(ListView& list, Asset<Template> cell) : _list(list), _cell(std::move(cell)) {}

    int GetNumberOfCells() const override { return count; }
    float GetCellViewSize(int index) const override { return index == 0 ? 300 : 100; }
    Component& GetCellView(int index) override {
        auto& cell = _list.TakeCell<RectTransform>(_cell);
        // A cell may have served another index before, so its name is written each time it is
        // handed out.
        cell.Object().SetName(std::to_string(index));
        return cell;
    }

    int count = 1000;

private:
    ListView& _list;
    Asset<Template> _cell;
};

TEST_F(PointerTest, ARecycledListHasOnlyTheCellsInSight) {
    ListView& list = *Show("{Canvas: , children: [{Rect: {size: 400}, ListView: {content: Content}, "
                           "children: [{name: Content, Rect: {anchor: FillTop}}]}]}")
                          .GetComponentInChildren<ListView>();
    Numbers numbers(list, Compile("Rect:"));
    list.SetDelegate(numbers);
    list.ReloadData();
    // Cell 500 begins at 300 + 499 * 100 = 50200, as the first cell is taller than the rest. The
    // scroll takes one second, hence the 1.1 below.
    list.ScrollTo(list.CellOffset(500), 1);
    RunFor(1.1);

    const auto top = list.VisibleCell<RectTransform>(500);
    EXPECT_EQ(top->Object().Name(), "500");
    // The cell's top is at the view's top, 840, so its middle is 50 lower.
    EXPECT_NEAR(PixelOf(*top).y, 790, 0.5);
    EXPECT_FALSE(list.VisibleCell<RectTransform>(0));
    EXPECT_LE(list.Content().Object().ChildCount(), 6);

    numbers.count = 0;
    list.ReloadData();
    EXPECT_EQ(list.Offset(), 0);
    // The one that remains is Content's own rectangle, as the search includes the object it starts
    // from.
    EXPECT_EQ(list.Content().GetComponentsInChildren<RectTransform>().size(), 1U);
}

} // namespace
} // namespace velmora
