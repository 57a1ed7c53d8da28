/*
 * Turns the rectangles that elements paint into quads of a draw list. MoveTo has to come before an
 * element paints, as it sets the matrix, alpha and clip for what follows. AddRect hands a
 * rectangle straight on when there are no cuts; otherwise it trims it as a polygon, one cut after
 * another, and adds the remainder as a fan.
 */
#include "engine/canvas/CanvasPainter.h"

#include "engine/scene/Transform.h"

#include <boost/container/small_vector.hpp>

namespace velmora {
namespace {

using Polygon = boost::container::small_vector<Vec2, 8>;

float ScaleOf(const glm::mat4& matrix) {
    return std::max(glm::length(Vec2(matrix[0])), glm::length(Vec2(matrix[1])));
}

// Keeps the part on the side the normal points to, by walking the edges in order.
Polygon Kept(const Polygon& polygon, const CanvasPainter::Cut& cut) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        const float fromSide = glm::dot(from - cut.point, cut.normal);
        const float toSide = glm::dot(to - cut.point, cut.normal);
        if (fromSide >= 0) kept.push_back(from);
        // The edge crosses the cut: with sides 3 and -1 the new corner lies 3/4 of the way along.
        // A corner right on the cut gives a product of zero and is not added twice.
        if (fromSide * toSide < 0) kept.push_back(LerpUnclamped(from, to, fromSide / (fromSide - toSide)));
    }
    return kept;
}

} // namespace

CanvasPainter::CanvasPainter(DrawList& list, const Transform& canvas)
    : _list(list), _canvasScale(ScaleOf(canvas.Matrix())) {}

void CanvasPainter::MoveTo(const Transform& object, float alpha, const std::optional<Rect>& clip) {
    // Only the address is kept, so the object must outlive the painting that follows.
    _matrix = &object.Matrix();
    _alpha = alpha;
    _list.SetClip(clip);
}

float CanvasPainter::PixelsPerUnit() const {
    if (_canvasScale == 0) return 0;
    // Rounds down to half steps, so that gradual growth changes the result only now and then: 1.7
    // times the canvas scale counts as 1.5.
    const float enlargement = std::floor(2 * ScaleOf(*_matrix) / _canvasScale) / 2;
    return _list.PixelsPerUnit() * _canvasScale * std::max(1.0F, enlargement);
}

void CanvasPainter::AddRect(const Texture* texture, const Rect& area, const Rect& uv, Color color, QuadEffect effect) {
    color.a *= _alpha;
    if (area.Width() <= 0 || area.Height() <= 0 || color.a <= 0) return;
    if (_cuts.empty()) return _list.AddRect(texture, *_matrix, area, uv, color, effect);

    Polygon polygon{area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
    for (const Cut& cut : _cuts) polygon = Kept(polygon, cut);

    const auto corner = [&](std::size_t index) {
        // An index past the end repeats the last corner, which closes an odd remainder with a
        // triangle.
        const Vec2 point = polygon[std::min(index, polygon.size() - 1)];
        return DrawList::Vertex{*_matrix * Vec4(point, 0, 1), uv.min + (point - area.min) / area.Size() * uv.Size(),
                                color};
    };
    // Each quad covers two triangles of the fan: five corners give 0 1 2 3 and 0 3 4 4. A polygon
    // that was cut away entirely adds nothing.
    for (std::size_t i = 1; i + 1 < polygon.size(); i += 2)
        _list.AddQuad(texture, {corner(0), corner(i), corner(i + 1), corner(i + 2)}, effect);
}

} // namespace velmora
