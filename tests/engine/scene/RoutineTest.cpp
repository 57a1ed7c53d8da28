/*
 * Checks when routines go on, how they end and what an error in one does to the others. Each test
 * starts routines on a pooled Probe, steps the world by frames and compares the notes they left in
 * `steps`. Act and Nest make a child and a parent, so that ending one can be seen to end both.
 */
#include "Probe.h"
#include "engine/core/Time.h"
#include "engine/scene/Pool.h"
#include "support/WorldTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RoutineTest : public WorldTest {
protected:
    /// Acts after a frame, then proves that its own frame is still whole.
    Routine Act(std::function<void()> action) {
        // A hundred characters are too long to be kept inside the string object, so reading them
        // after the action touches memory that is freed along with the frame.
        const std::string local(100, 'x');
        co_await NextFrame();
        action();
        steps.push_back(local.substr(0, 1));
        co_await WaitUntil([] { return true; });
        steps.emplace_back("child went on");
    }

    // Taken by value, the child lives in the parent's frame and is destroyed with it.
    Routine Nest(Routine child) {
        co_await child;
        steps.emplace_back("parent went on");
    }

    template <class Awaitable>
    Routine NoteAfter(Awaitable wait, std::string step) {
        co_await wait;
        steps.push_back(step);
    }

    Probe& NewOwner() { return *Pool::Spawn(Compile("{ Probe: }"), nullptr).GetComponent<Probe>(); }

    std::vector<std::string> steps;
};

TEST_F(RoutineTest, WaitsTakeTheirOwnKindOfTime) {
    Probe& owner = NewOwner();
    Time::SetScale(0.5F);
    const RoutineHandle scaled = owner.StartRoutine(NoteAfter(WaitForSeconds(0.5F), "scaled"));
    owner.StartRoutine(NoteAfter(scaled, "handle"));
    owner.StartRoutine(NoteAfter(WaitForSecondsRealtime(0.5F), "real"));
    owner.StartRoutine(NoteAfter(WaitUntil([] { return true; }), "at once"));
    // A frame is a sixtieth of a second, so 0.5 real seconds take 30 frames, and 0.5 scaled ones
    // take 60 at half speed.
    Step(29);
    EXPECT_THAT(steps, ElementsAre("at once"));
    Step();
    EXPECT_THAT(steps, ElementsAre("at once", "real"));
    Step(30);
    EXPECT_THAT(steps, ElementsAre("at once", "real", "scaled", "handle"));
}

TEST_F(RoutineTest, ARoutineThatIsEndedFromWithinRunsToItsNextWaitAndNoFurther) {
    const std::function<void(Probe&, RoutineHandle)> endings[]{
        [](Probe&, RoutineHandle parent) { parent.Stop(); },
        [](Probe& owner, RoutineHandle) { owner.StopAllRoutines(); },
        [](Probe& owner, RoutineHandle) { owner.Object().SetActive(false); },
        [](Probe& owner, RoutineHandle) { Pool::Despawn(owner.Object()); },
        [](Probe& owner, RoutineHandle) { owner.Object().Destroy(); },
    };
    for (const auto& end : endings) {
        steps.clear();
        Probe& owner = NewOwner();
        RoutineHandle handle;
        // Act waits a frame before it acts, so `handle` has been assigned by the time the ending
        // reads it.
        handle = owner.StartRoutine(Nest(Act([&] { end(owner, handle); })));
        Step(3);
        EXPECT_THAT(steps, ElementsAre("x"));
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(RoutineTest, AnExceptionEndsThatRoutineAlone) {
    Probe& owner = NewOwner();
    const RoutineHandle failing = owner.StartRoutine(Nest(Act([] { throw std::runtime_error("spilt milk"); })));
    owner.StartRoutine(NoteAfter(failing, "other"));
    Step(2);
    // The throw skips Act's own note and the parent's, yet the routine waiting on the failed
    // handle still goes on.
    EXPECT_THAT(steps, ElementsAre("other"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("spilt milk (in a routine of Probe)")));
}

} // namespace
} // namespace velmora
