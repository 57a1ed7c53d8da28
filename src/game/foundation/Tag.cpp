/*
 * Reads tags from content as plain text or, for a room category, also as a map of two texts.
 */
#include "game/foundation/Tag.h"

#include "engine/core/DataNode.h"

namespace velmora {

void Tag::ReadFrom(const DataNode& node, const DataReader&) {
    Name = node.AsText();
}

void SORoomCategoryTag::ReadFrom(const DataNode& node, const DataReader&) {
    // Plain text goes through the constructor, which gives Name and NameCode the same value.
    if (!node.IsMap()) {
        *this = SORoomCategoryTag(node.AsText());
        return;
    }
    for (const DataNode& item : node.AsMap())
        if (item.key != "Name" && item.key != "NameCode") item.Fail("a room category has only Name and NameCode");
    Name = node.At("Name").AsText();
    NameCode = node.At("NameCode").AsText();
}

} // namespace velmora
