/*
 * Checks the debug tools by what they leave behind: the text of the overlay, the lines of the log
 * and the countdowns of the debug list.
 */
#include "engine/canvas/Text.h"
#include "game/debug/DrawFps.h"
#include "game/debug/GlobalEventTest.h"
#include "game/debug/TimeDataDebug.h"
#include "game/save/UserData.h"
#include "support/WorldTest.h"

namespace velmora {
namespace {

using DebugToolsTest = WorldTest;

TEST_F(DebugToolsTest, TheOverlayShowsTheFrameRateAndTheHoursOfTheDay) {
    SceneObject& canvas = Place("{ Canvas:, children: [{ template: Prefabs/Common/Debug/DrawFps }] }");
    // 25 hours are one day and one hour, so the overlay must show 01:00:00, not 25:00:00.
    UserData::GetFromMain<UserTimeData>().AddPlaytimeSec(25 * 3600);
    Step();
    // The overlay starts hidden: its prefab is placed, yet no Text is found until SetVisible.
    EXPECT_FALSE(canvas.GetComponentInChildren<Text>());

    DrawFps::SetVisible(true);
    RunFor(3);
    EXPECT_EQ(canvas.GetComponentInChildren<Text>()->String(), "60 FPS (16.7 ms) / 01:00:00");
}

TEST_F(DebugToolsTest, TheOtherToolsReportWhatTheyShould) {
    std::vector<std::string> lines;
    const Log::Listener listener([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    // Two GlobalEventTest components listen, so one SendTest logs "Wow~!" twice, ahead of the
    // coroutine's lines.
    Place("{ CoroutineDemo:, GlobalEventTest: [{}, {}] }");
    GlobalEventTest::SendTest();
    RunFor(6);
    EXPECT_THAT(lines, testing::ElementsAre("Wow~!", "Wow~!", "CoOuter Start!", "CoInner Start!", "CoInner Finish!"));

    TimeDataDebug::Test();
    TimeDataDebug& debug = *TimeDataDebug::Instance();
    debug.StartRoutine(debug.UpdateDebugInfos());
    ASSERT_EQ(debug.MainTimeDebugs.size(), 2U);
    EXPECT_EQ(debug.MainTimeDebugs[0].RemainingSec, 10);
    EXPECT_EQ(debug.MainTimeDebugs[1].RemainingSec, 15);
}

} // namespace
} // namespace velmora
