/*
 * Collects one camera's quads: rectangles become polygons, polygons become fans of quads, and
 * `AddQuad` alone decides what is kept. `Begin` must come first for each camera, since the culling
 * goes by its view.
 */
#include "engine/render/DrawList.h"

namespace velmora {

void DrawList::Begin(const Rect& view, float pixelsPerUnit) {
    _view = view;
    _pixelsPerUnit = pixelsPerUnit;
    _clip.reset();
    _quads.clear();
}

void DrawList::AddQuad(const Texture* texture, const std::array<Vertex, 4>& corners, QuadEffect effect) {
    Rect bounds{corners[0].position, corners[0].position};
    float alpha = 0;
    for (const Vertex& corner : corners) {
        bounds = bounds.Including(corner.position);
        alpha = std::max(alpha, corner.color.a);
    }
    // The bounds may overlap the view although the quad itself does not, so some unseen quads are
    // kept. Each kept quad takes a copy of the clip, so a later `SetClip` leaves it alone.
    if (alpha > 0 && bounds.Overlaps(_view) && (!_clip || bounds.Overlaps(*_clip)))
        _quads.push_back({texture, corners, effect, _clip});
}

void DrawList::AddRect(const Texture* texture, const glm::mat4& matrix, const Rect& local, const Rect& uv, Color color,
                       QuadEffect effect) {
    static constexpr std::array<Vec2, 4> Whole{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    AddPolygon(texture, matrix, local, uv, Whole, color, effect);
}

void DrawList::AddPolygon(const Texture* texture, const glm::mat4& matrix, const Rect& local, const Rect& uv,
                          std::span<const Vec2> outline, Color color, QuadEffect effect) {
    const auto corner = [&](std::size_t index) {
        // Past the end the last corner repeats: five corners give the quads 0, 1, 2, 3 and 0, 3,
        // 4, 4.
        const Vec2 share = outline[std::min(index, outline.size() - 1)];
        const Vec2 point = local.min + share * local.Size();
        return Vertex{Vec2(matrix[0]) * point.x + Vec2(matrix[1]) * point.y + Vec2(matrix[3]),
                      uv.min + share * uv.Size(), color};
    };
    // A fan of quads from the first corner; the last one is a triangle when the corners are odd in number.
    for (std::size_t first = 1; first + 1 < outline.size(); first += 2)
        AddQuad(texture, {corner(0), corner(first), corner(first + 1), corner(first + 2)}, effect);
}

} // namespace velmora
