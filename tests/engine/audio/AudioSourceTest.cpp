/*
 * Plays a generated tone through a mixer, a reverb filter and a listener, and judges the result by
 * measuring the rendered samples. A test opens the loopback device, sets up the source, and calls
 * Listen, which steps the world before rendering so that changed settings reach the output.
 * Frequency and peak are then compared with the expected values or with an earlier measurement.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioReverbFilter.h"
#include "engine/core/Files.h"
#include "support/WorldTest.h"

namespace velmora {
namespace {

constexpr int Rate = 32000;

/// Listens to a looping tone of 1000 Hz through the loopback device.
class AudioSourceTest : public WorldTest {
protected:
    struct Heard {
        int frequency = 0;
        Vec2 peak{0};
    };

    AudioSourceTest() {
        std::vector<std::int16_t> samples(Rate);
        // One period takes 32 samples, so 32000 samples a second give 1000 Hz, and the second
        // holds whole periods and loops without a jump.
        for (int i = 0; i < Rate; ++i) samples[i] = std::int16_t(12000 * std::sin(2 * Pi * float(i % 32) / 32));
        const auto header = WaveHeader::For(1, Rate, 2 * Rate);
        Files::Write(TempFolder() / "tone.wav",
                     std::string(reinterpret_cast<const char*>(&header), sizeof header) +
                         std::string(reinterpret_cast<const char*>(samples.data()), 2 * Rate));
        tone = std::make_shared<AudioClip>(TempFolder() / "tone.wav");
        Place("AudioListener:");
    }

    Heard Listen() {
        Step();
        // This half second is thrown away, so that the measurement does not include the change
        // from the previous settings.
        AudioOutput::Current().Render(Rate / 2);
        const auto frames = AudioOutput::Current().Render(Rate);
        Heard heard;
        for (int i = 1; i < Rate; ++i) {
            // Counts upward crossings of zero on the left channel; over exactly one second the
            // count is the frequency in Hz.
            heard.frequency += frames[i - 1].x < 0 && frames[i].x >= 0;
            heard.peak = glm::max(heard.peak, frames[i]);
        }
        return heard;
    }

    Asset<AudioClip> tone;
    SceneObject& speaker =
        Place("{AudioMixer: , AudioReverbFilter: {enabled: false}, AudioSource: {mixer: ., isLooping: true}}");
    AudioSource& source = *speaker.GetComponent<AudioSource>();
};

TEST_F(AudioSourceTest, PlaysAtThePitchAndVolumeAskedFor) {
    AudioOutput::Current().OpenLoopback(Rate);
    source.Play(tone);
    const Heard plain = Listen();
    EXPECT_NEAR(plain.frequency, 1000, 1);
    EXPECT_GT(plain.peak.x, 0.1);

    source.SetPitch(1.5F);
    source.Play(tone, 0.5F);
    speaker.GetComponent<AudioMixer>()->SetVolume(-6.0206F);
    const Heard changed = Listen();
    EXPECT_NEAR(changed.frequency, 1500, 1);
    // -6.0206 dB is a factor of 0.5, which with the play volume of 0.5 leaves 0.25 of the first
    // peak.
    EXPECT_NEAR(changed.peak.x / plain.peak.x, 0.25, 0.01);

    speaker.GetComponent<AudioReverbFilter>()->SetEnabled(true);
    EXPECT_LT(Listen().peak.x, 0.9 * changed.peak.x);

    speaker.SetActive(false);
    // This first pass lets the reverb's tail ring out before silence is measured.
    Listen();
    EXPECT_NEAR(Listen().peak.x, 0, 1e-3);
}

TEST_F(AudioSourceTest, ASpatialSoundComesFromItsSideAndFadesOffScreen) {
    AudioOutput::Current().OpenLoopback(Rate);
    source.SetSpatial(true);
    source.Play(tone);
    speaker.GetTransform().SetPosition(Vec2(3, 0));
    const Heard near = Listen();
    EXPECT_GT(near.peak.y, 1.2 * near.peak.x);

    speaker.GetTransform().SetPosition(Vec2(0, 20));
    EXPECT_NEAR(Listen().peak.x, 0, 1e-3);
}

TEST_F(AudioSourceTest, WithoutADeviceNoSamplesAreRead) {
    std::filesystem::remove(tone->File());
    source.Play(tone);
    Step();
    EXPECT_FLOAT_EQ(source.Clip()->Length(), 1);
}

} // namespace
} // namespace velmora
