#pragma once

#include "engine/animation/Animated.h"
#include "engine/core/Color.h"
#include "engine/render/Renderer.h"

#include <deque>

namespace velmora {

/// Draws a ribbon along the way its object has come, which narrows and fades with age.
class TrailRenderer final : public Renderer, private Animated {
public:
    int PositionCount() const { return static_cast<int>(_points.size()); }
    /// Gathers the whole trail in one point of the world.
    void SetAllPositions(Vec2 position);

    void SetColor(Color tint) { color = tint; }

    std::optional<Rect> Bounds() const override;
    void Draw(DrawList& list) const override;

private:
    struct Point {
        Vec2 position;
        double time;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Animate() override;

    /// The seconds that a point lasts.
    float time = 0.25F;
    float width = 0.1F;
    Color color;

    /// Oldest first.
    std::deque<Point> _points;

    BOOST_DESCRIBE_CLASS(TrailRenderer, (Renderer), (), (), (time, width, color))
};

} // namespace velmora
