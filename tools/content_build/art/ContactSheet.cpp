/*
 * Gathers SVG files, renders their sprites and lays them out in rows, each with its name below.
 * The places are worked out first, because the sheet's size is known only once the last sprite has
 * one. The second pass relies on places and sprites having the same order.
 */
#include "content_build/art/ContactSheet.h"

#include "content_build/art/RenderedSprite.h"
#include "engine/core/Files.h"

#include <algorithm>

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr int RowWidth = 1800;
constexpr int Gap = 10;
constexpr int LabelHeight = 16;
constexpr double FontSize = 11;

// Climbs from the file towards the root and takes the nearest folder that holds `palettes`.
// Without one the path is empty.
fs::path PaletteFolderAbove(const fs::path& source) {
    for (fs::path folder = fs::absolute(source); folder.has_relative_path(); folder = folder.parent_path())
        if (fs::is_directory(folder / "palettes")) return folder / "palettes";
    return {};
}

int LabelWidth(const std::string& label) {
    // Measuring text needs a pen, and the sheet does not exist yet. The font size must match the
    // one the labels are drawn with.
    const Bitmap scratch(1, 1);
    cairo_text_extents_t extents;
    cairo_set_font_size(scratch.Pen(), FontSize);
    cairo_text_extents(scratch.Pen(), label.c_str(), &extents);
    return static_cast<int>(extents.x_advance);
}

} // namespace

void WriteContactSheet(const fs::path& png, const std::vector<fs::path>& sources) {
    std::vector<fs::path> files;
    for (const auto& source : sources)
        std::ranges::copy(fs::is_directory(source) ? Files::Find(source, ".svg") : std::vector{source},
                          std::back_inserter(files));
    if (files.empty()) throw std::runtime_error("There are no drawings to show.");
    // The palettes found above the first file serve the whole sheet.
    const auto sprites = RenderSprites(files, PaletteFolderAbove(files.front()));

    std::vector<std::pair<int, int>> places;
    int x = Gap, y = Gap, width = 0, height = 0;
    for (const auto& [drawing, bitmap, _] : sprites) {
        const int cellWidth = std::max(bitmap.Width(), LabelWidth(drawing.name)) + Gap;
        // A row breaks only when something stands in it, so a sprite wider than the row still gets
        // placed. With x at 1500, a cell of 400 would end at 1900, so it moves to x = 10 below the
        // tallest cell so far.
        if (x > Gap && x + cellWidth > RowWidth) x = Gap, y = height;
        places.emplace_back(x, y);
        x += cellWidth;
        width = std::max(width, x);
        height = std::max(height, y + bitmap.Height() + LabelHeight + Gap);
    }

    Bitmap sheet(width, height);
    cairo_t* pen = sheet.Pen();
    cairo_set_source_rgb(pen, 0.60, 0.66, 0.64);
    cairo_paint(pen);
    cairo_set_source_rgb(pen, 0.1, 0.1, 0.1);
    cairo_set_font_size(pen, FontSize);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const auto [left, top] = places[i];
        sheet.Paste(sprites[i].bitmap, left, top);
        // Text is placed by its baseline, so the font size is added to keep the letters below the
        // picture.
        cairo_move_to(pen, left, top + sprites[i].bitmap.Height() + FontSize + 1);
        cairo_show_text(pen, sprites[i].drawing.name.c_str());
        // Showing text leaves a current point behind, which is dropped before the next sprite.
        cairo_new_path(pen);
    }
    sheet.WritePng(png);
}

} // namespace velmora
