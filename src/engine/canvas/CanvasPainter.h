#pragma once

#include "engine/render/DrawList.h"

#include <span>

namespace velmora {

class Transform;

/// Turns the rectangles of one canvas object after another into quads of a draw list.
class CanvasPainter {
public:
    /// Keeps the side of a line through `point` to which `normal` points.
    struct Cut {
        Vec2 point;
        Vec2 normal;
    };

    CanvasPainter(DrawList& list, const Transform& canvas);

    /// What follows is in this object's space.
    void MoveTo(const Transform& object, float alpha, const std::optional<Rect>& clip);

    /// What the groups above the object have left of its opacity.
    float Alpha() const { return _alpha; }

    /// Screen pixels to the object's unit. It ignores small and shrinking scales, so that a bouncing text keeps its
    /// glyphs.
    float PixelsPerUnit() const;

    /// The texture is null for plain colour.
    void AddRect(const Texture* texture, const Rect& area, const Rect& uv, Color color, QuadEffect effect = {});

    /// Only what the cuts keep of the rectangles that `paint` adds is drawn.
    void WithCuts(std::initializer_list<Cut> cuts, const auto& paint) {
        _cuts.insert(_cuts.end(), cuts);
        paint();
        _cuts.resize(_cuts.size() - cuts.size());
    }

private:
    DrawList& _list;
    float _canvasScale;
    const glm::mat4* _matrix = nullptr;
    float _alpha = 1;
    std::vector<Cut> _cuts;
};

} // namespace velmora
