#pragma once

#include "engine/core/Math.h"

namespace velmora {

class DataReader;
struct DataNode;

/// Distances inward from a rectangle's edges. Content writes one number, [sides, top and bottom], or
/// [left, top, right, bottom].
struct Insets {
    /// Left and bottom.
    Vec2 low{0};
    /// Right and top.
    Vec2 high{0};

    Vec2 Total() const { return low + high; }

    void ReadFrom(const DataNode& node, const DataReader& reader);
};

} // namespace velmora
