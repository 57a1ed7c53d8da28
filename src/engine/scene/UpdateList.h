#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace velmora {

class Component;

/// The enabled components that get one of the frame's handlers: by priority, then in the order they were enabled.
class UpdateList {
public:
    enum class Handler { Start, FixedUpdate, Update, LateUpdate };

    explicit UpdateList(Handler handler) : _handler(handler) {}

    void Add(Component& component);

    /// Components enabled meanwhile wait for the next call; only starting goes on until none is left.
    void CallAll();

private:
    struct Entry {
        Ref<Component> component;
        int priority;
    };

    std::uint8_t Bit() const { return 1 << static_cast<int>(_handler); }
    void Admit();
    /// False when the component leaves the list.
    bool Call(Component& component) const;

    Handler _handler;
    std::vector<Entry> _entries;
    std::vector<Entry> _newcomers;
};

} // namespace velmora
