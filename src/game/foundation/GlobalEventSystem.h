#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>

namespace velmora {

/// Carries announcements (GlobalEvents.h) between parts of the game that do not know each other. A send calls the
/// callbacks of its record type at once, newest first. A registration goes when its handler is destroyed.
class GlobalEventSystem {
public:
    /// The callback is a function or a method of the handler, and may leave out the record. Subscribing twice makes
    /// two registrations. One that is made during a send waits for the next send.
    template <class Event, class Handler, class Callback>
    static void Subscribe(Handler& handler, Callback callback) {
        if constexpr (std::is_member_function_pointer_v<Callback>)
            Add(typeid(Event), handler, KeyOf(callback), Erase<Event>(std::bind_front(callback, &handler)));
        else
            Add(typeid(Event), handler, {}, Erase<Event>(std::move(callback)));
    }

    /// A registration that is removed during a send is not called afterwards.
    template <class Event>
    static void Unsubscribe(const Referable& handler) {
        Remove(typeid(Event), handler, {});
    }

    template <class Event, class Method>
        requires std::is_member_function_pointer_v<Method>
    static void Unsubscribe(const Referable& handler, Method method) {
        Remove(typeid(Event), handler, KeyOf(method));
    }

    static void UnsubscribeAll(const Referable& handler);

    /// A callback's exception ends the send and reaches the sender.
    template <class Event>
    static void SendMessage(const Event& message) {
        Dispatch(typeid(Event), &message);
    }

private:
    using ErasedCallback = std::function<void(const void*)>;

    template <class Event, class Callback>
    static ErasedCallback Erase(Callback callback) {
        return [callback = std::move(callback)]([[maybe_unused]] const void* message) mutable {
            if constexpr (std::is_invocable_v<Callback&, const Event&>)
                callback(*static_cast<const Event*>(message));
            else
                callback();
        };
    }

    template <class Method>
    static std::string KeyOf(Method method) {
        return {reinterpret_cast<const char*>(&method), sizeof(method)};
    }

    static void Add(std::type_index type, const Referable& handler, std::string methodKey, ErasedCallback callback);
    /// An empty key stands for every callback of the handler.
    static void Remove(std::type_index type, const Referable& handler, const std::string& methodKey);
    static void Dispatch(std::type_index type, const void* message);
};

} // namespace velmora
