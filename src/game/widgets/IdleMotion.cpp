#include "game/widgets/IdleMotion.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(IdleMotion);

void IdleMotion::OnUpdate() {
    const float swing = std::sin(2 * Pi * static_cast<float>(std::fmod(Time::UnscaledNow() / period, 1)));
    const float before = std::exchange(_swing, swing);

    // Only the change is applied, so that layout and tweens can move the object too.
    Transform& transform = GetTransform();
    const float angle = transform.LocalEulerAngles().z + spin * Time::UnscaledDelta() + sway * (swing - before);
    transform.SetLocalEulerAngles({0, 0, std::fmod(angle, 360.0F)});
    transform.SetLocalScale(transform.LocalScale() * ((1 + pulse * swing) / (1 + pulse * before)));
    transform.SetLocalPosition(transform.LocalPosition() + Vec3(0, bob * (swing - before), 0));
}

} // namespace velmora
