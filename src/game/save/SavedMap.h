#pragma once

#include <tsl/ordered_map.h>

#include <string>
#include <string_view>

namespace velmora {

struct SavedKeyHash {
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
};

/// A map by id that keeps the order of insertion, which is also its order in the save.
template <class T>
using SavedMap = tsl::ordered_map<std::string, T, SavedKeyHash, std::equal_to<>>;

/// The entry of the key, added with its default value when it is missing.
template <class T>
T& EntryOf(SavedMap<T>& map, std::string_view key) {
    auto found = map.find(key);
    return found != map.end() ? found.value() : map[std::string(key)];
}

/// The value of the key, or the default value. Adds nothing.
template <class T>
T ValueOf(const SavedMap<T>& map, std::string_view key) {
    const auto found = map.find(key);
    return found != map.end() ? found->second : T();
}

} // namespace velmora
