#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "game/foundation/SOTweenPreset.h"

namespace velmora {

class SpriteRenderer;

/// How a wall appears: it fades in as it falls, lands in a puff of dust and grows to its size.
struct WallDrop {
    Asset<SOTweenPreset> showScaleTweenPreset;
    Asset<SOTweenPreset> showMoveTweenPreset;
    Asset<SOTweenPreset> showFadeTweenPreset;

    using Sprites = std::initializer_list<SpriteRenderer*>;

    /// Hides the wall until its turn.
    void Ready(Transform& wall, Sprites sprites) const;
    void Play(Transform& wall, Sprites sprites) const;
    /// Shows it at once.
    void Finish(Transform& wall, Sprites sprites) const;

    /// The pause between two walls of a row.
    Wait Pause() const { return WaitForSeconds(showFadeTweenPreset->delay); }
};
BOOST_DESCRIBE_STRUCT(WallDrop, (), (showScaleTweenPreset, showMoveTweenPreset, showFadeTweenPreset))

} // namespace velmora
