/*
 * Draws a frame by letting each camera fill one draw list, turning its quads into vertices and
 * batches, and submitting each batch as one draw call. The list, vertices and batches are reused
 * from camera to camera, so one camera must be submitted before the next is collected. Textures
 * have to be prepared before BuildBatches looks up their bindings. Colours are premultiplied by
 * alpha from the vertices through to the blending. Later uploads and draws count on the vertex
 * array and both buffers that the constructor binds.
 */
#include "engine/render/GraphicsDevice.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/World.h"

#include <GLES3/gl3.h>

namespace velmora {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The effect bytes arrive as plain numbers from 0 to 255. The first three are scaled to 0..1 here,
// while the fourth stays a whole number, as it is the layer to sample.
constexpr const char* VertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 effect;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vEffect;
void main() {
    gl_Position = vec4(position, 0.0, 1.0);
    vUv = uv;
    vColor = color;
    vEffect = vec4(effect.xyz / 255.0, effect.w);
})";

// For a quad without a texture, `vEffect.z` is 1 and `max` turns any sample into opaque white, so
// the bound picture does not matter. The hit blend comes after the tint and replaces the colour
// with the alpha, which in premultiplied terms is white of the same coverage.
constexpr const char* FragmentShader = R"(
precision highp float;
in vec2 vUv;
in vec4 vColor;
flat in vec4 vEffect;
out vec4 result;
#ifdef PAGES
uniform highp sampler2DArray picture;
#define SAMPLE texture(picture, vec3(vUv, vEffect.w), -0.4)
#else
uniform highp sampler2D picture;
#define SAMPLE texture(picture, vUv)
#endif
void main() {
    vec4 texel = max(SAMPLE, vEffect.z);
    texel = mix(texel, vec4(1.0 - texel.a), vEffect.y) * vColor;
    result = vec4(mix(texel.rgb, texel.aaa, vEffect.x), texel.a);
})";

GLuint CreateProgram(const char* defines) {
    const GLuint program = glCreateProgram();
    for (const auto& [type, body] : {std::pair(GL_VERTEX_SHADER, VertexShader), {GL_FRAGMENT_SHADER, FragmentShader}}) {
        // The version directive must come before everything else in the source, so the defines go
        // between it and the body.
        const std::array sources{"#version 300 es\n", defines, body};
        const GLuint shader = glCreateShader(type);
        glShaderSource(shader, sources.size(), sources.data(), nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // The shader is only marked for deletion here; it goes with the program that it is
        // attached to. A shader that failed to compile shows up as a failed link below.
        glDeleteShader(shader);
    }
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) throw std::runtime_error("The graphics driver cannot compile OpenGL ES 3 shaders");
    return program;
}

void DescribeAttribute(GLuint index, GLint size, GLenum type, bool isNormalized, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, type, isNormalized, stride, reinterpret_cast<const void*>(offset));
}

// Rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128. Clamping first keeps the result within
// a byte.
std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5F);
}

void Clear(Color color) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

GraphicsDevice::GraphicsDevice() : _pageProgram(CreateProgram("#define PAGES\n")), _plainProgram(CreateProgram("")) {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // The element buffer binding is recorded in the vertex array, so the array has to be bound
    // first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    DescribeAttribute(0, 2, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, true, sizeof(Vertex), offsetof(Vertex, color));
    // Not normalized, unlike the colour, or the layer would reach the shader as a fraction.
    DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, false, sizeof(Vertex), offsetof(Vertex, effect));

    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    // With premultiplied colours the source is added as it is. A source alpha of 0 then leaves the
    // target in full and only adds light, which is how additive quads share this blend mode.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

GraphicsDevice::~GraphicsDevice() {
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteProgram(_pageProgram);
    glDeleteProgram(_plainProgram);
}

Bitmap GraphicsDevice::Capture() {
    const RenderTexture screen(World::Current().ScreenSize());
    DrawFrame(&screen);

    Bitmap picture(screen.Size());
    // Cameras with textures of their own have bound other framebuffers, so the screen is bound
    // again before reading.
    BindTarget(&screen);
    // OpenGL counts rows from the bottom and the bitmap from the top. With a height of 3, row 0 of
    // the picture is read from row 2.
    for (int y = 0; y < picture.size.y; ++y)
        glReadPixels(0, picture.size.y - 1 - y, picture.size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, picture.At(0, y));
    return picture;
}

void GraphicsDevice::DrawFrame(const RenderTexture* screen) {
    _statistics = {};
    _textures.BeginFrame();
    BindTarget(screen);
    // The screen is cleared once for all cameras; one without a background draws over what the
    // earlier ones left.
    Clear(Color::Black());
    for (const Camera* camera : RenderScene::Current().Cameras())
        DrawCamera(*camera, camera->TargetTexture() ? camera->TargetTexture().get() : screen);
}

void GraphicsDevice::DrawCamera(const Camera& camera, const RenderTexture* target) {
    Clock::time_point start = Clock::now();
    RenderScene::Current().Collect(camera, _list);
    std::vector<const Texture*> used = UsedTextures();
    _statistics.ownSeconds += SecondsSince(start);

    _textures.Prepare(used);
    BindTarget(target);
    // A camera with its own texture but no background starts from transparent, so nothing of its
    // previous frame remains.
    if (camera.Background() || camera.TargetTexture()) Clear(camera.Background().value_or(Color::Clear()));

    start = Clock::now();
    BuildBatches();
    _statistics.ownSeconds += SecondsSince(start);

    UploadVertices();
    const int drawCallsBefore = _statistics.drawCalls;
    for (const Batch& batch : _batches) Submit(batch, camera.PixelSize());
    _statistics.drawCallsByCamera.emplace_back(&camera, _statistics.drawCalls - drawCallsBefore);
    // `glClear` obeys the scissor too, so a clip left on would confine the next camera's clear.
    glDisable(GL_SCISSOR_TEST);
}

