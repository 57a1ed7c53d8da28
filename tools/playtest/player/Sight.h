#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <vector>

namespace velmora {

class Renderer;
class SceneObject;
struct Chore;

/// The pixels of the world camera's picture in which some renderers draw something that is not transparent. It is
/// worked out from their quads and their textures' alpha, so it is the same with and without a window, and it holds
/// what they draw even where something else is drawn over it. Pixels count from the bottom left of the picture.
class Coverage {
public:
    bool IsEmpty() const { return _count == 0; }
    bool Covers(Vec2Int pixel) const;
    /// The covered pixels of the lowest rows that have any.
    std::vector<Vec2Int> Lowest(int rows) const;
    /// Whether a covered pixel lies within `reach` pixels of the pixel, across and up and down.
    bool IsNear(Vec2Int pixel, int reach) const;

private:
    friend class Sight;

    Vec2Int _min{0};
    Vec2Int _size{0};
    std::vector<std::uint8_t> _covered;
    int _count = 0;
};

/// What the world's camera shows of the cat and of what it works on, as a person judges a stop: the cat stands on a
/// floor when most of its drawn feet, the lowest rows of its drawn body, lie over the floor's drawn pixels, and at a
/// piece of furniture when its drawn feet touch the piece as it is drawn. Never from triggers or bodies.
class Sight {
public:
    /// Whether the frame shows the cat on the chore's ground. False for a chore without one, or without a stage.
    static bool ShowsCatOn(const Chore& chore);

    /// What the visible renderers at or below the object that pass the filter draw.
    static Coverage Drawn(const SceneObject& top, const std::function<bool(const Renderer&)>& isPart);
    /// The cat's body, without the shadow under it and what it carries.
    static Coverage CatBody();
    /// What a person looks at for the chore's ground: a floor's pixels, or a piece of furniture's.
    static Coverage GroundOf(const Chore& chore);
};

} // namespace velmora
