/*
 * Counts, for each key, the amount that displays should still hold back, and signals each change.
 * Freeze and both ways of melting go through Store, so listeners hear of all of them.
 */
#include "game/progression/FreezeContainer.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

#include <unordered_map>

namespace velmora {
namespace {

struct State {
    std::unordered_map<std::string, std::int64_t> amounts;
    FreezeContainer::ChangeSignal onChangeAmount;
};

void Store(const std::string& key, std::int64_t amount) {
    State& state = PerRun<State>();
    // A new key starts at 0 through the map's operator. The new amount is in place before the
    // signal goes out, so a listener that asks for it gets the new one.
    state.onChangeAmount.Emit(key, std::exchange(state.amounts[key], amount), amount);
}

} // namespace

std::string FreezeContainer::GetKey(ItemType itemType, std::string_view id, std::string_view stageId) {
    const bool isCash = itemType == ItemType::Currency && id == FormatValue(CurrencyType::Cash);
    if (isCash && stageId.empty()) Log::Error("Cash: stageId 필요");
    return Format("[{0}]{1}{2}", itemType, id, isCash ? stageId : "");
}

std::int64_t FreezeContainer::GetFrozenAmount(const std::string& key) {
    return PerRun<State>().amounts[key];
}

void FreezeContainer::Freeze(const std::string& key, std::int64_t amount) {
    Store(key, GetFrozenAmount(key) + amount);
}

void FreezeContainer::Melt(const std::string& key, std::int64_t amount) {
    const std::int64_t left = GetFrozenAmount(key) - amount;
    if (left < 0) Log::Info("Melted value exceeds frozen value");
    // Melting 5 of a frozen 3 stores 0 and signals 3 to 0.
    Store(key, std::max<std::int64_t>(left, 0));
}

void FreezeContainer::MeltAll() {
    // Walks over a copy, because a listener may add a key, and a rehash would invalidate the
    // iterators.
    for (const auto& [key, amount] : std::unordered_map(PerRun<State>().amounts))
        if (amount != 0) Store(key, 0);
}

FreezeContainer::ChangeSignal& FreezeContainer::OnChangeAmount() {
    return PerRun<State>().onChangeAmount;
}

} // namespace velmora
