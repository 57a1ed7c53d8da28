/*
 * Moves pixels between PNG files, bitmaps in memory and the textures that a device takes them
 * from. Write either merges pixels into a kept copy and widens the changed region, or queues them
 * for the device. Preload requests gather in one list per run; TakePreloads hands them over,
 * CountPreloadsOnDevice reports what still waits, and PreloadProgress turns both counts into a
 * share.
 */
#include "engine/render/Texture.h"

#include "engine/core/PerRun.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

namespace velmora {

Bitmap Bitmap::LoadPng(const std::filesystem::path& file) {
    Vec2Int size;
    // The 4 asks for four channels whatever the file holds, so the copy below matches the byte
    // count of a Bitmap of this size.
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
    // An empty bitmap is ignored wherever it is placed, before the range is checked.
    if (bitmap.pixels.empty()) return;
    if (glm::min(topLeft, 0) != Vec2Int(0) || glm::max(end, _size) != _size)
        throw std::out_of_range("Wrote outside a texture");
    if (_copy == Copy::None) {
        // One odd value sets the lowest bit of the combined number, so a single test covers all
        // four: 4 | 6 | 8 | 3 is 15.
        if ((topLeft.x | topLeft.y | bitmap.size.x | bitmap.size.y) % 2 != 0)
            throw std::invalid_argument("A texture without a copy takes writes of even places and sizes only");
        _unsent.push_back({topLeft, bitmap});
        return;
    }

    if (_written.pixels.empty()) _written = Bitmap(_size);
    for (int y = 0; y < bitmap.size.y; ++y)
        std::memcpy(_written.At(topLeft.x, topLeft.y + y), bitmap.At(0, y), std::size_t{4} * bitmap.size.x);
    // The region stays a single rectangle, so two writes far apart also mark the pixels between
    // them.
    _changed = _changed ? Region{glm::min(_changed->min, topLeft), glm::max(_changed->max, end)} : Region{topLeft, end};
}

namespace {

struct PreloadRequests {
    /// Not yet taken by a device.
    std::vector<Ref<const Texture>> asked;
    std::size_t onDevice = 0;
    /// The most that waited at once since none did, which the progress is a share of.
    std::size_t most = 0;
    bool isTaken = false;

    std::size_t Waiting() const { return asked.size() + onDevice; }
    // The peak stays until nothing waits, then starts over. With a peak of 4 and 1 still waiting,
    // the progress is 0.75.
    void Recount() { most = Waiting() == 0 ? 0 : std::max(most, Waiting()); }
};

PreloadRequests& Preloads() {
    return PerRun<PreloadRequests>();
}

} // namespace

void Texture::Preload() const {
    std::vector<Ref<const Texture>>& asked = Preloads().asked;
    // Only requests not yet taken are searched, so a texture that was taken earlier can be asked
    // for again.
    if (_file.empty() || std::ranges::find(asked, this, &Ref<const Texture>::Get) != asked.end()) return;
    std::erase(asked, nullptr);
    asked.emplace_back(*this);
    Preloads().Recount();
}

float Texture::PreloadProgress() {
    const PreloadRequests& preloads = Preloads();
    if (!preloads.isTaken || preloads.Waiting() == 0) return 1;
    return 1 - static_cast<float>(preloads.Waiting()) / static_cast<float>(preloads.most);
}

std::vector<Ref<const Texture>> Texture::TakePreloads() {
    Preloads().isTaken = true;
    // The device counts them again at once, so the share done is not reset in between.
    return std::exchange(Preloads().asked, {});
}

void Texture::CountPreloadsOnDevice(std::size_t count) {
    Preloads().onDevice = count;
    Preloads().Recount();
}

Rect Texture::UvOf(Vec2Int topLeft, Vec2Int size) const {
    // Pixels count down from the top but uv counts up from the bottom: in a texture 100 high, a
    // region at y 10 with height 20 starts at 70, so v runs from 0.7 to 0.9.
    const Vec2 bottomLeft(topLeft.x, _size.y - topLeft.y - size.y);
    return {bottomLeft / Vec2(_size), (bottomLeft + Vec2(size)) / Vec2(_size)};
}

Bitmap Texture::ReadFile(const std::filesystem::path& file, Vec2Int size) {
    Bitmap bitmap = Bitmap::LoadPng(file);
    if (bitmap.size != size) throw std::runtime_error("The picture " + file.string() + " has the wrong size");
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += 4) {
        std::uint8_t* pixel = &bitmap.pixels[i];
        if (pixel[3] == 255) continue;
        // Adding 127 rounds to the nearest value in whole numbers: 200 at alpha 128 gives 25727 /
        // 255, which is 100.
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
    return bitmap;
}

} // namespace velmora
