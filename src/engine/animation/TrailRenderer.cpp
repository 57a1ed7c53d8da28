/*
 * Keeps a queue of recent world positions and joins them into a strip of quads. Animate drops
 * expired points from the front and appends the current position at the back, so the queue stays
 * sorted by age. Bounds and Draw only read it, and both need two points before there is anything
 * to show.
 */
#include "engine/animation/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(TrailRenderer);

namespace {

// A resting object adds no points within this distance of the newest one, so its trail drains from
// the old end.
constexpr float MinPointDistance = 0.02F;

} // namespace

void TrailRenderer::SetAllPositions(Vec2 position) {
    // The points keep their times, so a gathered trail still expires as it would have.
    for (Point& point : _points) point.position = position;
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    StartAnimating();
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    StopAnimating();
}

void TrailRenderer::Animate() {
    while (!_points.empty() && Time::Now() - _points.front().time >= time) _points.pop_front();
    const Vec2 position = GetTransform().Position2D();
    if (_points.empty() || glm::distance(_points.back().position, position) >= MinPointDistance)
        _points.push_back({position, Time::Now()});
}

std::optional<Rect> TrailRenderer::Bounds() const {
    if (_points.size() < 2) return {};
    Rect bounds = Rect::Around(_points.front().position, Vec2(width));
    for (const Point& point : _points) bounds = bounds.Including(Rect::Around(point.position, Vec2(width)));
    return bounds;
}

void TrailRenderer::Draw(DrawList& list) const {
    std::array<DrawList::Vertex, 2> previous{};
    for (std::size_t i = 0; i < _points.size(); ++i) {
        const auto& [position, born] = _points[i];
        // The direction runs between both neighbours; at either end the point itself stands in for
        // the missing one.
        const Vec2 before = _points[i == 0 ? 0 : i - 1].position;
        const Vec2 along = Normalized(_points[std::min(i + 1, _points.size() - 1)].position - before);
        // With time 0.25, a point 0.1 seconds old has 0.6 of its life left, so a width of 0.1 puts
        // each side 0.03 from the middle.
        const float life = Clamp01(1 - static_cast<float>(Time::Now() - born) / time);
        const Vec2 side = Vec2(-along.y, along.x) * (width * life / 2);
        const Color tint = color.WithAlpha(color.a * life);

        const std::array<DrawList::Vertex, 2> edge{{{position - side, {}, tint}, {position + side, {}, tint}}};
        if (i > 0) list.AddQuad(nullptr, {previous[0], edge[0], edge[1], previous[1]});
        previous = edge;
    }
}

} // namespace velmora
