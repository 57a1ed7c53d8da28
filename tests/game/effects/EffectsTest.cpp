/*
 * Tests effects that are reused or that change an object for a while, and checks that nothing of
 * one use leaks into the next. The particle tests go through ParticleManager, which hands out a
 * Particle that ends by its timer, by DespawnParticle or by itself; the others place a component
 * in a scene and let time run. The last test also draws the effects for a screenshot.
 */
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/TrailRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/effects/MaterialEffect.h"
#include "game/effects/ParticleManager.h"
#include "support/WorldTest.h"

namespace velmora {
namespace {

using EffectsTest = WorldTest;
using EffectsPicture = WorldTest;

TEST_F(EffectsTest, ATimedEffectGoesOnceAndItsTimerNeverHitsItsNextUse) {
    ParticleManager& manager = *ParticleManager::Instance();
    const Ref<Particle> first = manager.ShowParticle("SleepingZzZ", {1, 2, 0}, 1);
    RunFor(0.5);
    manager.DespawnParticle(first);
    manager.DespawnParticle(first);

    const Ref<Particle> second = manager.ShowParticle("SleepingZzZ", {3, 4, 0}, 2);
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->GetTransform().Position(), Vec3(3, 4, 0));
    // The first use's timer had 0.5 seconds left and would have struck here. The second must last
    // its own 2 seconds, so it shows at 1.9 and is gone at 2.1.
    RunFor(1.9);
    EXPECT_TRUE(second->Object().IsActive());
    RunFor(0.2);
    EXPECT_FALSE(second->Object().IsActive());
    EXPECT_THROW(manager.ShowParticle("Missing", Vec3(0)), std::runtime_error);
}

TEST_F(EffectsTest, TheSpawnEffectBringsBackAllThatItHid) {
    SceneObject& room = Place(R"(
        MaterialEffect: {effectIgnoringObjects: [Sign]}
        children:
          - {each: [Bed, BedShadow, Sign, Blanket], name: $item, SpriteRenderer: {color: [1, 1, 1, 0.5]}}
          - {name: Spare, active: false, SpriteRenderer: {color: [1, 1, 1, 0.5]}}
    )");
    const auto sprite = [&](const char* name) { return room.Find(name)->GetComponent<SpriteRenderer>(); };
    const auto alphas = [&] {
        return std::vector{sprite("Bed")->Alpha(), sprite("BedShadow")->Alpha(), sprite("Sign")->Alpha(),
                           sprite("Blanket")->Alpha(), sprite("Spare")->Alpha()};
    };
    MaterialEffect& effect = *room.GetComponent<MaterialEffect>();
    effect.ReadySpawnEffect();
    // Sign is on the ignore list and Spare is inactive, so both keep their 0.5.
    EXPECT_THAT(alphas(), testing::ElementsAre(0, 0, 0.5F, 0, 0.5F));

    // Switched off after it was hidden, Blanket must still get its alpha back: the restore covers
    // what was hidden, not just what is active now.
    room.Find("Blanket")->SetActive(false);
    effect.PlaySpawnEffect(&room.GetTransform(), 0.8F);
    EXPECT_EQ(room.GetTransform().LocalScale(), Vec3(0.8F));
    RunFor(0.3);
    EXPECT_GT(sprite("Bed")->HitBlend(), 0);
    RunFor(0.6);
    // The effect ends at fixed values, not at the 0.5 from before: 1 for a part and 0.29 for
    // BedShadow.
    EXPECT_THAT(alphas(), testing::ElementsAre(1, 0.29F, 0.5F, 1, 0.5F));
    EXPECT_EQ(sprite("Bed")->HitBlend(), 0);
    EXPECT_EQ(room.GetTransform().LocalScale(), Vec3(1));
}

TEST_F(EffectsTest, AReusedTrailDrawsNoStreakFromItsOldPlace) {
    SceneObject& comet = Place("{TrailRenderer: {time: 5}, TrailRendererCleaner: }");
    for (int frame = 0; frame < 10; ++frame, Step()) comet.GetTransform().SetPosition(Vec2(frame, 0));
    const TrailRenderer& trail = *comet.GetComponent<TrailRenderer>();
    EXPECT_GT(trail.Bounds()->Width(), 5);

    comet.SetActive(false);
    comet.SetActive(true);
    comet.GetTransform().SetPosition(Vec2(50, 0));
    Step(3);
    EXPECT_TRUE(trail.IsEnabled());
    // The ten points reached x = 9; one left there would make this about 41 wide.
    EXPECT_LT(trail.Bounds()->Width(), 0.2F);
}

TEST_F(EffectsPicture, EveryEffectShowsAndEndsByItself) {
    const std::pair<const char*, float> effects[] = {
        {"DustDirtyPoofSoft", 0.6F},
        {"HappinessEmotion", 1},
        {"HitBill", 0.5F},
        {"JumpPoof", 1},
        {"MoneySpread", 1},
        {"SleepingZzZ", 1},
        {"SmallPoof", 1},
        {"SmallStarBurst", 0.65F},
        {"Stars03", 1},
        {"SmokeExplosionWhite", 0.4F},
        {"WaterSplashTinyTrsp", 1},
    };
    GetWorld().SetScreenSize({2400, 1100});
    Place(R"({position: [8.5, -2.3], Camera: {size: 4.3, background: "#B98F68"}})");

    std::vector<Ref<Particle>> shown;
    float y = 0;
    for (const double pause : {0.35, 0.2, 0.15, 0.1}) {
        for (float x = 0; const auto& [name, scale] : effects) {
            shown.push_back(ParticleManager::Instance()->ShowParticle(name, {std::exchange(x, x + 1.7F), y, 0}));
            shown.back()->GetTransform().SetLocalScale(scale);
        }
        y -= 1.9F;
        // Rows differ in age at the screenshot: the first has run 0.35 + 0.2 + 0.15 + 0.1 = 0.8
        // seconds, the last 0.1.
        RunFor(pause);
    }
    Screenshot("Particles");

    RunFor(3);
    // Shown without a duration, SleepingZzZ is still going here; the others must have ended.
    for (const auto& effect : shown) EXPECT_EQ(effect->Object().IsActive(), effect->Object().Name() == "SleepingZzZ");
}

} // namespace
} // namespace velmora
