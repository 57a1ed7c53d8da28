#include "engine/render/GpuTextures.h"

#include "engine/core/Jobs.h"

#include <GLES3/gl3.h>

#include <cstring>
#include <future>
#include <limits>

namespace velmora {
namespace {

/// The full size and its half, which is as small as a window of the usual sizes shows the pages; smaller windows make
/// do with the half.
constexpr int PageLevels = 2;
/// In pixels of the full size: one texel of the smallest level.
constexpr int SmallestTexel = 1 << (PageLevels - 1);
/// Enough for the pages of one hotel and its interface, so that the array is made once: making it costs the driver
/// much, and each layer holds as much memory as a page with its halvings.
constexpr int FirstLayerCount = 12;
/// Only when a frame draws more pages than there are layers.
constexpr int LayersPerGrowth = 1;
/// Pages read at a time, each of which holds its pixels until it is uploaded.
constexpr std::size_t ReadsAhead = 4;
/// A page read ahead takes the layer of a page that the last frame did not draw, and of one read ahead that no frame
/// has drawn for this long.
constexpr std::int64_t IdleFrames = 60;

bool IsPage(const Texture& texture) {
    return !texture.IsRenderTarget() && texture.Size() == Vec2Int(Texture::PageSize);
}

GLuint CreateTexture(GLenum target, GLint minFilter) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(target, name);
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

Bitmap Crop(const Bitmap& source, Texture::Region region) {
    Bitmap part(region.max - region.min);
    for (int y = 0; y < part.size.y; ++y)
        std::memcpy(part.At(0, y), source.At(region.min.x, region.min.y + y), std::size_t{4} * part.size.x);
    return part;
}

/// Copies every level of the first layers of one page array into another, on the device.
void CopyLayers(GLuint from, GLuint to, int layerCount) {
    std::array<GLuint, 2> framebuffers{};
    glGenFramebuffers(2, framebuffers.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffers[0]);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffers[1]);
    glDisable(GL_SCISSOR_TEST);
    for (int layer = 0; layer < layerCount; ++layer) {
        for (int level = 0; level < PageLevels; ++level) {
            glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, from, level, layer);
            glFramebufferTextureLayer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, to, level, layer);
            const int size = Texture::PageSize >> level;
            glBlitFramebuffer(0, 0, size, size, 0, 0, size, size, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(2, framebuffers.data());
}

Bitmap Halve(const Bitmap& source) {
    Bitmap half(source.size / 2);
    for (int y = 0; y < half.size.y; ++y) {
        const std::uint8_t* upper = source.At(0, 2 * y);
        const std::uint8_t* lower = source.At(0, 2 * y + 1);
        std::uint8_t* out = half.At(0, y);
        for (int x = 0; x < half.size.x; ++x, upper += 8, lower += 8, out += 4)
            for (int i = 0; i < 4; ++i) out[i] = (upper[i] + upper[i + 4] + lower[i] + lower[i + 4] + 2) / 4;
    }
    return half;
}

} // namespace

GpuTextures::~GpuTextures() {
    for (const Resident& resident : _residents) Free(resident.binding);
    glDeleteTextures(1, &_array);
}

void GpuTextures::BeginFrame() {
    ++_frame;
    std::erase_if(_residents, [](const Resident& resident) {
        if (!resident.texture) Free(resident.binding);
        return !resident.texture;
    });
    Preload();
}

bool GpuTextures::IsResident(const Texture& texture) const {
    return std::ranges::any_of(_residents, [&](const Resident& each) { return each.texture == &texture; });
}

void GpuTextures::Preload() {
    for (Ref<const Texture>& texture : Texture::TakePreloads()) {
        // One that is up already is held as though it had just been read ahead.
        const auto resident = std::ranges::find(_residents, texture, &Resident::texture);
        if (texture && resident != _residents.end()) {
            resident->lastUsedFrame = std::max(resident->lastUsedFrame, _frame - 1);
            resident->isDrawn = false;
        }
        if (texture && resident == _residents.end() &&
            std::ranges::none_of(_readings, [&](const Reading& each) { return each.texture == texture; }) &&
            std::ranges::find(_toRead, texture) == _toRead.end())
            _toRead.push_back(std::move(texture));
    }
    // A page that a frame has drawn meanwhile was read then, and is not read again.
    std::erase_if(_toRead, [&](const Ref<const Texture>& texture) { return !texture || IsResident(*texture); });
    while (_readings.size() < ReadsAhead && !_toRead.empty()) {
        const Ref<const Texture> texture = _toRead.front();
        _toRead.erase(_toRead.begin());
        // The thread gets copies, as the texture may go before it is done.
        _readings.push_back(
            {texture, std::async(std::launch::async, &Texture::ReadFile, texture->_file, texture->Size())});
    }
    // One a frame at most, so that the frames go on smoothly, and in the order asked, so that when layers run short
    // the pages asked for first have them.
    if (!_readings.empty() && _readings.front().pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        Reading reading = std::move(_readings.front());
        _readings.erase(_readings.begin());
        BringUp(reading);
    }
    CountPreloads();
}

void GpuTextures::CountPreloads() const {
    Texture::CountPreloadsOnDevice(_toRead.size() + _readings.size());
}

void GpuTextures::BringUp(Reading& reading) {
    Bitmap pixels = reading.pixels.get();
    if (!reading.texture || IsResident(*reading.texture)) return;
    if (IsPage(*reading.texture)) {
        if (_layerCount == 0) GrowArray(FirstLayerCount);
        const bool isLayerFree =
            std::ranges::count_if(_residents, [](const auto& each) { return each.binding.layer >= 0; }) < _layerCount;
        if (!isLayerFree) {
            const auto idle = std::ranges::min_element(_residents, {}, [&](const Resident& each) {
                return GivesLayerUp(each) ? each.lastUsedFrame : std::numeric_limits<std::int64_t>::max();
            });
            if (idle == _residents.end() || !GivesLayerUp(*idle)) return;
            _residents.erase(idle);
        }
    }
    Admit(*reading.texture);
    Resident& resident = _residents.back();
    // Read ahead, not drawn: the first page to give its layer up among those of this frame.
    resident.lastUsedFrame = _frame - 1;
    Upload(resident, pixels, Vec2Int(0));
    resident.isUploaded = true;
}

bool GpuTextures::GivesLayerUp(const Resident& resident) const {
    if (resident.binding.layer < 0 || HoldsTheOnlyCopy(resident)) return false;
    // What the last frame drew is likely drawn again, while pages read ahead wait for the frame that needs them.
    return resident.lastUsedFrame + (resident.isDrawn ? 1 : IdleFrames) < _frame;
}

bool GpuTextures::HoldsTheOnlyCopy(const Resident& resident) {
    return resident.texture && resident.texture->_copy == Texture::Copy::None;
}

void GpuTextures::Free(const Binding& binding) {
    if (binding.layer >= 0) return;
    glDeleteTextures(1, &binding.name);
    glDeleteFramebuffers(1, &binding.framebuffer);
}

void GpuTextures::Prepare(std::span<const Texture* const> textures) {
    std::vector<const Texture*> newcomers;
    for (const Texture* texture : textures) {
        const auto found = std::ranges::find_if(_residents, [&](const auto& each) { return each.texture == texture; });
        if (found == _residents.end()) {
            newcomers.push_back(texture);
        } else {
            found->lastUsedFrame = _frame;
            found->isDrawn = true;
        }
    }
    ReserveLayers(std::ranges::count_if(newcomers, [](const Texture* texture) { return IsPage(*texture); }));
    for (const Texture* texture : newcomers) {
        Admit(*texture);
        _residents.back().isDrawn = true;
    }

    std::vector<Resident*> files;
    for (Resident& resident : _residents) {
        if (resident.lastUsedFrame != _frame) continue;
        const Texture& texture = *resident.texture;
        if (texture._file.empty())
            UploadWritten(resident);
        else if (!resident.isUploaded)
            files.push_back(&resident);
    }

    // So many at a time, as each holds its pixels until it is uploaded.
    for (std::size_t first = 0; first < files.size(); first += ReadsAhead)
        ReadAndUpload(std::span(files).subspan(first, std::min(ReadsAhead, files.size() - first)));
}

void GpuTextures::ReadAndUpload(std::span<Resident* const> files) {
    // What is drawn now does not wait for its turn among those read ahead, nor is it read twice.
    std::vector<Bitmap> bitmaps(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto read = std::ranges::find(_readings, files[i]->texture, &Reading::texture);
        if (read == _readings.end()) continue;
        bitmaps[i] = read->pixels.get();
        _readings.erase(read);
    }
    CountPreloads();
    ParallelFor(files.size(), 1, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            const Texture& texture = *files[i]->texture;
            if (bitmaps[i].pixels.empty()) bitmaps[i] = Texture::ReadFile(texture._file, texture.Size());
        }
    });
    for (std::size_t i = 0; i < files.size(); ++i) {
        Upload(*files[i], std::exchange(bitmaps[i], {}), Vec2Int(0));
        files[i]->isUploaded = true;
    }
}

