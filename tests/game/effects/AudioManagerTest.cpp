/*
 * Tests music, effects and the pitch of repeated sounds; the manager tests read the AudioSource
 * components under AudioManager, where the music's source stays and each effect adds one until it
 * ends.
 */
#include "game/effects/AudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "game/save/UserData.h"
#include "support/WorldTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class AudioManagerTest : public WorldTest {
protected:
    /// The music's comes first.
    static std::vector<Ref<AudioSource>> Sources() {
        return AudioManager::Instance()->GetComponentsInChildren<AudioSource>();
    }
};

TEST_F(AudioManagerTest, MusicThatIsSwitchedOffStaysSilentThroughAFade) {
    UserData::GetFromMain<UserSettingData>().SetBgmOn(false);
    AudioManager::PlayBgm("Stage_001");
    AudioManager::FadeBgm(1, "Stage_002");
    RunFor(2);
    EXPECT_EQ(Sources()[0]->Clip()->File().stem(), "Stage_002");
    EXPECT_EQ(AudioManager::Instance()->MixerOf(AudioType::Bgm).Gain(), 0);

    AudioManager::SetVolume(AudioType::SfxUI, 0.5F);
    // Half the volume in decibels: 20 * log10(0.5) = -6.0206.
    EXPECT_NEAR(AudioManager::Instance()->MixerOf(AudioType::SfxUI).Volume(), -6.0206, 1e-3);
    EXPECT_EQ(AudioManager::Instance()->MixerOf(AudioType::SfxDefault).Gain(), 1);
}

TEST_F(AudioManagerTest, AnEffectOutlivesItsParentAndThenGoesBackToThePool) {
    SceneObject& bed = Place("position: [2, 3]");
    AudioManager::PlaySfx("Purr", &bed.GetTransform());
    AudioManager::PlaySfx("Success", &bed.GetTransform(), AudioType::SfxUI);
    bed.Destroy();
    Step();
    // The music's source and two effects. Destroying the bed must not take its effects along: the
    // purr keeps the bed's last place.
    ASSERT_EQ(Sources().size(), 3);
    EXPECT_EQ(Sources()[1]->GetTransform().Position2D(), Vec2(2, 3));
    EXPECT_TRUE(Sources()[1]->IsSpatial());
    EXPECT_FALSE(Sources()[2]->IsSpatial());

    RunFor(3);
    EXPECT_EQ(Sources().size(), 1);

    AudioManager::PlaySfx("Bark");
    EXPECT_THAT(TakeErrors(), ElementsAre("Audio Bark은 목록에 없습니다", "Bark is not in audio dictionary"));
}

TEST_F(AudioManagerTest, QuickRepeatsRiseInPitch) {
    const ContinuousSoundMultiplierSetting setting;
    ContinuousSoundMultiplierSetting::Run run;
    DateTime now(2025, 1, 1);
    const auto after = [&](double seconds) { return setting.Trigger(run, now = now.AddSeconds(seconds)); };

    // From the second sound on, the values follow 2 * ln(n - 1) held between 1 and 4: the third
    // gives 2 * ln 2 = 1.3863, the ninth 4.16, cut to 4.
    for (const float pitch : {1.0F, 1.0F, 1.3863F, 2.1972F, 2.7726F, 3.2189F, 3.5835F, 3.8918F, 4.0F, 4.0F})
        EXPECT_THAT(after(0.1), testing::Optional(FloatNear(pitch, 1e-3F)));
    EXPECT_EQ(after(1), 1);
    // A call too soon after the last one gives no pitch. The third comes 0.12 seconds after the
    // last accepted one, yet is refused, though 0.1 sufficed above: a refused call restarts the
    // wait.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(after(0.04), std::nullopt);
}

} // namespace
} // namespace velmora
