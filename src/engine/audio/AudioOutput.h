#pragma once

#include "engine/core/Math.h"
#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

class AudioClip;

/// One playing of a clip. It lives until its output needs the place and it has ended.
class Voice : public Referable {
public:
    struct Settings {
        float gain = 1;
        float pitch = 1;
        /// From the listener, in world units. What is far off screen is not heard.
        Vec2 offset{0};
        bool isLooping = false;
        /// Dull, and with an echo, as if from the next room.
        bool isMuffled = false;
    };

    /// OpenAL's names for what muffles a voice.
    struct Muffler {
        unsigned filter = 0;
        unsigned reverbSlot = 0;
    };

    Voice(unsigned buffer, Muffler muffler, const Settings& settings);
    Voice(const Voice&) = delete;
    ~Voice() override;

    void Apply(const Settings& settings);
    bool IsPlaying() const;
    void Stop();

private:
    unsigned _source = 0;
    Muffler _muffler;
};

/// The sound device. Until one is opened the game runs in silence and no samples are read.
class AudioOutput {
public:
    static constexpr std::size_t MaxVoices = 48;

    AudioOutput() = default;
    AudioOutput(const AudioOutput&) = delete;
    ~AudioOutput();

    static AudioOutput& Current() { return PerRun<AudioOutput>(); }

    /// Stays silent when the machine has no device.
    void OpenDefaultDevice();

    /// Opens a device that plays only into `Render`.
    void OpenLoopback(int sampleRate);

    /// The loopback device's next frames, as (left, right).
    std::vector<Vec2> Render(int frameCount);

    bool IsOpen() const { return _isOpen; }

    /// Empty when there is no device or every voice is busy.
    Ref<Voice> Play(const AudioClip& clip, const Voice::Settings& settings);

private:
    void SetUp();
    unsigned BufferOf(const AudioClip& clip);

    bool _isOpen = false;
    Voice::Muffler _muffler;
    std::map<std::string, unsigned> _buffersByFile;
    std::vector<std::unique_ptr<Voice>> _voices;
};

} // namespace velmora
