/*
 * Finds the objects that content refers to and turns faults into errors that carry the node's
 * place. A reference starts at the reader's object: its first name is searched outwards through
 * the parents, and later names only downwards from the object found so far. A pattern resolves its
 * leading path in the same way and then collects what lies below.
 */
#include "engine/scene/DataReader.h"

#include <fmt/format.h>

namespace velmora {
namespace {

/// Breadth first, leaving out a branch that has been searched already.
SceneObject* FindBelow(SceneObject& top, std::string_view name, const SceneObject* searched) {
    std::vector<SceneObject*> queue{&top};
    // By index, because `push_back` may move the queue's storage during the loop.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (SceneObject& child : queue[i]->Children()) {
            if (&child == searched) continue;
            if (child.Name() == name) return &child;
            queue.push_back(&child);
        }
    }
    return nullptr;
}

// Searches below `from`, then tests `from` itself, then does the same for each parent in turn, so
// the closest branch wins over a same-named object further out.
SceneObject* FindNearest(SceneObject& from, std::string_view name) {
    const SceneObject* searched = nullptr;
    // `exchange` steps to the parent and hands back the scope just finished, which the next search
    // leaves out.
    for (SceneObject* scope = &from; scope; searched = std::exchange(scope, scope->Parent())) {
        if (SceneObject* found = FindBelow(*scope, name, searched)) return found;
        if (scope->Name() == name) return scope;
    }
    return nullptr;
}

void CollectChildren(const SceneObject& parent, bool isDeep, std::vector<SceneObject*>& found) {
    for (SceneObject& child : parent.Children()) {
        found.push_back(&child);
        if (isDeep) CollectChildren(child, true, found);
    }
}

} // namespace

void DataReader::ReadValue(const DataNode& node, Color& value) const {
    if (node.IsList()) {
        // Three channels are a colour without alpha, which then gets alpha 1.
        const Vec4 channels = node.items.size() == 3 ? Vec4(Read<Vec3>(node), 1) : Read<Vec4>(node);
        value = {channels.r, channels.g, channels.b, channels.a};
    } else if (const auto color = Color::Parse(node.AsText())) {
        value = *color;
    } else {
        node.Fail("expected a colour: \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
    }
}

void DataReader::ReadValue(const DataNode& node, Rect& value) const {
    const auto edges = Read<Vec4>(node);
    value = {{edges.x, edges.y}, {edges.z, edges.w}};
}

SceneObject& DataReader::FindObject(const DataNode& node, std::string_view path) const {
    if (!_object) node.Fail("a settings asset cannot refer to an object");

    SceneObject* object = _object;
    // For "Slots/Icon", 10 characters long, `start` goes 0, 6, 11: "Slots" is looked up nearest,
    // "Icon" below it, and 11 ends the loop. A failed step leaves `object` null and ends it too.
    for (std::size_t start = 0; object && start <= path.size();) {
        const std::string_view name = path.substr(start, path.find('/', start) - start);
        if (name == "..")
            object = object->Parent();
        else if (name != ".")
            object = start == 0 ? FindNearest(*object, name) : FindBelow(*object, name, nullptr);
        start += name.size() + 1;
    }
    if (!object) node.Fail(fmt::format("there is no object \"{}\" near {}", path, _object->Path()));
    return *object;
}

std::vector<SceneObject*> DataReader::FindObjects(const DataNode& pattern) const {
    const std::string_view text = pattern.text;
    const bool isDeep = text.ends_with("/**");
    if (!isDeep && !text.ends_with("/*")) pattern.Fail("expected a list, or a path that ends in /* or /**");

    std::vector<SceneObject*> found;
    CollectChildren(FindObject(pattern, text.substr(0, text.rfind('/'))), isDeep, found);
    return found;
}

void DataReader::Locating(const DataNode& node, const std::function<void()>& action) {
    try {
        // Passed on untouched, so an error from deeper inside keeps its own, more exact place.
        action();
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& error) {
        node.Fail(error.what());
    }
}

void DataReader::FailUnknownField(const DataNode& field, const std::type_info& type) {
    field.Fail(TypeName(type) + " has no such field");
}

void DataReader::FailUnknownMember(const DataNode& node, const std::type_info& type) {
    node.Fail(fmt::format("\"{}\" is not a {}", node.text, TypeName(type)));
}

void DataReader::FailMissingComponent(const DataNode& node, const std::type_info& type) {
    node.Fail(fmt::format("\"{}\" has no {}", node.text, TypeName(type)));
}

DataNode ReadAssetFields(AssetStore& store, std::string_view address, const std::type_info& type) {
    DataNode document = store.ReadDocument(address);
    const DataNode* kind = document.Find("asset");
    if (!kind || kind->text != TypeName(type))
        throw std::runtime_error(fmt::format("The asset \"{}\" is not a {}", address, TypeName(type)));
    // The entry only names the type; left in, it would be taken for a field of the asset and be
    // rejected as unknown.
    std::erase_if(document.items, [](const DataNode& item) { return item.key == "asset"; });
    return document;
}

} // namespace velmora
