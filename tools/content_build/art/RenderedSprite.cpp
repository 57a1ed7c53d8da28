#include "content_build/art/RenderedSprite.h"

#include "engine/core/Color.h"
#include "engine/core/Jobs.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <numbers>

namespace velmora {
namespace {

struct Outline {
    const char* suffix;
    Color color;
    /// In SVG units.
    double width;
};
constexpr Outline Outlines[] = {{"_Outline1", Color::White(), 5}, {"_Outline2", {0.29f, 0.196f, 0.157f}, 3}};
constexpr int OutlineDirections = 24;
constexpr int LargestSide = AtlasPageSize - 2 * AtlasGutter;

/// Rounds up, so that neighbouring tiles overlap rather than leave a seam.
double ToPixels(double units, double scale) {
    return std::max(1.0, std::ceil(units * scale - 0.01));
}

Bitmap BlankFor(const Drawing& drawing, double width, double height) {
    if (std::max(width, height) > LargestSide)
        throw std::runtime_error(fmt::format("{}: {} is too large: {} x {} pixels, where a page takes {}",
                                             drawing.origin, drawing.name, width, height, LargestSide));
    return {static_cast<int>(width), static_cast<int>(height)};
}

Bitmap Render(const Drawing& drawing) {
    const RsvgRectangle viewport{0, 0, ToPixels(drawing.width, drawing.scale), ToPixels(drawing.height, drawing.scale)};
    Bitmap bitmap = BlankFor(drawing, viewport.width, viewport.height);

    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(drawing.svg.data()), drawing.svg.size(), &error),
        g_object_unref);
    if (!handle || !rsvg_handle_render_document(handle.get(), bitmap.Pen(), &viewport, &error))
        throw std::runtime_error(fmt::format("{}: {}", drawing.origin, error->message));
    return bitmap;
}

/// The sprite grows by the outline on every side; its pivot and borders stay on the same spots of the picture.
RenderedSprite Outlined(const RenderedSprite& plain, const Outline& outline) {
    Drawing drawing = plain.drawing;
    const int margin = static_cast<int>(ToPixels(outline.width, drawing.scale));
    Bitmap bitmap = BlankFor(drawing, plain.bitmap.Width() + 2 * margin, plain.bitmap.Height() + 2 * margin);

    cairo_set_source_rgb(bitmap.Pen(), outline.color.r, outline.color.g, outline.color.b);
    for (const double radius : {margin - 0.5, margin / 2.0})
        for (int i = 0; i < OutlineDirections; ++i) {
            const double angle = 2 * std::numbers::pi * i / OutlineDirections;
            cairo_mask_surface(bitmap.Pen(), plain.bitmap.Surface(), margin + radius * std::cos(angle),
                               margin + radius * std::sin(angle));
        }
    bitmap.Paste(plain.bitmap, margin, margin);

    drawing.name += outline.suffix;
    drawing.pivotX = (drawing.pivotX * plain.bitmap.Width() + margin) / bitmap.Width();
    drawing.pivotY = (drawing.pivotY * plain.bitmap.Height() + margin) / bitmap.Height();
    for (double& side : drawing.border)
        if (side > 0) side += margin / drawing.scale;
    return {std::move(drawing), std::move(bitmap)};
}

/// Calls `make` for every item in parallel, and joins the lists that it returns.
template <class Items, class Make>
auto ParallelJoin(const Items& items, Make make) {
    std::vector<decltype(make(items[0]))> lists(items.size());
    ParallelFor(items.size(), 1, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) lists[i] = make(items[i]);
    });
    decltype(make(items[0])) joined;
    for (auto& list : lists) std::ranges::move(list, std::back_inserter(joined));
    return joined;
}

} // namespace

std::vector<std::string> SpriteNames(const Drawing& drawing) {
    std::vector names{drawing.name};
    if (drawing.hasOutlines)
        for (const auto& outline : Outlines) names.push_back(drawing.name + outline.suffix);
    return names;
}

std::vector<RenderedSprite> RenderSprites(std::span<const std::filesystem::path> files,
                                          const std::filesystem::path& paletteFolder) {
    const auto drawings = ParallelJoin(files, [&](const auto& file) { return ReadDrawings(file, paletteFolder); });
    return ParallelJoin(drawings, [](const Drawing& drawing) {
        std::vector<RenderedSprite> sprites;
        sprites.push_back({drawing, Render(drawing)});
        if (drawing.hasOutlines)
            for (const auto& outline : Outlines) sprites.push_back(Outlined(sprites.front(), outline));
        return sprites;
    });
}

} // namespace velmora
