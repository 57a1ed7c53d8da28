#pragma once

#include "game/foundation/Singleton.h"
#include "game/foundation/Timer.h"

namespace velmora {

/// The device's vibration: single pulses, and a steady beat for as long as any named source lives.
/// In a scene without this component nothing vibrates.
class Haptic final : public SingletonComponent<Haptic> {
public:
    /// A source that already lives keeps its time.
    static void Play(const std::string& id, float seconds);
    static void Stop(const std::string& id);
    static void PlayOnce();

    static void SetIsOn(bool isOn);
    static void SetInterval(float seconds);

private:
    static constexpr float DefaultInterval = 0.1F;

    void OnWake() override;
    void OnUpdate() override;

    /// The seconds that each has left.
    std::map<std::string, float> _sources;
    Timer _timer{DefaultInterval};
    bool _isOn = false;

    BOOST_DESCRIBE_CLASS(Haptic, (SingletonComponent<Haptic>), (), (), ())
};

} // namespace velmora
