#pragma once

#include <string>
#include <utility>

namespace velmora {

struct DataNode;
class DataReader;

/// The id or the category of something in a hotel. Tags of one name are the same tag, and content writes just the name.
struct Tag {
    Tag() = default;
    Tag(std::string name) : Name(std::move(name)) {}
    Tag(const char* name) : Name(name) {}

    bool operator==(const Tag&) const = default;
    void ReadFrom(const DataNode& node, const DataReader& reader);

    std::string Name;
};

/// An id that a scene or a template sets.
using SOTag = Tag;

/// The kind of a room, as the room tables name it.
struct SORoomCategoryTag : Tag {
    SORoomCategoryTag() = default;
    /// Room categories are text keys too, so the name is also the key of the display name.
    SORoomCategoryTag(std::string name) : Tag(name), NameCode(std::move(name)) {}
    SORoomCategoryTag(const char* name) : SORoomCategoryTag(std::string(name)) {}

    /// Content writes the name alone, or `{ Name: ..., NameCode: ... }` for a display name of another key.
    void ReadFrom(const DataNode& node, const DataReader& reader);

    /// The text key of the category's display name.
    std::string NameCode;
};

/// The kind of a member of staff, as the unit tables name it.
struct SOUnitCategoryTag : Tag {
    using Tag::Tag;
};

/// The line of uniforms that a member of staff wears.
struct SOWorkerCostumeTypeTag : Tag {
    using Tag::Tag;
};

} // namespace velmora
