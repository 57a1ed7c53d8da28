#pragma once

#include "engine/core/Ref.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace velmora {

/// An event with any number of handlers, called oldest first. A connection names its owner and goes when the owner
/// goes. A handler added during a call waits for the next one; a handler removed during a call is not called.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { Clear(); }

    void Connect(const Referable& owner, std::function<void(Args...)> handler) { Add(owner, {}, std::move(handler)); }

    /// Connects a method, once however often this is called. The method may leave out all of the arguments.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Connect(Owner& owner, Method method) {
        Disconnect(owner, method);
        Add(owner, KeyOf(method), [&owner, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, Owner&, Args...>)
                (owner.*method)(args...);
            else
                (owner.*method)();
        });
    }

    /// Removes every handler of the owner.
    void Disconnect(const Referable& owner) {
        RemoveIf([&](const Slot& slot) { return slot.owner == &owner; });
    }

    template <class Method>
    void Disconnect(const Referable& owner, Method method) {
        RemoveIf([&](const Slot& slot) { return slot.owner == &owner && slot.method == KeyOf(method); });
    }

    void Clear() {
        RemoveIf([](const Slot&) { return true; });
    }

    bool HasHandlers() const {
        return std::ranges::any_of(_slots, [](const auto& slot) { return static_cast<bool>(slot->owner); });
    }

    /// A handler's exception reaches the caller.
    void Emit(Args... args) const {
        // The copies keep the handlers alive even when one of them destroys this signal.
        if (_slots.size() == 1) return Call(std::shared_ptr(_slots.front()), args...);
        for (const auto& slot : std::vector(_slots)) Call(slot, args...);
    }

private:
    using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;

    struct Slot {
        Ref<const Referable> owner;
        MethodKey method;
        std::function<void(Args...)> handler;
    };

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof(Method) <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(Method));
        return key;
    }

    static void Call(const std::shared_ptr<Slot>& slot, Args&... args) {
        if (slot->owner) slot->handler(args...);
    }

    void Add(const Referable& owner, MethodKey method, std::function<void(Args...)> handler) {
        RemoveIf([](const Slot& slot) { return !slot.owner; });
        _slots.push_back(std::make_shared<Slot>(Slot{owner, method, std::move(handler)}));
    }

    void RemoveIf(const auto& isUnwanted) {
        std::erase_if(_slots, [&](const auto& slot) {
            if (isUnwanted(*slot)) slot->owner = nullptr;
            return !slot->owner;
        });
    }

    std::vector<std::shared_ptr<Slot>> _slots;
};

} // namespace velmora
