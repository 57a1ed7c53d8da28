/*
 * Writes a smoothed frame rate, the frame time and the play time into a label on every update
 * while a shared switch is on.
 */
#include "game/debug/DrawFps.h"

#include "engine/canvas/Text.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/save/UserData.h"

namespace velmora {
namespace {

constexpr float Smoothing = 0.1F;

struct FpsSwitch {
    bool isOn = false;
};

} // namespace

VELMORA_COMPONENT(DrawFps);

void DrawFps::SetVisible(bool isVisible) {
    PerRun<FpsSwitch>().isOn = isVisible;
}

void DrawFps::OnUpdate() {
    label->Object().SetActive(PerRun<FpsSwitch>().isOn);
    if (!PerRun<FpsSwitch>().isOn) return;

    // Moves a tenth of the way to the newest frame time: from 0.016, a frame of 0.036 gives 0.018.
    _deltaTime += (Time::UnscaledDelta() - _deltaTime) * Smoothing;
    const TimeSpan playtime = TimeSpan::FromSeconds(UserData::GetFromMain<UserTimeData>().PlaytimeSec());
    label->SetText(
        Format("{0:0.} FPS ({1:0.0} ms) / {2}", 1 / _deltaTime, _deltaTime * 1000, playtime.ToString(R"(hh\:mm\:ss)")));
}

} // namespace velmora
