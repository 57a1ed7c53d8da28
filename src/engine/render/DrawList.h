#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace velmora {

class Texture;

/// How a quad's texels are changed before they are blended.
struct QuadEffect {
    /// From the normal look (0) to a white flash of the same shape (1).
    float hitBlend = 0;
    /// Adds light instead of covering.
    bool isAdditive = false;
    /// Draws the colour where the texture is transparent, and nothing where it is opaque.
    bool invertsAlpha = false;
};

/// The quads that one camera draws, back to front, in world units. Those outside the view are dropped.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color color;
    };

    struct Quad {
        /// Null for plain colour.
        const Texture* texture;
        /// In order around the quad. Two equal corners make a triangle.
        std::array<Vertex, 4> corners;
        QuadEffect effect;
        std::optional<Rect> clip;
    };

    /// Empties the list for a camera that shows `view` at that many pixels to the world unit.
    void Begin(const Rect& view, float pixelsPerUnit);

    const Rect& View() const { return _view; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    const std::vector<Quad>& Quads() const { return _quads; }

    /// Later quads are cut to this rectangle of the world. Each change costs a draw call.
    void SetClip(std::optional<Rect> clip) { _clip = clip; }
    const std::optional<Rect>& Clip() const { return _clip; }

    void AddQuad(const Texture* texture, const std::array<Vertex, 4>& corners, QuadEffect effect = {});

    /// A rectangle of an object's own space, which `matrix` may also turn out of the plane.
    void AddRect(const Texture* texture, const glm::mat4& matrix, const Rect& local, const Rect& uv, Color color,
                 QuadEffect effect = {});

    /// Like `AddRect`, but only the convex polygon inside the rectangle, whose corners go from its bottom left (0, 0)
    /// to its top right (1, 1) in both `local` and `uv`.
    void AddPolygon(const Texture* texture, const glm::mat4& matrix, const Rect& local, const Rect& uv,
                    std::span<const Vec2> outline, Color color, QuadEffect effect = {});

private:
    Rect _view;
    float _pixelsPerUnit = 1;
    std::optional<Rect> _clip;
    std::vector<Quad> _quads;
};

} // namespace velmora
