#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/scene/Asset.h"

namespace velmora {

class Texture;

/// Shows a texture that code provides, such as a camera's picture. For a sprite that scrolls, see `Image::TileOffset`.
class RawImage final : public Graphic {
public:
    const Asset<Texture>& GetTexture() const { return _texture; }
    void SetTexture(Asset<Texture> texture) { _texture = std::move(texture); }

    const Rect& UvRect() const { return _uvRect; }
    void SetUvRect(const Rect& uv) { _uvRect = uv; }

    void Paint(CanvasPainter& painter) const override;

private:
    Asset<Texture> _texture;
    Rect _uvRect{Vec2(0), Vec2(1)};

    BOOST_DESCRIBE_CLASS(RawImage, (Graphic), (), (), ())
};

} // namespace velmora
