/*
 * Drives popups, message boxes, tooltips and toasts with taps, key presses and simulated time, and
 * checks how they open, close and share the back key. Popups come either from PopupManager, which
 * lists them, or from OpenPlain, which bypasses the list. Between two actions a test runs the
 * animations out with Settle or a number of steps, or leaves the wait out on purpose to act in the
 * middle of an animation. Closed message boxes and tooltips are switched off and used again, so
 * the tests also look for traces of the earlier use.
 */
#include "WidgetTest.h"
#include "engine/canvas/PointerSystem.h"
#include "engine/canvas/Text.h"
#include "engine/core/Time.h"
#include "game/widgets/LoadingPanel.h"
#include "game/widgets/MessagePopup.h"
#include "game/widgets/ToastMessage.h"
#include "game/widgets/Tooltip.h"
#include "platform/HeadlessDevice.h"
#include "platform/Platform.h"

namespace velmora {
namespace {

class PopupTest : public WidgetTest {
protected:
    /// A popup of the kit's frame, which is not on the manager's list.
    PopupBase& OpenPlain() {
        const auto popup = ResourceService::Instantiate<PopupBase>(_plain, PopupManager::Instance()->Root());
        popup->Open();
        return *popup;
    }

    // Takes a point in the units of the popup layer, counted from its middle: on a screen of 720 x
    // 1280, (320, 600) lies near the upper right corner.
    static Vec3 WorldPointOf(Vec2 onLayer) {
        return PopupManager::Instance()->GetTransform().TransformPoint(Vec3(onLayer, 0));
    }

