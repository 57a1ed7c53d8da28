/*
 * Shows one widget at a time from a template, feeds it input events or values, and checks what it
 * reports and how it looks. Events go in one for each frame, and where a widget moves towards its
 * end state the test lets it settle before measuring. The expected numbers follow from the sizes
 * and pixels given in each test.
 */
#include "WidgetTest.h"
#include "game/save/UserData.h"
#include "game/widgets/BuffIconElementGroup.h"
#include "game/widgets/IconTextElement.h"
#include "game/widgets/Joystick.h"
#include "game/widgets/LerpSlider.h"
#include "game/widgets/TabController.h"
#include "game/widgets/Toggle.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class ControlsTest : public WidgetTest {
protected:
    void Pointer(InputEvent::Type type, Vec2 pixel) {
        // A step after each event makes the widget handle it in a frame of its own, so a press and
        // a move never fall together.
        Input::Post({type, pixel});
        Step();
    }
};

TEST_F(ControlsTest, AButtonGivesByTenUnitsAndClicksOnlyWhenReleasedOnIt) {
    auto& button = Show<CommonButton>("{template: Prefabs/Common/UI/Kit/Button, with: {size: [50, 80]}}");
    int clicks = 0;
    button.SetOnClickAction([&] { ++clicks; });

    Pointer(InputEvent::Type::PointerDown, {360, 640});
    Settle();
    // Ten units off the width of 50 leave 40, and 40 / 50 = 0.8. The height of 80 would have given
    // 0.875.
    EXPECT_FLOAT_EQ(button.GetTransform().LocalScale().x, 0.8F);
    Pointer(InputEvent::Type::PointerUp, {10, 10});
    Settle();
    EXPECT_EQ(button.GetTransform().LocalScale().x, 1);
    EXPECT_EQ(clicks, 0);

    Tap({360, 640});
    button.SetEnabled(false);
    Tap({360, 640});
    // The one click is the tap before the button was disabled; the press that was released
    // elsewhere and the tap on the disabled button add none.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.GetTransform().LocalScale().x, 1);
}

TEST_F(ControlsTest, AToggleFlipsOnATapButNotWhenItsListScrolls) {
    auto& toggle = Show<Toggle>("{template: Prefabs/Common/UI/Kit/ScrollView, "
                                "with: {content: [{template: Prefabs/Common/UI/Kit/Toggle}, {Rect: {size: 2000}}]}}");
    std::vector<bool> values;
    toggle.OnChangeValue.Connect(*this, [&](bool isOn) { values.push_back(isOn); });
    // This call reports as well, which is why the list below begins with true.
    toggle.SetToggle(true, 0, false);
    const float onX = PixelOf(Named(toggle.Object(), "Handle")).x;
    Tap(PixelOf(toggle));
    Settle();
    EXPECT_NEAR(PixelOf(Named(toggle.Object(), "Handle")).x, onX - 52, 0.1);
    Drag(PixelOf(toggle), PixelOf(toggle) - Vec2(0, 200));
    // True from the call, false from the tap, and nothing from the drag, though it began on the
    // toggle.
    EXPECT_THAT(values, ElementsAre(true, false));
}

TEST_F(ControlsTest, ATabShowsItsPageAlone) {
    auto& tabs = Show<TabController>(R"({TabController: {tabPages: [Page0, Page1]}, children: [
        {each: 2, name: Page$index, TabPage: {root: Root, tabButton: Tab}, children: [
            {name: Root}, {template: Prefabs/Common/UI/Kit/Tab, Rect: {at: [$(index * 240), 0]}}]}]})");
    tabs.Init();
    // A page is selected first, so that the tap has one to hide.
    tabs.TabPages()[0]->SetSelected();
    Tap(PixelOf(Named(tabs.TabPages()[1]->Object(), "Tab")));
    for (const Ref<TabPage>& page : tabs.TabPages())
        for (const char* part : {"Root", "On"})
            EXPECT_EQ(Named(page->Object(), part).IsActive(), page == tabs.TabPages()[1]);
}