void GpuTextures::UploadWritten(Resident& resident) const {
    const Texture& texture = *resident.texture;
    if (texture._copy == Texture::Copy::None) {
        // Its place may hold the pixels of a texture that had it before.
        if (!resident.isUploaded) Clear(resident.binding);
        for (const auto& [topLeft, pixels] : std::exchange(texture._unsent, {})) Upload(resident, pixels, topLeft);
    } else {
        if (!resident.isUploaded) texture._changed = {Vec2Int(0), texture.Size()};
        if (texture._changed && !texture._written.pixels.empty())
            UploadRegion(resident, texture._written, *texture._changed);
        texture._changed.reset();
    }
    resident.isUploaded = true;
}

GpuTextures::Binding GpuTextures::Find(const Texture& texture) const {
    return std::ranges::find_if(_residents, [&](const auto& each) { return each.texture == &texture; })->binding;
}

void GpuTextures::Admit(const Texture& texture) {
    Binding binding;
    if (IsPage(texture)) {
        binding.layer = TakeLayer();
        binding.name = _array;
    } else {
        binding.name = CreateTexture(GL_TEXTURE_2D, GL_LINEAR);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, texture.Size().x, texture.Size().y);
    }
    if (texture.IsRenderTarget()) {
        glGenFramebuffers(1, &binding.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, binding.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, binding.name, 0);
    }
    _residents.push_back({texture, binding, _frame});
}

