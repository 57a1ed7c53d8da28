#include "engine/animation/Animated.h"

#include "engine/core/Log.h"
#include "engine/scene/System.h"

#include <algorithm>
#include <vector>

namespace velmora {
namespace {

struct AnimationSystem final : System {
    void OnPhase(FramePhase phase) override {
        if (phase != FramePhase::Animation) return;
        std::erase(members, nullptr);
        // Members come and go during the loop: one that goes leaves a gap, and one that comes is still reached.
        for (std::size_t i = 0; i < members.size(); ++i) { // NOLINT(modernize-loop-convert)
            try {
                if (members[i]) members[i]->Animate();
            } catch (...) {
                Log::Exception(std::current_exception(), "in an animation");
            }
        }
    }

    std::vector<Animated*> members;
};

} // namespace

void Animated::StartAnimating() {
    PerRun<AnimationSystem>().members.push_back(this);
}

void Animated::StopAnimating() {
    std::ranges::replace(PerRun<AnimationSystem>().members, this, nullptr);
}

} // namespace velmora
