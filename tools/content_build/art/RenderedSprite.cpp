#include "content_build/art/RenderedSprite.h"

#include "engine/core/Color.h"
#include "engine/core/Jobs.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <limits>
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

/// How far filtering reaches from a pixel, in pixels, at the smallest mip level of the pages.
constexpr double OutlineMargin = 6;
/// The rise of the floor diamond's edges over their run.
constexpr double FloorSlope = 0.57735;
/// Each cut corner costs geometry: every second corner of the outline is one more quad, which costs the driver and
/// the engine about as much as blending this many pixels.
constexpr double PixelsPerQuad = 1000;

/// Keeps the points where `a * x + b * y` is at most `limit`.
struct HalfPlane {
    double a, b;
    double limit = -std::numeric_limits<double>::infinity();
};

std::vector<OutlinePoint> Cut(const std::vector<OutlinePoint>& polygon, const HalfPlane& plane) {
    const auto side = [&](const OutlinePoint& point) { return plane.a * point.x + plane.b * point.y - plane.limit; };
    std::vector<OutlinePoint> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const OutlinePoint& from = polygon[i];
        const OutlinePoint& to = polygon[(i + 1) % polygon.size()];
        const double fromSide = side(from), toSide = side(to);
        if (fromSide <= 0) kept.push_back(from);
        if ((fromSide < 0 && toSide > 0) || (fromSide > 0 && toSide < 0)) {
            const double share = fromSide / (fromSide - toSide);
            kept.push_back({from.x + share * (to.x - from.x), from.y + share * (to.y - from.y)});
        }
    }
    return kept;
}

double AreaOf(const std::vector<OutlinePoint>& polygon) {
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const OutlinePoint& from = polygon[i];
        const OutlinePoint& to = polygon[(i + 1) % polygon.size()];
        twice += from.x * to.y - to.x * from.y;
    }
    return std::abs(twice) / 2;
}

/// The sides of the rectangle, then the four diagonals, each pushed out to the farthest visible pixel and the margin.
std::array<HalfPlane, 8> PlanesAround(const Bitmap& bitmap) {
    std::array<HalfPlane, 8> planes{
        {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {FloorSlope, 1}, {FloorSlope, -1}, {-FloorSlope, 1}, {-FloorSlope, -1}}};
    cairo_surface_flush(bitmap.Surface());
    const unsigned char* data = cairo_image_surface_get_data(bitmap.Surface());
    const int stride = cairo_image_surface_get_stride(bitmap.Surface());
    for (int y = 0; y < bitmap.Height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < bitmap.Width(); ++x) {
            if ((row[x] >> 24) == 0) continue;
            for (HalfPlane& plane : planes) {
                const double farX = plane.a > 0 ? x + 1 + OutlineMargin : x - OutlineMargin;
                const double farY = plane.b > 0 ? y + 1 + OutlineMargin : y - OutlineMargin;
                plane.limit = std::max(plane.limit, plane.a * farX + plane.b * farY);
            }
        }
    }
    return planes;
}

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
    return {std::move(drawing), std::move(bitmap), {}};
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

std::vector<OutlinePoint> OutlineOf(const Bitmap& bitmap) {
    const auto width = static_cast<double>(bitmap.Width()), height = static_cast<double>(bitmap.Height());
    std::vector<OutlinePoint> trimmed{{0, 0}, {width, 0}, {width, height}, {0, height}};
    const std::array<HalfPlane, 8> planes = PlanesAround(bitmap);
    for (std::size_t i = 0; i < 4; ++i) trimmed = Cut(trimmed, planes[i]);
    if (AreaOf(trimmed) == 0) return {};

    // The corners that are worth cutting: of every choice, the one that costs least.
    const auto cost = [](const std::vector<OutlinePoint>& outline) {
        return AreaOf(outline) + PixelsPerQuad * static_cast<double>((outline.size() - 1) / 2);
    };
    std::vector<OutlinePoint> best = trimmed;
    for (unsigned corners = 1; corners < 16; ++corners) {
        std::vector<OutlinePoint> cut = trimmed;
        for (std::size_t i = 0; i < 4; ++i)
            if (corners & (1U << i)) cut = Cut(cut, planes[4 + i]);
        if (cost(cut) < cost(best)) best = std::move(cut);
    }
    return best;
}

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
        for (RenderedSprite& sprite : sprites) sprite.outline = OutlineOf(sprite.bitmap);
        return sprites;
    });
}

} // namespace velmora
