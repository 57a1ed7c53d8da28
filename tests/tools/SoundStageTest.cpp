/*
 * Builds tiny recipes in a temporary folder through ContentBuilder and checks the resulting wave
 * or the reported errors, then checks the hotels' tunes in the real assets folder. The samples are
 * compared as raw 16-bit numbers, so pitch, loudness and the loop's seam are measured and not
 * listened to.
 */
#include "content_build/sound/SoundStage.h"

#include "content_build/ContentBuilder.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Files.h"
#include "support/Test.h"

#include <cstring>

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::int16_t> SamplesOf(const AudioClip& clip) {
    const std::string bytes = clip.ReadSamples();
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), bytes.size());
    return samples;
}

class SoundStage : public Test {
protected:
    // Returns the build's errors, so an empty list means success. A test may call it repeatedly:
    // the new recipe text changes the input hash, which makes the job due again.
    std::vector<std::string> Build(const std::string& recipes) {
        Files::Write(TempFolder() / "content/sound/instruments.yaml", "sine: {partials: [[1, 1, 0]], release: 0.01}");
        Files::Write(TempFolder() / "content/sound/test.yaml", recipes);
        ContentBuilder builder(TempFolder() / "content", TempFolder() / "assets");
        AddSoundJobs(builder);
        return builder.Run().errors;
    }
};

TEST_F(SoundStage, ANoteHasItsPitchLengthAndPeak) {
    ASSERT_THAT(Build("Beep: {peak: 0.25, tracks: [{instrument: sine, notes: 'Bb4:1'}]}"), ElementsAre());
    const AudioClip clip(TempFolder() / "assets/sound/Beep.wav");
    const auto samples = SamplesOf(clip);

    // Each rise through zero is one cycle, and the first second of Bb4 holds about 466 of them.
    // The length is one second of note plus the 0.01 release, and the peak is a quarter of 32767,
    // about 8191.
    int cycles = 0;
    for (int i = 1; i < clip.SampleRate(); ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_NEAR(cycles, 466, 1);
    EXPECT_NEAR(clip.Length(), 1.01, 0.002);
    EXPECT_NEAR(std::ranges::max(samples), INT16_MAX / 4, 8);
}

TEST_F(SoundStage, AFaultIsReportedWithItsLine) {
    const std::pair<std::string, std::string> faults[] = {
        {"{instrument: tuba, notes: C4}", "no instrument"},
        {"{instrument: sine, notes: H4}", "not a pitch"},
        {"{instrument: sine, notes: 'C4:0'}", "not a positive number"},
        {"{instrument: sine, notes: 'C4:3 | C4:5'}", "bar 1"},
        {"{instrument: sine, notes: 'C4:3'}", "does not fill"},
        {"{instrument: sine, notes: '4'}", "has no note 4"},
        {"{instrument: sine, notes: C4, gian: 1}", "unknown field"},
    };
    // The track stands on the fourth line of the recipe, hence test.yaml:4, and ElementsAre allows
    // exactly one error per faulty track.
    for (const auto& [track, message] : faults)
        EXPECT_THAT(Build("Tune:\n  voicings: {C: C4 E4 G4}\n  chords: 'C:8'\n  tracks: [" + track + "]"),
                    ElementsAre(AllOf(HasSubstr("test.yaml:4:"), HasSubstr(message))));
}

TEST_F(SoundStage, EachHotelsTuneIsLongAndLoopsWithoutAClick) {
    for (const char* name : {"Stage_001.wav", "Stage_002.wav", "Stage_003.wav", "Stage_004.wav"}) {
        const AudioClip clip(AssetsFolder() / "sound" / name);
        const auto samples = SamplesOf(clip);
        EXPECT_GE(clip.Length(), 30) << name;

        // A click is a bend in the wave that is sharper than those around it.
        const auto bendAt = [&](int frame) {
            // Samples of two channels alternate, so a frame starts at twice its number. Adding the
            // size before the remainder wraps frames before the start round to the end: frame -1
            // is the last one.
            const auto left = [&](int offset) {
                return samples[(samples.size() + 2 * (frame + offset)) % samples.size()];
            };
            return std::abs(left(-1) - 2 * left(0) + left(1));
        };
        int sharpestNearby = 0;
        for (int frame = 2; frame < 200; ++frame)
            sharpestNearby = std::max({sharpestNearby, bendAt(frame), bendAt(-frame)});
        // Only the bends at frames -1 and 0 use samples from both sides of the seam; the loop
        // above starts at 2 and -2, so it measures the tune alone.
        EXPECT_LE(std::max(bendAt(-1), bendAt(0)), sharpestNearby) << name;
    }
}

} // namespace
} // namespace velmora
