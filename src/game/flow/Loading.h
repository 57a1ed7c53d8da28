#pragma once

#include "game/foundation/Singleton.h"

namespace velmora {

/// Covers the screen with a spinning wheel, and takes every touch, while a routine runs.
class Loading : public SingletonTemplate<Loading> {
public:
    static constexpr PathAttribute::Of<Loading> Path{"Prefabs/Common/UI/Common/"};

    /// Runs the routine. When two overlap, the first to end takes the overlay away.
    static void Play(Routine condition);

    bool IsShowing() const { return blockFilter->IsActive(); }

private:
    void OnUpdate() override;

    Routine PlayProcess(Routine condition);
    void Show(bool isShown);

    /// In degrees a second, clockwise.
    float speed = 0;
    Ref<SceneObject> spinner;
    Ref<SceneObject> blockFilter;

    BOOST_DESCRIBE_CLASS(Loading, (SingletonTemplate<Loading>), (), (), (speed, spinner, blockFilter))
};

} // namespace velmora
