#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

#include <optional>

namespace velmora {

class RenderTexture;

/// An orthographic view centred on its object. Cameras with a target texture draw first, then all by `depth`.
class Camera : public Component {
public:
    /// Half the height of the view, in world units.
    float OrthographicSize() const { return size; }
    void SetOrthographicSize(float halfHeight) { size = halfHeight; }

    int Depth() const { return depth; }
    void SetDepth(int newDepth) { depth = newDepth; }
    /// None when the camera draws over what is there.
    const std::optional<Color>& Background() const { return background; }
    void SetBackground(std::optional<Color> color) { background = color; }
    bool Sees(Layer layer) const { return std::ranges::find(layers, layer) != layers.end(); }
    void SetLayers(std::vector<Layer> seen) { layers = std::move(seen); }

    /// Null when the camera draws on the screen.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return _target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { _target = std::move(target); }

    /// The size of its texture, or of the screen.
    Vec2Int PixelSize() const;
    /// The part of the world that it shows.
    Rect View() const;

    /// The viewport runs from (0, 0) at the bottom left to (1, 1).
    Vec2 WorldToViewport(Vec2 point) const { return (point - View().min) / View().Size(); }
    Vec2 ViewportToWorld(Vec2 point) const { return View().min + point * View().Size(); }

    /// Screen pixels, as if the camera's picture filled the screen.
    Vec2 WorldToScreen(Vec2 point) const;
    Vec2 ScreenToWorld(Vec2 pixel) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float size = 5;
    int depth = 0;
    std::optional<Color> background;
    std::vector<Layer> layers{Layer::Default, Layer::Player, Layer::Unit, Layer::Obstacle, Layer::Zone, Layer::Item};

    std::shared_ptr<RenderTexture> _target;

    BOOST_DESCRIBE_CLASS(Camera, (Component), (), (), (size, depth, background, layers))
};

} // namespace velmora
