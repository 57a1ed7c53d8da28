/*
 * Keeps one table of component classes and one of asset loaders, which static initialisers fill
 * before content looks names up in them.
 */
#include "engine/scene/ComponentRegistry.h"

#include "engine/scene/Template.h"

#include <unordered_map>

namespace velmora {
namespace {

// A function-local static exists from its first use, so registrations in other source files may
// run in any order during static initialisation.
template <class Value>
std::unordered_map<std::string, Value>& Registered() {
    static std::unordered_map<std::string, Value> byName;
    return byName;
}

} // namespace

bool ComponentRegistry::Add(std::string name, Entry entry) {
    // `emplace` keeps the first entry under a name and yields false for a duplicate.
    return Registered<Entry>().emplace(std::move(name), entry).second;
}

bool ComponentRegistry::Add(std::string name, AssetLoader loader) {
    return Registered<AssetLoader>().emplace(std::move(name), loader).second;
}

const ComponentRegistry::Entry& ComponentRegistry::FindComponent(const DataNode& node) {
    const auto found = Registered<Entry>().find(node.key);
    if (found == Registered<Entry>().end()) node.Fail("there is no such component");
    return found->second;
}

void ComponentRegistry::CheckDocument(AssetStore& store, std::string_view address) {
    DataNode document = store.ReadDocument(address);
    if (const DataNode* kind = document.Find("asset")) {
        const auto found = Registered<AssetLoader>().find(kind->AsText());
        if (found == Registered<AssetLoader>().end()) kind->Fail("there is no such kind of asset");
        found->second(store, address);
    } else {
        // The built objects are dropped at once; the build serves only to make faults throw.
        Template(store, std::string(address), std::move(document)).Build();
    }
}

} // namespace velmora
