#pragma once

#include "engine/render/Texture.h"

#include <future>
#include <span>

namespace velmora {

/// Keeps textures on the graphics device. Page-sized ones are layers of one array texture, so that quads from
/// different atlas pages need no separate draw calls.
class GpuTextures {
public:
    struct Binding {
        unsigned name = 0;
        /// The layer of the array texture, or -1 for a texture of its own.
        int layer = -1;
        /// Only render textures have one.
        unsigned framebuffer = 0;
    };

    GpuTextures() = default;
    GpuTextures(const GpuTextures&) = delete;
    GpuTextures& operator=(const GpuTextures&) = delete;
    ~GpuTextures();

    /// Frees what belonged to textures that are gone, and goes on with the textures asked for ahead.
    void BeginFrame();

    /// Brings the textures to the device, or up to date there. Throws when a picture cannot be read.
    void Prepare(std::span<const Texture* const> textures);

    /// The texture must have been prepared in this frame.
    Binding Find(const Texture& texture) const;

private:
    struct Resident {
        Ref<const Texture> texture;
        Binding binding;
        std::int64_t lastUsedFrame = 0;
        bool isUploaded = false;
        /// A frame has drawn it since it came up, rather than only being asked for ahead.
        bool isDrawn = false;
    };

    /// A file texture asked for ahead, being read on another thread.
    struct Reading {
        Ref<const Texture> texture;
        std::future<Bitmap> pixels;
    };

    void Preload();
    void CountPreloads() const;
    bool IsResident(const Texture& texture) const;
    /// Takes a layer for a page read ahead when one stands free or idle, and uploads it.
    void BringUp(Reading& reading);
    /// Whether a page read ahead may take the layer of this one.
    bool GivesLayerUp(const Resident& resident) const;
    void ReadAndUpload(std::span<Resident* const> files);
    void Admit(const Texture& texture);
    int TakeLayer();
    /// Makes the array at its first use, and grows it only when this frame draws more pages than it holds.
    void ReserveLayers(std::ptrdiff_t count);
    void GrowArray(int layers);
    void UploadWritten(Resident& resident) const;
    /// Brings a region of the pixels up to the same place on the device.
    void UploadRegion(const Resident& resident, const Bitmap& bitmap, Texture::Region region) const;
    /// On a page, `topLeft` and the size lie on whole texels of its smallest level.
    void Upload(const Resident& resident, const Bitmap& pixels, Vec2Int topLeft) const;
    /// Makes the texture's place on the device transparent at every level.
    static void Clear(const Binding& binding);
    /// A page that keeps no copy of its pixels never gives its layer up, as it could not come back whole.
    static bool HoldsTheOnlyCopy(const Resident& resident);
    static void Free(const Binding& binding);

    std::vector<Resident> _residents;
    std::vector<Ref<const Texture>> _toRead;
    std::vector<Reading> _readings;
    unsigned _array = 0;
    int _layerCount = 0;
    std::int64_t _frame = 0;
};

} // namespace velmora
