#include "game/foundation/Tag.h"

#include "engine/core/DataNode.h"

namespace velmora {

void Tag::ReadFrom(const DataNode& node, const DataReader&) {
    Name = node.AsText();
}

} // namespace velmora