void GraphicsDevice::BindTarget(const RenderTexture* target) {
    if (target) _textures.Prepare(std::array<const Texture*, 1>{target});
    glBindFramebuffer(GL_FRAMEBUFFER, target ? _textures.Find(*target).framebuffer : 0);
    const Vec2Int size = target ? target->Size() : World::Current().ScreenSize();
    glViewport(0, 0, size.x, size.y);
}

std::vector<const Texture*> GraphicsDevice::UsedTextures() const {
    std::vector<const Texture*> used;
    for (const DrawList::Quad& quad : _list.Quads())
        if (quad.texture && std::ranges::find(used, quad.texture) == used.end()) used.push_back(quad.texture);
    return used;
}

// Starts a batch only where the texture name or the clip changes, keeping the back to front order.
// Pages in the array share one name: quads on layer 2, of plain colour and on layer 5 with equal
// clips make one batch of three, as the layer travels in the vertices.
void GraphicsDevice::BuildBatches() {
    _vertices.clear();
    _batches.clear();
    const Texture* texture = nullptr;
    GpuTextures::Binding binding;
    for (const DrawList::Quad& quad : _list.Quads()) {
        // A quad of plain colour goes with whatever texture is bound.
        if (quad.texture && std::exchange(texture, quad.texture) != quad.texture) binding = _textures.Find(*texture);
        if (_batches.empty() || _batches.back().binding.name != binding.name || _batches.back().clip != quad.clip)
            _batches.push_back({binding, quad.clip, static_cast<int>(_vertices.size() / 4)});
        ++_batches.back().quadCount;
        AddVertices(quad, binding.layer);
    }
}

// Maps the view to -1..1 on both axes. In a view 16 wide around x = 3, a corner at x = 11 becomes
// (11 - 3) * 2 / 16 = 1, the right edge.
void GraphicsDevice::AddVertices(const DrawList::Quad& quad, int layer) {
    const Vec2 center = _list.View().Center();
    const Vec2 scale = 2.0F / _list.View().Size();
    // Pictures are uploaded with their top row first; what a camera drew has its bottom row first.
    const bool isTopDown = quad.texture && !quad.texture->IsRenderTarget();
    // The layer has to fit in a byte, so 255 is the highest that can be addressed. A texture of
    // its own has layer -1, which is stored as 0 and not read by the plain program.
    const std::array effect{ToByte(quad.effect.hitBlend), ToByte(quad.effect.invertsAlpha), ToByte(!quad.texture),
                            static_cast<std::uint8_t>(std::max(layer, 0))};

    for (const auto& [position, uv, color] : quad.corners) {
        const float alpha = Clamp01(color.a);
        _vertices.push_back({(position - center) * scale,
                             {uv.x, isTopDown ? 1 - uv.y : uv.y},
                             {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
                              ToByte(quad.effect.isAdditive ? 0 : alpha)},
                             effect});
    }
}

void GraphicsDevice::UploadVertices() {
    glBufferData(GL_ARRAY_BUFFER, _vertices.size() * sizeof(Vertex), _vertices.data(), GL_STREAM_DRAW);
    // The indices follow the same pattern for every quad, so they are rebuilt only when a list
    // outgrows them. Doubling spares rebuilds: 100 quads make indices for 200, which serve until a
    // list has more than 200.
    if (_list.Quads().size() <= _indexedQuads) return;

    _indexedQuads = 2 * _list.Quads().size();
    std::vector<GLuint> indices;
    // Two triangles share the diagonal from the first corner to the third, so a quad's corners
    // must run around its edge.
    for (GLuint first = 0; first < 4 * _indexedQuads; first += 4)
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLuint), indices.data(), GL_STATIC_DRAW);
}

void GraphicsDevice::Submit(const Batch& batch, Vec2Int targetSize) {
    if (batch.clip) {
        const Rect clip = batch.clip->Intersection(_list.View());
        const Vec2 scale = Vec2(targetSize) / _list.View().Size();
        // Both edges are rounded rather than the size, so clips that touch in the world also touch
        // in pixels. With 20 pixels to a unit and the view starting at 0, a clip from 2.52 to 5
        // covers pixels 50 to 100.
        const Vec2Int low = glm::round((clip.min - _list.View().min) * scale);
        const Vec2Int high = glm::round((clip.max - _list.View().min) * scale);
        glEnable(GL_SCISSOR_TEST);
        glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }

    const bool isPage = batch.binding.layer >= 0;
    glUseProgram(isPage ? _pageProgram : _plainProgram);
    // The sampler uniform is never set and keeps its initial value 0, so it reads texture unit 0.
    glBindTexture(isPage ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D, batch.binding.name);
    // The last argument is an offset in bytes into the index buffer: a batch that starts at quad
    // 10 begins at 6 * 4 * 10 = 240.
    glDrawElements(GL_TRIANGLES, 6 * batch.quadCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(6 * sizeof(GLuint) * batch.firstQuad));
    ++_statistics.drawCalls;
    _statistics.quads += batch.quadCount;
}

} // namespace velmora
