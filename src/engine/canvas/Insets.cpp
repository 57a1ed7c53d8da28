/*
 * Reads insets from content in either its short or its long form.
 */
#include "engine/canvas/Insets.h"

#include "engine/scene/DataReader.h"

namespace velmora {

void Insets::ReadFrom(const DataNode& node, const DataReader& reader) {
    if (node.items.size() == 2) {
        low = high = reader.Read<Vec2>(node);
        return;
    }
    const auto edges = reader.Read<Vec4>(node);
    // [1, 2, 3, 4] gives low (1, 4) and high (3, 2).
    low = {edges[0], edges[3]};
    high = {edges[2], edges[1]};
}

} // namespace velmora
