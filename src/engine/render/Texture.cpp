#include "engine/render/Texture.h"

#include "engine/core/PerRun.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

namespace velmora {

Bitmap Bitmap::LoadPng(const std::filesystem::path& file) {
    Vec2Int size;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load(file.c_str(), &size.x, &size.y, nullptr, 4),
                                                           stbi_image_free);
    if (!pixels) throw std::runtime_error("The picture " + file.string() + " is missing or damaged");

    Bitmap bitmap(size);
    std::memcpy(bitmap.pixels.data(), pixels.get(), bitmap.pixels.size());
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    if (!stbi_write_png(file.c_str(), size.x, size.y, 4, pixels.data(), 4 * size.x))
        throw std::runtime_error("Cannot write " + file.string());
}

void Texture::Write(Vec2Int topLeft, const Bitmap& bitmap) {
    const Vec2Int end = topLeft + bitmap.size;
    if (bitmap.pixels.empty()) return;
    if (glm::min(topLeft, 0) != Vec2Int(0) || glm::max(end, _size) != _size)
        throw std::out_of_range("Wrote outside a texture");

    if (_written.pixels.empty()) _written = Bitmap(_size);
    for (int y = 0; y < bitmap.size.y; ++y)
        std::memcpy(_written.At(topLeft.x, topLeft.y + y), bitmap.At(0, y), std::size_t{4} * bitmap.size.x);
    _changed = _changed ? Region{glm::min(_changed->min, topLeft), glm::max(_changed->max, end)} : Region{topLeft, end};
}

namespace {

struct PreloadRequests : std::vector<Ref<const Texture>> {};

std::vector<Ref<const Texture>>& Preloads() {
    return PerRun<PreloadRequests>();
}

} // namespace

void Texture::Preload() const {
    if (_file.empty() || std::ranges::find(Preloads(), this, &Ref<const Texture>::Get) != Preloads().end()) return;
    std::erase(Preloads(), nullptr);
    Preloads().emplace_back(*this);
}

std::vector<Ref<const Texture>> Texture::TakePreloads() {
    return std::exchange(Preloads(), {});
}

Rect Texture::UvOf(Vec2Int topLeft, Vec2Int size) const {
    const Vec2 bottomLeft(topLeft.x, _size.y - topLeft.y - size.y);
    return {bottomLeft / Vec2(_size), (bottomLeft + Vec2(size)) / Vec2(_size)};
}

Bitmap Texture::ReadFile(const std::filesystem::path& file, Vec2Int size) {
    Bitmap bitmap = Bitmap::LoadPng(file);
    if (bitmap.size != size) throw std::runtime_error("The picture " + file.string() + " has the wrong size");
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += 4) {
        std::uint8_t* pixel = &bitmap.pixels[i];
        if (pixel[3] == 255) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
    return bitmap;
}

} // namespace velmora