TEST_F(ControlsTest, ABarArrivesEvenWhenItIsSetInEveryFrame) {
    auto& bar = Show<LerpSlider>("{template: Prefabs/Common/UI/Kit/LerpBar}");
    const auto share = [&](const char* name) { return RectTransform::Of(Named(bar.Object(), name)).AnchorMax().x; };
    for (int frame = 0; frame < 40; ++frame) {
        // Setting the same value again must not start the movement over, or the bar would never
        // arrive.
        bar.SetValue(0.5F, true);
        Step();
        // The trail may lag behind the fill only on the far side, in every frame on the way.
        ASSERT_GE(share("Trail"), share("Fill"));
    }
    EXPECT_EQ(share("Fill"), 0.5F);
}

TEST_F(ControlsTest, TheJoystickReportsTheWholeOffsetWhileItsKnobStaysInTheRing) {
    auto& joystick = Show<Joystick>("{template: Prefabs/Common/UI/Joystick}");
    std::vector<Vec2> reports;
    joystick.OnMoveJoystick.Connect(*this, [&](Vec2 offset) { reports.push_back(offset); });

    Pointer(InputEvent::Type::PointerDown, {80, 600});
    Pointer(InputEvent::Type::PointerMove, {100, 600});
    Pointer(InputEvent::Type::PointerMove, {612, 600});
    Settle();
    // Three events make more than 30 reports, because a held joystick reports in each frame and
    // not only when the finger moves.
    EXPECT_GT(reports.size(), 30U);
    // The offset counts from the first move at x = 100, not from the press at 80: (612 - 100) /
    // 128 = 4. The knob stops 100 pixels from that point, at 200.
    EXPECT_NEAR(glm::distance(reports.back(), Vec2(4, 0)), 0, 1e-3);
    EXPECT_NEAR(glm::distance(PixelOf(Named(joystick.Object(), "Knob")), Vec2(200, 600)), 0, 0.1);

    joystick.SetActive(false);
    // Switching off reports a zero, so that whoever listens stops moving. The exchange also
    // empties the list for the next check.
    EXPECT_EQ(std::exchange(reports, {}).back(), Vec2(0));
    Pointer(InputEvent::Type::PointerMove, {400, 400});
    EXPECT_TRUE(reports.empty());

    joystick.SetActive(true);
    Pointer(InputEvent::Type::PointerMove, {400, 410});
    Pointer(InputEvent::Type::PointerMove, {400, 538});
    // After the switch the first move sets a new origin: (538 - 410) / 128 = 1.
    EXPECT_NEAR(glm::distance(reports.back(), Vec2(0, 1)), 0, 1e-3);
    Pointer(InputEvent::Type::PointerUp, {400, 538});
    EXPECT_EQ(reports.back(), Vec2(0));
    EXPECT_FALSE(joystick.IsDragging());
}

TEST_F(ControlsTest, AListKeepsItsElementsByIndex) {
    auto& group = Show<BuffIconElementGroup>("{template: Prefabs/Common/UI/Buff/BuffIcons}");
    const auto bind = [&](std::size_t count) {
        group.RefreshContent(std::vector<BuffIconElementData>(count, {"SpeedBoost"}));
        return group.ElementBehaviors();
    };
    const auto three = bind(3);
    // Growing keeps the three existing elements in their places and adds two behind them;
    // shrinking keeps the first.
    EXPECT_THAT(bind(5), ElementsAre(three[0], three[1], three[2], testing::_, testing::_));
    EXPECT_THAT(bind(1), ElementsAre(three[0]));
    // The surplus elements are gone from the object too, not only from the list.
    EXPECT_EQ(group.Object().ChildCount(), 1);
}

TEST_F(ControlsTest, ABuffIconCountsDownAndGoes) {
    auto& group = Show<BuffIconElementGroup>("{template: Prefabs/Common/UI/Buff/BuffIcons}");
    auto& time = UserData::GetFromMain<UserTimeData>();
    time.AddSessionTime(TimeKey::GetByBuffId("SpeedBoost"), TimeSpan::FromSeconds(300));
    time.UpdateAllSessionTimes(210);
    Step();
    // 300 - 210 leaves 90 seconds, shown as 01:30, and the ring is filled to 90 / 300 = 0.3.
    EXPECT_EQ(group.GetComponentInChildren<Text>()->String(), "01:30");
    EXPECT_FLOAT_EQ(Named(group.Object(), "Ring").GetComponent<Image>()->FillAmount(), 0.3F);
    time.UpdateAllSessionTimes(90);
    // The last 90 seconds are used up, and the icon goes with the update itself, without another
    // frame.
    EXPECT_TRUE(group.ElementBehaviors().empty());
}

} // namespace
} // namespace velmora