    Asset<Template> _plain = Compile("{template: Prefabs/Common/UI/Kit/Popup, with: {height: 400}, PopupBase: }");
};

TEST_F(PopupTest, TheButtonTheDimmerAndTheBackKeyCloseItButThePanelDoesNot) {
    const std::function<void(PopupBase&)> ways[] = {[&](PopupBase& popup) { Tap(PixelOf(*popup.Frame().closeButton)); },
                                                    [&](PopupBase&) {
                                                        Tap({10, 10});
                                                    },
                                                    [&](PopupBase&) { PressKey(Key::Back); }};
    // Popups have to open and close while the game stands still, so their animations must not
    // depend on the time scale.
    Time::SetScale(0);
    int closings = 0;
    for (const auto& close : ways) {
        PopupBase& popup = OpenPlain();
        popup.OnClose.Connect(*this, [&] { ++closings; });
        close(popup);
        Step(40);
        // The first 40 steps let the opening end, and this tap hits the panel in the middle of the
        // screen. The next 40 steps would let a wrongly started closing finish, so that the checks
        // below could see it.
        Tap({360, 640});
        Step(40);
        ASSERT_TRUE(popup.Object().IsActive()) << "A close while it opens is dropped";
        // An animation or press effect that was cut short would leave a scale other than 1.
        EXPECT_EQ(popup.Frame().body->GetTransform().LocalScale(), Vec3(1));
        EXPECT_EQ(popup.Frame().closeButton->GetTransform().LocalScale(), Vec3(1));

        close(popup);
        Step(10);
        EXPECT_FALSE(popup.Object().IsActive());
    }
    // Each way was tried twice on its popup, but the attempt during the opening must not raise
    // OnClose: three closings, not six.
    EXPECT_EQ(closings, 3);
}

TEST_F(PopupTest, TheBackKeyGoesToTheNewestListenerAlone) {
    const Ref lower(OpenPlain());
    // This popup is destroyed while it listens for the back key, so its place among the listeners
    // has to go with it.
    OpenPlain().Object().Destroy();
    MessagePopup& box = PopupManager::Open<MessagePopup>();
    const Ref tooltip(Tooltip::Show(Vec3(0)).SetTitle("OK").Build());
    Settle();

    // There is no wait between the presses. The first one closes the tooltip, and the two that
    // follow must not close the box or the popup below it.
    for (int press = 0; press < 3; ++press) PressKey(Key::Back);
    Settle();
    EXPECT_FALSE(tooltip->Object().IsActive());
    EXPECT_TRUE(box.Object().IsActive() && lower->Object().IsActive());

    // The button starts to close the box, and the key pressed right after it, without a Settle,
    // must already reach the popup beneath.
    Tap(PixelOf(box.OkButton()));
    PressKey(Key::Back);
    Settle();
    EXPECT_FALSE(box.Object().IsActive() || lower->Object().IsActive());
}

TEST_F(PopupTest, TheListKnowsExactClassesAndKeepsAClosingPopup) {
    MessagePopup& older = PopupManager::Open<MessagePopup>();
    PopupManager::Open<MessagePopup>();
    // With two boxes of one class open, the query yields the one opened first.
    EXPECT_EQ(PopupManager::GetOpenPopup<MessagePopup>(), &older);
    EXPECT_FALSE(PopupManager::IsOpen<PopupBase>() || PopupManager::IsOpen<AgreementPopup>());
    // A failed opening must leave no entry behind; the counts below would be one too high
    // otherwise.
    EXPECT_ANY_THROW(PopupManager::Open("Prefabs/Missing"));
    Settle();

    older.OnClose.Connect(*this, [] {
        PopupManager::Open<AgreementPopup>();
        // The closing box is still listed while its listeners run: two message boxes and the new
        // agreement make 3.
        EXPECT_EQ(PopupManager::OpenPopups().size(), 3U);
        throw std::runtime_error("A faulty listener");
    });
    older.Close();
    Settle();
    // The exception ends up as one logged error and does not stop the closing, so the list goes
    // from 3 to 2.
    EXPECT_EQ(TakeErrors().size(), 1U);
    EXPECT_EQ(PopupManager::OpenPopups().size(), 2U);
    EXPECT_TRUE(PopupManager::OpenPopups().back().As<AgreementPopup>());
}

TEST_F(PopupTest, AListenerMayTakeTheWholeSceneAway) {
    MessagePopup& box = PopupManager::Open<MessagePopup>();
    // Destroys the layer with both popups while the box is in the middle of closing. The
    // animation, the back key and the query below must all cope without a manager.
    box.OnClose.Connect(*this, [] { PopupManager::Instance()->Object().Destroy(); });
    OpenPlain();
    Settle();
    box.Close();
    Settle();
    PressKey(Key::Back);
    EXPECT_FALSE(PopupManager::IsAnyOpenPopup());
}

TEST_F(PopupTest, AMessageBoxAnswersOnceAndComesBackClean) {
    int answers = 0;
    MessagePopup& box = PopupManager::Open<MessagePopup>().ShowTitle(true);
    box.SetButtons(true, [&] {
        ++answers;
        box.Close();
    });
    Settle();
    Tap(PixelOf(box.OkButton()));
    // The box is already closing after the tap on its button, so this tap and the two on the
    // cancel button must not count as further answers.
    Tap({10, 10});
    const Vec2 cancel = PixelOf(box.CancelButton());
    Tap(cancel);
    Tap(cancel);
    Settle();
    EXPECT_EQ(answers, 1);

    // The manager hands out the closed box again. The title, the cancel button and the callback of
    // the first use must be gone, and the button now closes the box by itself.
    ASSERT_EQ(&PopupManager::Open<MessagePopup>(), &box);
    Settle();
    EXPECT_FALSE(box.CancelButton().Object().IsActive() || Named(box.Object(), "Title").IsActive());
    Tap(PixelOf(box.OkButton()));
    Settle();
    EXPECT_FALSE(PopupManager::IsAnyOpenPopup());
}

TEST_F(PopupTest, TheAgreementOpensItsLinksOverTheLoadingPanel) {
    auto& device = Platform::Current().UseDevice<HeadlessDevice>();
    Place("template: Prefabs/Common/UI/LoadingPanel");
    MessagePopup& box =
        PopupManager::Open<AgreementPopup>().SetMessage(R"(Read <link="https://a.test/t">the terms</link> well)");
    Settle();
    const Vec2 middle = PixelOf(Named(box.Object(), "Message"));
    // Links are off at first, so this tap opens nothing. The next one, 110 pixels to the left,
    // lands beside the link, and the last one hits it.
    Tap(middle);
    box.SetEnableHyperLink(true);
    Tap(middle - Vec2(110, 0));
    EXPECT_TRUE(device.openedLinks.empty());
    Tap(middle);
    EXPECT_THAT(device.openedLinks, testing::ElementsAre("https://a.test/t"));
}

TEST_F(PopupTest, ATooltipStaysOnScreenAndPointsAtItsTarget) {
    for (const Vec2 target : {Vec2(0, 0), Vec2(-320, -500), Vec2(320, 600)}) {
        Tooltip& tooltip = Tooltip::Show(WorldPointOf(target)).SetTitle("Gem").AddText("Gem_Desc").Build();
        Settle();
        const Rect bubble = tooltip.Root().WorldRect();
        const Rect screen = PopupManager::Instance()->Root().WorldRect();
        // The part of the bubble inside the screen is as large as the bubble itself, so nothing
        // sticks out.
        EXPECT_NEAR(glm::distance(screen.Intersection(bubble).Size(), bubble.Size()), 0, 1e-4);
        // The bubble may be pushed sideways to fit, but its tail stays at the x of the target.
        EXPECT_NEAR(tooltip.Tail().WorldPosition().x, WorldPointOf(target).x, 1e-4);
        // The bubble goes below its target just for the one at y = 600, since the upper edge of
        // the screen is at 640.
        EXPECT_EQ(bubble.max.y<WorldPointOf(target).y, target.y> 500);
        // One title and one text: nothing may pile up from the rounds before.
        EXPECT_EQ(tooltip.GetComponentsInChildren<Text>().size(), 2U);

        // The timed close must not catch the next tooltip, which is the same object.
        tooltip.Close(1);
        // The tap closes the tooltip before its second is over. A timer left running would fire
        // during the next round, as two Settles take 1.2 seconds.
        Tap({5, 5});
        Settle();
        EXPECT_FALSE(tooltip.Object().IsActive());
    }
}

TEST_F(PopupTest, AToastLetsThePointerThroughAndStartsAfreshEachTime) {
    std::vector<Vec2> starts;
    for (int round = 0; round < 2; ++round) {
        SceneObject& toast = ToastMessage::Spawn("OK").Object();
        starts.push_back(PixelOf(Named(toast, "Body")));
        EXPECT_FALSE(PointerSystem::ObjectAt(starts.back()));
        RunFor(1.3);
        // The toast rises by more than 20 pixels in 1.3 seconds and is gone 0.1 seconds later.
        EXPECT_GT(PixelOf(Named(toast, "Body")).y, starts.back().y + 20);
        RunFor(0.1);
        EXPECT_FALSE(toast.IsActive());
    }
    // The toast must start from its first place again and not from where it ended.
    EXPECT_EQ(starts[0], starts[1]);
}

} // namespace
} // namespace velmora
