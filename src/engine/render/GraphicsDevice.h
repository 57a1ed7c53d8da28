#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/GpuTextures.h"

namespace velmora {

class Camera;

/// Draws the current world with OpenGL ES 3. A context must be current for as long as the device lives.
class GraphicsDevice {
public:
    struct Statistics {
        int drawCalls = 0;
        int quads = 0;
        /// Of each camera, in the order in which they drew.
        std::vector<std::pair<const Camera*, int>> drawCallsByCamera;
        /// The time that the frame took on this side of the driver: collecting, sorting and batching the quads.
        double ownSeconds = 0;
    };

    /// Throws when the shaders do not compile.
    GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;
    ~GraphicsDevice();

    /// Draws every camera; those without a texture of their own draw into the window.
    void DrawFrame() { DrawFrame(nullptr); }
    /// Draws every camera; those without a texture of their own draw into `screen`, or into the window when it is null.
    void DrawFrame(const RenderTexture* screen);

    /// Draws the frame aside, at the world's screen size, and returns it.
    Bitmap Capture();

    const Statistics& LastFrame() const { return _statistics; }

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        std::array<std::uint8_t, 4> color;
        /// Hit blend, inverted alpha, plain colour, and the layer.
        std::array<std::uint8_t, 4> effect;
    };

    /// A run of quads that is one draw call.
    struct Batch {
        GpuTextures::Binding binding;
        std::optional<Rect> clip;
        int firstQuad = 0;
        int quadCount = 0;
    };

    void DrawCamera(const Camera& camera, const RenderTexture* target);
    void BindTarget(const RenderTexture* target);
    std::vector<const Texture*> UsedTextures() const;
    void BuildBatches();
    void AddVertices(const DrawList::Quad& quad, int layer);
    void UploadVertices();
    void Submit(const Batch& batch, Vec2Int targetSize);

    GpuTextures _textures;
    DrawList _list;
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
    unsigned _pageProgram = 0;
    unsigned _plainProgram = 0;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    std::size_t _indexedQuads = 0;
    Statistics _statistics;
};

} // namespace velmora