int GpuTextures::TakeLayer() {
    for (int layer = 0; layer < _layerCount; ++layer)
        if (std::ranges::none_of(_residents, [&](const auto& each) { return each.binding.layer == layer; }))
            return layer;

    // The page that was drawn longest ago gives its layer up, unless this frame draws it too.
    const auto lastDrawn = [&](const Resident& each) {
        return each.binding.layer < 0 || HoldsTheOnlyCopy(each) ? _frame : each.lastUsedFrame;
    };
    const auto idlest = std::ranges::min_element(_residents, {}, lastDrawn);
    if (idlest != _residents.end() && lastDrawn(*idlest) < _frame)
        _residents.erase(idlest);
    else
        GrowArray(LayersPerGrowth);
    return TakeLayer();
}

void GpuTextures::ReserveLayers(std::ptrdiff_t count) {
    if (count == 0) return;
    if (_layerCount == 0) GrowArray(FirstLayerCount);
    const std::ptrdiff_t kept = std::ranges::count_if(_residents, [&](const auto& each) {
        return each.binding.layer >= 0 && (each.lastUsedFrame == _frame || HoldsTheOnlyCopy(each));
    });
    const std::ptrdiff_t missing = count + kept - _layerCount;
    if (missing > 0) GrowArray(static_cast<int>((missing + LayersPerGrowth - 1) / LayersPerGrowth * LayersPerGrowth));
}

void GpuTextures::GrowArray(int layers) {
    const GLuint old = std::exchange(_array, CreateTexture(GL_TEXTURE_2D_ARRAY, GL_LINEAR_MIPMAP_NEAREST));
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, PageLevels, GL_RGBA8, Texture::PageSize, Texture::PageSize,
                   _layerCount + layers);
    // What the pages hold moves over on the device: reading them from their files again would cost far more.
    CopyLayers(old, _array, _layerCount);
    glDeleteTextures(1, &old);
    _layerCount += layers;
    for (Resident& resident : _residents)
        if (resident.binding.layer >= 0) resident.binding.name = _array;
}

void GpuTextures::UploadRegion(const Resident& resident, const Bitmap& bitmap, Texture::Region region) const {
    if (resident.binding.layer >= 0) {
        // The region is widened to whole texels of the smallest level.
        region = {region.min / SmallestTexel * SmallestTexel,
                  (region.max + SmallestTexel - 1) / SmallestTexel * SmallestTexel};
    }
    // A whole page goes up as it is: a copy of it would cost as much memory again.
    if (region.min == Vec2Int(0) && region.max == bitmap.size)
        Upload(resident, bitmap, Vec2Int(0));
    else
        Upload(resident, Crop(bitmap, region), region.min);
}

void GpuTextures::Upload(const Resident& resident, const Bitmap& pixels, Vec2Int topLeft) const {
    if (resident.binding.layer < 0) {
        glBindTexture(GL_TEXTURE_2D, resident.binding.name);
        glTexSubImage2D(GL_TEXTURE_2D, 0, topLeft.x, topLeft.y, pixels.size.x, pixels.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.pixels.data());
        return;
    }

    Bitmap half;
    const Bitmap* level = &pixels;
    glBindTexture(GL_TEXTURE_2D_ARRAY, _array);
    for (int number = 0; number < PageLevels; ++number) {
        if (number > 0) level = &(half = Halve(*level));
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, number, topLeft.x >> number, topLeft.y >> number, resident.binding.layer,
                        level->size.x, level->size.y, 1, GL_RGBA, GL_UNSIGNED_BYTE, level->pixels.data());
    }
}

void GpuTextures::Clear(const Binding& binding) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    for (int level = 0; level < (binding.layer >= 0 ? PageLevels : 1); ++level) {
        if (binding.layer >= 0)
            glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, binding.name, level, binding.layer);
        else
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, binding.name, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
}

} // namespace velmora
