#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace velmora {

/// What the probes of a test have been through, in order.
struct ProbeDiary : std::vector<std::string> {};

/// Writes each of its handlers' calls into the diary.
class Probe : public Component {
public:
    int Priority() const override { return priority; }

    int priority = 0;
    Ref<Transform> target;
    std::vector<Ref<Probe>> others;
    Asset<Sprite> picture;
    std::function<void()> whenUpdated;

private:
    void Note(const char* handler) const;

    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnUpdate() override {
        if (whenUpdated) whenUpdated();
    }

    BOOST_DESCRIBE_CLASS(Probe, (Component), (priority, target, others, picture), (), ())
};

} // namespace velmora
