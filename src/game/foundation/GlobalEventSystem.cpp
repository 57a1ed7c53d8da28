/*
 * Keeps a list of registrations for each record type, filled by the header's templates with
 * type-erased callbacks. A send walks a copy of the list from the back. The entries are shared
 * between list and copy, so clearing a handler in one shows in the other.
 */
#include "game/foundation/GlobalEventSystem.h"

#include "engine/core/PerRun.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace velmora {
namespace {

struct EventRegister {
    /// Empty once the registration is removed, which a send in progress sees.
    Ref<const Referable> handler;
    // The bytes of the method pointer; empty for a plain function, which therefore goes only when
    // all of its handler's callbacks for the type go.
    std::string methodKey;
    std::function<void(const void*)> callback;
};
using EventRegisters = std::vector<std::shared_ptr<EventRegister>>;

struct RegisteredEvents : std::unordered_map<std::type_index, EventRegisters> {};

void RemoveFrom(EventRegisters& registers, const Referable& handler, const std::string& methodKey) {
    // Erasing alone would not reach the copy that a running send holds, so the handler is cleared
    // first.
    for (const auto& entry : registers)
        if (entry->handler == &handler && (methodKey.empty() || entry->methodKey == methodKey))
            entry->handler = nullptr;
    std::erase_if(registers, [](const auto& entry) { return !entry->handler; });
}

} // namespace

void GlobalEventSystem::UnsubscribeAll(const Referable& handler) {
    for (auto& [type, registers] : PerRun<RegisteredEvents>()) RemoveFrom(registers, handler, {});
}

void GlobalEventSystem::Add(std::type_index type, const Referable& handler, std::string methodKey,
                            ErasedCallback callback) {
    PerRun<RegisteredEvents>()[type].push_back(
        std::make_shared<EventRegister>(EventRegister{handler, std::move(methodKey), std::move(callback)}));
}

void GlobalEventSystem::Remove(std::type_index type, const Referable& handler, const std::string& methodKey) {
    RemoveFrom(PerRun<RegisteredEvents>()[type], handler, methodKey);
}

void GlobalEventSystem::Dispatch(std::type_index type, const void* message) {
    // The copy lets callbacks subscribe and unsubscribe without invalidating this loop.
    const EventRegisters registers = PerRun<RegisteredEvents>()[type];
    for (auto entry = registers.rbegin(); entry != registers.rend(); ++entry)
        if ((*entry)->handler) (*entry)->callback(message);
}

} // namespace velmora
