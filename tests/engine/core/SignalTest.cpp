/*
 * Checks that references and signal connections end with the object they point to, and that a
 * signal survives changes made by its own handlers during Emit. Listener adds up the amounts it
 * hears, so a doubled or missed call shows in the sum.
 */
#include "engine/core/Signal.h"

#include "support/Test.h"

namespace velmora {
namespace {

struct Listener : Referable {
    int heard = 0;
    void Hear(int amount) { heard += amount; }
};

TEST(Ref, EmptiesWithItsTargetAndThrowsWhenFollowed) {
    auto owner = std::make_unique<Listener>();
    const Ref<Listener> ref = *owner;
    const Ref<Referable> base = ref;
    EXPECT_EQ(base.As<Listener>(), ref);

    owner.reset();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(base);
    EXPECT_THROW(ref->Hear(1), std::logic_error);
}

TEST(Signal, AMethodIsConnectedOnceAndGoesWithItsOwner) {
    Signal<int> signal;
    auto listener = std::make_unique<Listener>();
    signal.Connect(*listener, &Listener::Hear);
    signal.Connect(*listener, &Listener::Hear);
    signal.Emit(2);
    EXPECT_EQ(listener->heard, 2);

    listener.reset();
    signal.Emit(2);
    EXPECT_FALSE(signal.HasHandlers());
}

TEST(Signal, AHandlerMayDisconnectOthersConnectNewOnesAndDestroyTheSignal) {
    auto signal = std::make_unique<Signal<int>>();
    Listener first, removed, added;
    signal->Connect(first, [&](int amount) {
        // The return is needed: after the reset the pointer is null, and the lines below would
        // follow it.
        if (amount == 0) return signal.reset();
        signal->Disconnect(removed);
        signal->Connect(added, &Listener::Hear);
    });
    signal->Connect(removed, &Listener::Hear);

    // Removed is cut off before its turn, and added, connected during this Emit, has to wait for
    // the next one.
    signal->Emit(1);
    EXPECT_EQ(removed.heard, 0);
    EXPECT_EQ(added.heard, 0);
    signal->Emit(0);
    EXPECT_FALSE(signal);
}

} // namespace
} // namespace velmora
