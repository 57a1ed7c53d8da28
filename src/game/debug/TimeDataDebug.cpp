/*
 * Copies the remaining time of every session and real-time timer into a list that is rebuilt after
 * each short wait, and can add one timer of each kind.
 */
#include "game/debug/TimeDataDebug.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/save/UserData.h"

namespace velmora {

VELMORA_COMPONENT(TimeDataDebug);

void TimeDataDebug::Test() {
    auto& times = UserData::GetFromMain<UserTimeData>();
    times.SetSessionTime("TestSessionTime", TimeSpan::FromSeconds(10));
    // A session timer takes a length, a real-time one a moment on the server's clock.
    times.SetRealTime("TestRealTime", ServerTime::Now() + TimeSpan::FromSeconds(15));
}

Routine TimeDataDebug::UpdateDebugInfos() {
    const auto list = [this](const std::string& key, TimeType type, const auto* timer) {
        MainTimeDebugs.push_back({key, type, timer->GetRemainingTime().TotalSeconds()});
    };
    while (true) {
        const auto& times = UserData::GetFromMain<UserTimeData>();
        // Cleared and refilled without a wait between, so other code on this thread never meets a
        // half-filled list.
        MainTimeDebugs.clear();
        for (const auto& key : times.SessionTimeKeys())
            list(key, TimeType::SessionTime, times.GetSessionTimeOrNull(key));
        for (const auto& key : times.RealTimeKeys()) list(key, TimeType::RealTime, times.GetRealTimeOrNull(key));
        co_await WaitForSeconds(0.01F);
    }
}

} // namespace velmora
