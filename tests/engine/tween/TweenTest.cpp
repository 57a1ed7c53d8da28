/*
 * Checks the easing curves by themselves, then tweens that move, scale and shake an object as the
 * world's time runs. The fixture takes its object from the pool, and callbacks raise a shared
 * counter, so a test can tell both where a tween has got to and whether it reported its end.
 */
#include "engine/core/Time.h"
#include "engine/scene/Pool.h"
#include "engine/tween/Tweens.h"
#include "support/WorldTest.h"

namespace velmora {
namespace {

class TweenTest : public WorldTest {
protected:
    float X() const { return transform.LocalPosition().x; }

    // Members are initialized in this order, and each of the next two uses the one before: the
    // object needs the template, the transform needs the object.
    Asset<Template> source = Compile("{ name: Ball }");
    SceneObject& object = Pool::Spawn(source, nullptr);
    Transform& transform = object.GetTransform();
    int calls = 0;
};

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump) {
    // Flash is the bound, so a curve declared after it would go untested.
    for (int index = 0; index <= static_cast<int>(Ease::Flash); ++index) {
        float last = 0;
        for (int step = 1; step <= 1000; ++step) {
            const float value = Evaluate(static_cast<Ease>(index), static_cast<float>(step) / 1000);
            // The exchange compares each value with the one before, starting from 0. No thousandth
            // of the way may change it by more than 0.05.
            ASSERT_NEAR(value, std::exchange(last, value), 0.05) << "curve " << index << " at " << step;
        }
        EXPECT_EQ(last, 1);
    }
    // This curve overshoots its end before settling, so values above 1 are allowed.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7F), 1);
    // Flash rises to 1 at a third, falls back to 0 at two thirds, and then rises to 1 again.
    EXPECT_NEAR(Evaluate(Ease::Flash, 1.0F / 3), 1, 1e-5);
    EXPECT_NEAR(Evaluate(Ease::Flash, 0.5F), 0.5F, 1e-5);
    EXPECT_NEAR(Evaluate(Ease::Flash, 2.0F / 3), 0, 1e-5);
}

TEST_F(TweenTest, EasesOutByDefaultAndCanIgnoreTheTimeScale) {
    // Stops game time, so only the tween marked unscaled can move. The scale tween beside it has
    // to leave the scale at 1.
    Time::SetScale(0);
    Tweens::LocalMoveX(transform, 1, 1).From(-3).SetUnscaled().OnComplete([this] { ++calls; });
    Tweens::Scale(transform, 0, 1);
    // From takes effect at once, before any frame has run.
    EXPECT_EQ(X(), -3);
    RunFor(0.5);
    // 0 is three quarters of the way from -3 to 1, whereas a linear tween would be at -1 after
    // half its time.
    EXPECT_NEAR(X(), 0, 1e-4);
    RunFor(1);
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(transform.LocalScale(), Vec3(1));
}

TEST_F(TweenTest, ASequenceLoopsRestartsAndCompletes) {
    // One loop lasts 2 seconds: x goes to 1 while the scale changes beside it, the callback runs
    // at 1 second, and x goes on to 3. Without automatic killing the finished sequence can be
    // restarted.
    const Tween sequence = Tweens::NewSequence(object)
                               .Append(Tweens::LocalMoveX(transform, 1, 1).SetEase(Ease::Linear))
                               .Join(Tweens::Scale(transform, 2, 0.5F))
                               .AppendCallback([this] { ++calls; })
                               .Append(Tweens::LocalMoveX(transform, 3, 1).SetEase(Ease::Linear))
                               .SetLoops(2)
                               .SetAutoKill(false);
    RunFor(1.5);
    EXPECT_NEAR(X(), 2, 1e-4);
    // At 2.5 seconds the second loop is half a second old and has begun again from 0. Its callback
    // is still to come.
    RunFor(1);
    EXPECT_NEAR(X(), 0.5, 1e-4);
    EXPECT_EQ(calls, 1);

    // Jumping to the end still runs the callback that was passed over, hence the count of 2.
    sequence.Complete();
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(calls, 2);

    sequence.Restart();
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(transform.LocalScale(), Vec3(1));
    RunFor(0.25);
    sequence.Pause();
    RunFor(1);
    EXPECT_NEAR(X(), 0.25, 1e-4);
}

TEST_F(TweenTest, JumpsShakesAndPunchesEndExactlyWhereTheyShould) {
    Tweens::Jump(transform, {2, 0, 0}, 0.5F, 1, 1);
    Tweens::ShakeRotation(transform, 1, {.strength = {0, 0, 10}, .vibrato = 3});
    Tweens::PunchScale(transform, 1, {});
    // Half the time is the top of the single jump, where y equals its power of 0.5.
    RunFor(0.5);
    EXPECT_NEAR(transform.Position().y, 0.5, 1e-4);
    EXPECT_NE(transform.LocalEulerAngles().z, 0);
    RunFor(0.5);
    // The comparisons are exact, because a leftover from a shake or punch would add up over
    // repeated use.
    EXPECT_EQ(transform.Position(), Vec3(2, 0, 0));
    EXPECT_EQ(transform.LocalEulerAngles(), Vec3(0));
    EXPECT_EQ(transform.LocalScale(), Vec3(1));
}

TEST_F(TweenTest, EndsSilentlyWithItsTarget) {
    // Destroy has to come last, because the earlier endings leave the object usable for the next
    // round.
    const std::function<void()> endings[]{
        [this] { Tweens::Kill(transform); },
        [this] {
            // The pool may hand the same copy straight to a new user, whom the old tween must not
            // go on moving.
            Pool::Despawn(object);
            Pool::Spawn(source, nullptr);
        },
        [this] { object.Destroy(); },
    };
    for (const auto& end : endings) {
        // The ending runs from inside the tween's own update, so the tween loses its target while
        // it is being worked on.
        const Tween tween = Tweens::LocalMoveX(transform, 1, 0.1F).OnUpdate(end).OnComplete([this] { ++calls; });
        RunFor(0.2);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(calls, 0);
    }
}

} // namespace
} // namespace velmora
