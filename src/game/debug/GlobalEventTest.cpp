/*
 * Logs the text of each test message that arrives while the component is enabled, and can send
 * such a message itself.
 */
#include "game/debug/GlobalEventTest.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/foundation/GlobalEventSystem.h"

namespace velmora {

VELMORA_COMPONENT(GlobalEventTest);

void GlobalEventTest::SendTest() {
    GlobalEventSystem::SendMessage(TestGlobalMessage{"Wow~!"});
}

void GlobalEventTest::OnEnable() {
    GlobalEventSystem::Subscribe<TestGlobalMessage>(
        *this, [](const TestGlobalMessage& message) { Log::Info("{}", message.context); });
}

void GlobalEventTest::OnDisable() {
    // Undoes the subscription, so each enabling subscribes afresh.
    GlobalEventSystem::Unsubscribe<TestGlobalMessage>(*this);
}

} // namespace velmora
