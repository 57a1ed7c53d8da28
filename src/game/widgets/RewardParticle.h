#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace velmora {

class Image;
struct Sprite;

/// One icon of a reward, which pops out and then swoops into a counter.
class RewardParticle final : public Component {
public:
    void Init(Asset<Sprite> iconSprite, Vec3 position);

    /// `duration` is that of the swoop. The particle goes back to the pool as it lands.
    void ShowAnimation(Vec3 target, float duration, std::function<void()> onComplete);

private:
    Routine ParticleAnimationRoutine(Vec3 target, float duration, std::function<void()> onComplete);

    Ref<Image> iconImage;

    BOOST_DESCRIBE_CLASS(RewardParticle, (Component), (), (), (iconImage))
};

} // namespace velmora
