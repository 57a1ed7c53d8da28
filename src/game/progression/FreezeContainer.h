#pragma once

#include "engine/core/Signal.h"
#include "game/foundation/Enums.h"

#include <string>
#include <string_view>

namespace velmora {

/// The parts of granted amounts whose icons have not landed yet. A display shows the stored amount less the frozen one.
class FreezeContainer {
public:
    /// Only cash has a key for each stage.
    static std::string GetKey(ItemType itemType, std::string_view id, std::string_view stageId);

    static std::int64_t GetFrozenAmount(const std::string& key);
    static void Freeze(const std::string& key, std::int64_t amount);

    /// Stops at 0.
    static void Melt(const std::string& key, std::int64_t amount);
    static void MeltAll();

    /// The key, the old amount and the new one.
    using ChangeSignal = Signal<const std::string&, std::int64_t, std::int64_t>;
    static ChangeSignal& OnChangeAmount();
};

} // namespace velmora
