#include "engine/core/WallClock.h"
#include "game/foundation/GlobalEventSystem.h"
#include "game/foundation/GlobalEvents.h"
#include "game/save/UserData.h"
#include "game/services/AnalyticsEventListener.h"
#include "game/services/InAppReviewManager.h"
#include "game/services/ServiceNotices.h"
#include "game/services/WebViewManager.h"
#include "platform/AnalyticsService.h"
#include "platform/Platform.h"
#include "platform/desktop/services/FileNotifications.h"
#include "support/game/GameTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;

using SmallServices = GameTest;

TEST_F(SmallServices, AnalyticsGetsEachEventWithTextParameters) {
    struct Recorder : AnalyticsService {
        void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override {
            // Each event becomes one string, its name followed by " key=value" for each parameter,
            // so a whole event compares at once.
            events.push_back(name);
            for (const auto& [key, value] : parameters) events.back() += fmt::format(" {}={}", key, value);
        }
        void SetUserProperty(const std::string& name, const std::string& value) override { properties[name] = value; }

        std::vector<std::string> events;
        std::map<std::string, std::string> properties;
    };
    BootWithoutHotel();
    AnalyticsEventListener::Instance();
    const CurrencyProvider cash = UserData::GetCurrencyProvider(CurrencyType::Cash);
    // Brings the balance to 100 whatever the game starts with: from 30 it earns 70. The recorder
    // comes later and does not see this.
    cash.Earn(100 - cash.GetAmount());
    Platform::Current().analytics = std::make_unique<Recorder>();
    auto& recorder = static_cast<Recorder&>(*Platform::Current().analytics);

    // Leaves 100 - 40 = 60, the "current" and "delta" of the first expected event.
    cash.Consume(40);
    GlobalEventSystem::SendMessage(EventPurchaseStart{"Package_Premium"});
    GlobalEventSystem::SendMessage(EventUnlockFoothold{"Foothold_0"});
    EXPECT_THAT(recorder.events,
                ElementsAre("currency stage_id=Stage_001 currency_type=Cash current=60 delta=-40",
                            "revenue shop_id=Package_Premium purchase_id=Package_Premium currency_code= "
                            "localized_price=0 timing=timing_begn",
                            "unlock_foothold foothold_id=Foothold_0 stage_id=Stage_001 total_unlock_count=1"));
    // The size is checked first, because operator[] on the map would add a missing property and
    // change it.
    EXPECT_EQ(recorder.properties.size(), 12);
    EXPECT_EQ(recorder.properties["stage_unlock_count"], "1");
}

TEST_F(SmallServices, RemindersFallDueAtTheirLocalTimes) {
    // At 12:29 the half past twelve reminder is still a minute away and falls on the same day. A
    // start at 20:00 moves all three reminders a day later.
    const std::pair<DateTime, std::vector<std::string>> cases[] = {
        {{2025, 6, 2, 12, 29}, {"02 12:30", "04 19:00", "04 19:30"}},
        {{2025, 6, 2, 20, 0}, {"03 12:30", "05 19:00", "05 19:30"}},
    };
    for (const auto& [localStart, expected] : cases) {
        StartGame();
        const TimeSpan offset = TimeSpan::FromHours(9);
        // The clock takes universal time and the offset apart, so 12:29 local time goes in as
        // 03:29.
        WallClock::Set(localStart - offset, offset);
        std::vector<std::string> shown;
        Platform::Current().notifications =
            std::make_unique<FileNotifications>(TempFolder() / "reminders.json", [&](const Notification& notification) {
                shown.push_back(notification.fireTime.ToString("dd HH:mm"));
            });
        BootGame();
        RunFor(1);
        // One second has run and the nearest reminder is a minute off, so nothing may have fired
        // yet.
        EXPECT_TRUE(shown.empty());

        // Jumps past all the reminders at once; they must still arrive in the order of their
        // times.
        WallClock::Set(localStart.AddDays(9), offset);
        Step(2);
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(SmallServices, TheReviewRequestWaitsForOtherPopupsAndNeedsAYes) {
    BootWithoutHotel();
    ServiceNotices::ShowNetworkError();
    InAppReviewManager::Instance()->StartReviewRequest();
    RunFor(1);
    EXPECT_FALSE(FindShown("InAppReviewRequestPopup"));
    // This OK closes the network error. Only then can the waiting request appear and take the
    // Cancel.
    TapText("OK");
    TapText("Cancel");
    RunFor(1);
    EXPECT_FALSE(FindShown("RatingCard"));

    // Nothing is in the way this time, so the OK answers the request itself.
    InAppReviewManager::Instance()->StartReviewRequest();
    TapText("OK");
    RunFor(1);
    EXPECT_TRUE(FindShown("RatingCard"));
}

TEST_F(SmallServices, TheWebViewAndItsPanelCloseTogether) {
    BootWithoutHotel();
    // The window, the back key and the panel each start the closing once, and whichever side goes
    // first must take the other with it.
    const std::function<void()> waysToClose[] = {
        [&] { TapOn("BrowserWindow/Close"); },
        [&] { PressKey(Key::Back); },
        [&] { FindShown("WebViewPanelPopup")->GetComponent<PopupBase>()->Close(); },
    };
    for (const auto& close : waysToClose) {
        WebViewManager::Instance().ShowUrl("page:support", "Support Page");
        RunFor(1);
        close();
        RunFor(1);
        EXPECT_FALSE(FindShown("BrowserWindow"));
        EXPECT_FALSE(FindShown("WebViewPanelPopup"));
    }
}

} // namespace
} // namespace velmora
