/*
 * Shows the overlay, awaits the given routine and hides the overlay again, turning the wheel while
 * the spinner is active.
 */
#include "game/flow/Loading.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Loading);

void Loading::Play(Routine condition) {
    Instance()->StartRoutine(Instance()->PlayProcess(std::move(condition)));
}

void Loading::OnUpdate() {
    if (!spinner->IsActive()) return;
    Transform& wheel = spinner->GetTransform();
    // Subtracting turns it clockwise, and fmod keeps the angle within one turn: from 5, a step of
    // 10 gives -5.
    wheel.SetLocalEulerAngles({0, 0, std::fmod(wheel.LocalEulerAngles().z - speed * Time::Delta(), 360.0F)});
}

Routine Loading::PlayProcess(Routine condition) {
    Show(true);
    // Started rather than nested, so that its failure cannot leave the screen blocked.
    co_await StartRoutine(std::move(condition));
    Show(false);
}

void Loading::Show(bool isShown) {
    blockFilter->SetActive(isShown);
    spinner->SetActive(isShown);
}

} // namespace velmora
