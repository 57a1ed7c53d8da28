/*
 * Samples parsed curves at set times, then drives one state machine through a controller of five
 * states on two layers. They all animate the single track "Arm.y", so the one float that Evaluate
 * fills in shows which state won or how far a blend has come. Parameters are set first and take
 * effect in the next Advance, which Play calls before it reads the value.
 */
#include "engine/animation/StateMachine.h"

#include "support/Test.h"

namespace velmora {
namespace {

TEST(Curve, PassesThroughItsKeys) {
    const struct {
        const char* keys;
        float time, value;
    } cases[] = {
        {"3", 0.7F, 3},
        {"0 4 0", 0.5F, 4},
        {"0 4 0", 0.25F, 2},
        {"0 4 1", 7, 1},
        {"linear 0 2@0.2 4 0", 0.6F, 4},
        {"linear 1@0.5 3", 0.1F, 1},
        {"step 5 6", 0.49F, 5},
        {"step 5 6", 0.5F, 6},
    };
    for (const auto& c : cases) EXPECT_NEAR(Curve::Parse(c.keys).Evaluate(c.time), c.value, 1e-4F) << c.keys;
    // The keys 0.98 and 1 lie close together after a steep rise, where a smooth curve could swing
    // above its highest key.
    for (float t = 0; t < 1; t += 0.01F) EXPECT_LE(Curve::Parse("0 0.98@0.1 1@0.9 0").Evaluate(t), 1.0001F);
    for (const char* wrong : {"", "1 x", "0@0.8 1@0.2", "0 1@2", "1@", "nan"})
        EXPECT_THROW(Curve::Parse(wrong), std::runtime_error) << wrong;
}

class StateMachineTest : public Test {
protected:
    float Play(float seconds) {
        machine.Advance(seconds);
        return machine.Evaluate(std::array{0.0F})[0];
    }
    std::string_view Playing() { return machine.CurrentState(0).name; }

    AnimatorController controller{{
        {.name = "Tip", .trigger = "Tip", .length = 1, .fade = 0, .tracks = {{"Arm.y", "9"}}},
        {.name = "Wave", .trigger = "Wave", .hold = true, .fade = 0, .tracks = {{"Arm.y", "7"}}},
        {.name = "Run", .when = "IsRunning !IsTired", .fade = 0.2F, .tracks = {{"Arm.y", "4"}}},
        {.name = "Idle", .length = 2, .speed = "Pace", .fade = 0, .tracks = {{"Arm.y", "linear 0 1"}}},
        {.name = "Carry", .layer = 1, .when = "IsCarrying", .fade = 0, .tracks = {{"Arm.y", "-1"}}},
    }};
    StateMachine machine{controller};
};

TEST_F(StateMachineTest, PlaysTheFirstStateThatAppliesAndBlendsIntoIt) {
    machine.SetFloat("Pace", 2);
    EXPECT_FLOAT_EQ(Play(1.5F), 0.5F);
    EXPECT_FLOAT_EQ(machine.CurrentState(0).normalizedTime, 1.5F);
    EXPECT_FLOAT_EQ(machine.CurrentState(0).length, 1);

    machine.SetBool("IsRunning", true);
    // Halfway through the fade of 0.2 seconds: half of Idle's last value 0.5 plus half of Run's 4
    // is 2.25.
    EXPECT_FLOAT_EQ(Play(0.1F), 2.25F);
    EXPECT_FLOAT_EQ(Play(0.2F), 4);
    machine.SetBool("IsCarrying", true);
    EXPECT_FLOAT_EQ(Play(0.1F), -1);
    machine.SetBool("IsTired", true);
    Play(0.1F);
    EXPECT_EQ(Playing(), "Idle");
}

TEST_F(StateMachineTest, ATriggeredStatePlaysToItsEndUnlessAMoreUrgentOneComes) {
    machine.SetBool("Tip", true);
    Play(0.5F);
    machine.SetBool("Wave", true);
    machine.SetBool("IsRunning", true);
    Play(0.6F);
    // Tip has run 1.1 seconds of its length of 1, yet it gives way in the next Advance.
    EXPECT_EQ(Playing(), "Tip");
    Play(0.1F);
    // Wave is listed before Run, so Run shows that the trigger set during Tip was not kept.
    EXPECT_EQ(Playing(), "Run");

    machine.SetBool("Wave", true);
    Play(5);
    Play(5);
    EXPECT_EQ(Playing(), "Wave");
    machine.SetBool("Tip", true);
    EXPECT_FLOAT_EQ(Play(0.1F), 9);
}

} // namespace
} // namespace velmora
