#pragma once

#include "engine/scene/Asset.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/PathAttribute.h"
#include "game/widgets/HUDBase.h"

namespace velmora {

class Image;
struct Sprite;

/// A badge with an icon, and a ring that fills as some work gets done.
class HUDWaitingIndicator final : public HUDBase {
public:
    static constexpr PathAttribute::Of<HUDWaitingIndicator> Path{HUDFolder};

    void SetIconByType(HUDIconType type);
    void SetIconSprite(Asset<Sprite> sprite);

    /// From 0 to 1. It takes effect at once, so callers may keep their progress in it.
    void SetFill(float fillAmount);
    float FillAmount() const;

    /// The swell that shows that someone is at work, and its end.
    void PlayScaleImpact();
    void PlayScaleReset();
    /// Shrinks the badge away; the caller then despawns it.
    Routine CoHideRoutine();
    /// Stops the swell where it is and shakes the badge about its place, in canvas units.
    void PlayShake(float duration, Shake shake);

    void PlayShowEffect() override;

private:
    Ref<Image> fillImage;
    Ref<Image> iconImage;
    Ref<Transform> root;

    BOOST_DESCRIBE_CLASS(HUDWaitingIndicator, (HUDBase), (), (), (fillImage, iconImage, root))
};

} // namespace velmora
