#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace velmora {

/// Pixels of four bytes (red, green, blue, alpha), with the top row first.
struct Bitmap {
    Vec2Int size{0};
    std::vector<std::uint8_t> pixels;

    Bitmap() = default;
    /// Transparent.
    explicit Bitmap(Vec2Int size) : size(size), pixels(std::size_t{4} * size.x * size.y) {}

    std::uint8_t* At(int x, int y) { return &pixels[4 * (std::size_t{1} * y * size.x + x)]; }
    const std::uint8_t* At(int x, int y) const { return const_cast<Bitmap*>(this)->At(x, y); }

    /// Both throw an error that names the file.
    static Bitmap LoadPng(const std::filesystem::path& file);
    void SavePng(const std::filesystem::path& file) const;
};

/// A picture that quads are drawn from, with premultiplied alpha. Its uv runs from the bottom left (0, 0) to the top
/// right (1, 1). It holds no graphics resource itself, so it works the same without a window.
class Texture : public Referable {
public:
    /// Textures of this width and height are drawn together in one call.
    static constexpr int PageSize = 2048;

    /// A region in pixels from the top left.
    struct Region {
        Vec2Int min, max;
    };

    /// What a texture that is filled with `Write` keeps of its pixels. One without a copy hands each write to the
    /// device once and forgets it, so it keeps its place there for as long as it lives; its writes must lie on even
    /// pixels and have even sizes, so that the half-size level of a page is made of each one's own pixels.
    enum class Copy { Kept, None };

    /// Transparent, to be filled with `Write`.
    explicit Texture(Vec2Int size, Copy copy = Copy::Kept) : _size(size), _copy(copy) {}
    /// A PNG file, which is read only when it is drawn.
    Texture(Vec2Int size, std::filesystem::path file) : _size(size), _file(std::move(file)) {}

    Vec2Int Size() const { return _size; }
    virtual bool IsRenderTarget() const { return false; }
    /// The PNG file that it is read from; empty for one filled with `Write`. For tools that look at what was drawn.
    const std::filesystem::path& File() const { return _file; }

    /// Asks for a file texture to be read and brought to the device ahead of its first drawing, while the frames go on.
    /// Without a window nothing comes of it.
    void Preload() const;
    /// The share of the textures asked for ahead since none last waited that are on the device now, or were given up
    /// for want of room there. It is 1 when none waits, and so always where no device has taken them in this run.
    static float PreloadProgress();

    /// Copies premultiplied pixels in; `topLeft` is in pixels from the texture's top left. Throws for pixels outside
    /// the texture, and for an odd place or size on a texture without a copy.
    void Write(Vec2Int topLeft, const Bitmap& bitmap);
    Rect UvOf(Vec2Int topLeft, Vec2Int size) const;

private:
    friend class GpuTextures;

    /// The pixels of a file texture, premultiplied. May be called from any thread.
    static Bitmap ReadFile(const std::filesystem::path& file, Vec2Int size);
    /// Those asked for ahead since the last call.
    static std::vector<Ref<const Texture>> TakePreloads();
    /// How many of those taken are still being read, or waiting to be.
    static void CountPreloadsOnDevice(std::size_t count);

    struct Unsent {
        Vec2Int topLeft;
        Bitmap pixels;
    };

    Vec2Int _size;
    Copy _copy = Copy::Kept;
    std::filesystem::path _file;
    Bitmap _written;
    mutable std::optional<Region> _changed;
    /// The writes that the device has not taken yet, without a copy.
    mutable std::vector<Unsent> _unsent;
};

/// A texture that a camera draws into.
class RenderTexture final : public Texture {
public:
    explicit RenderTexture(Vec2Int size) : Texture(glm::max(size, 1)) {}

    bool IsRenderTarget() const override { return true; }
};

} // namespace velmora
