/*
 * Calls one handler on its components in priority order. `Add` only queues a component, and
 * `CallAll` merges the queue into the list before it goes round, so a handler may enable others
 * without disturbing the loop.
 */
#include "engine/scene/UpdateList.h"

#include "engine/scene/Component.h"

namespace velmora {

void UpdateList::Add(Component& component) {
    if ((component._ignoredHandlers | component._listedHandlers) & Bit()) return;
    component._listedHandlers |= Bit();
    _newcomers.push_back({component, component.Priority()});
}

void UpdateList::CallAll() {
    do {
        Admit();
        for (Entry& entry : _entries) {
            Component* component = entry.component.Get();
            if (!component || Call(*component)) continue;
            // The cleared bit lets `Add` list the component again. The entry is only emptied here
            // and erased after the loop, which keeps the iteration valid.
            component->_listedHandlers &= ~Bit();
            entry.component = nullptr;
        }
        std::erase_if(_entries, [](const Entry& entry) { return !entry.component; });
    } while (_handler == Handler::Start && !_newcomers.empty());
}

void UpdateList::Admit() {
    if (_newcomers.empty()) return;
    std::ranges::stable_sort(_newcomers, {}, &Entry::priority);
    const auto first = _entries.insert(_entries.end(), _newcomers.begin(), _newcomers.end());
    // On equal priority the older entries stay first: 0 and 5 joined by a new 0 give old 0, new 0,
    // 5.
    std::ranges::inplace_merge(_entries, first, {}, &Entry::priority);
    _newcomers.clear();
}

bool UpdateList::Call(Component& component) const {
    static constexpr std::array Methods{&Component::OnStart, &Component::OnFixedUpdate, &Component::OnUpdate,
                                        &Component::OnLateUpdate};
    if (!component._isLive) return false;

    if (_handler == Handler::Start) component._ignoredHandlers |= Component::StartBit;
    // Until `StartBit` is set, the other handlers are held back.
    if (component._ignoredHandlers & Component::StartBit) component.Call(Methods[static_cast<int>(_handler)]);
    return !(component._ignoredHandlers & Bit());
}

} // namespace velmora
