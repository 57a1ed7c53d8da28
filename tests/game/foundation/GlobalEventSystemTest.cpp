/*
 * Checks in which order the event bus calls its handlers and what it does when they change or
 * throw during a send. Handlers append marks to one shared string; Send publishes an event, hands
 * that string over and empties it, so an expectation sees just the calls since the previous Send.
 */
#include "game/foundation/GlobalEvents.h"
#include "support/Test.h"

namespace velmora {
namespace {

using Bus = GlobalEventSystem;

class GlobalEventSystemTest : public Test, public Referable {
public:
    void Short() { calls += "s"; }
    void Long(const EventStageUnlocked& event) { calls += event.StageId; }

protected:
    void Listen(
        const Referable& handler, std::string mark, std::function<void()> then = [] {}) {
        Bus::Subscribe<EventStageUnlocked>(handler, [=, this] {
            calls += mark;
            then();
        });
    }

    std::string Send() {
        Bus::SendMessage(EventStageUnlocked{"L"});
        return std::exchange(calls, {});
    }

    std::string calls;
    Referable a, b, c;
};

TEST_F(GlobalEventSystemTest, CallsNewestFirstAndUnsubscribesByMethodTypeOrHandler) {
    Bus::Subscribe<EventStageUnlocked>(*this, &GlobalEventSystemTest::Short);
    Bus::Subscribe<EventStageUnlocked>(*this, &GlobalEventSystemTest::Long);
    Bus::Subscribe<EventStageUnlocked>(*this, &GlobalEventSystemTest::Long);
    Bus::Subscribe<EventRoomServiceCanceled>(*this, &GlobalEventSystemTest::Short);
    Listen(a, "a");
    // The method subscribed twice is called twice, and the subscription to the other event stays
    // silent.
    EXPECT_EQ(Send(), "aLLs");

    Bus::Unsubscribe<EventStageUnlocked>(*this, &GlobalEventSystemTest::Long);
    EXPECT_EQ(Send(), "as");

    Bus::Unsubscribe<EventStageUnlocked>(*this);
    // This adds its "s" before Send adds the "a".
    Bus::SendMessage(EventRoomServiceCanceled{});
    EXPECT_EQ(Send(), "sa");

    Bus::UnsubscribeAll(*this);
    Bus::SendMessage(EventRoomServiceCanceled{});
    EXPECT_EQ(Send(), "a");
}

TEST_F(GlobalEventSystemTest, ChangesDuringASendCallNothingRemovedNewOrTwice) {
    auto doomed = std::make_unique<Referable>();
    Listen(a, "a");
    Listen(*doomed, "d");
    Listen(b, "b");
    // Being newest, c runs first and removes itself, b and doomed; b's new handler "n" has to wait
    // for the next send.
    Listen(c, "c", [&] {
        Bus::Unsubscribe<EventStageUnlocked>(c);
        Bus::UnsubscribeAll(b);
        doomed.reset();
        Listen(b, "n");
    });
    EXPECT_EQ(Send(), "ca");
    EXPECT_EQ(Send(), "na");
}

TEST_F(GlobalEventSystemTest, AnExceptionEndsTheSend) {
    Listen(a, "a");
    Listen(b, "b", [] { throw std::runtime_error("fault"); });
    EXPECT_THROW(Send(), std::runtime_error);
    // The throw skips the exchange in Send, so the mark is still here.
    EXPECT_EQ(calls, "b");
}

} // namespace
} // namespace velmora
