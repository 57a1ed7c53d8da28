/*
 * Sorts the SVG files under `art/` by their first two folders and adds one job for each such
 * group. That job renders the sprites, packs them on square pages, and writes the pages as PNG
 * files beside one text index. Packing works in cells rather than pixels, and WriteGroup turns the
 * cells back into pixels when it pastes. A second kind of job, one for each atlas, writes nothing
 * and only checks that no sprite name occurs twice. Both kinds list included files and palettes as
 * inputs next to the drawings.
 */
#include "content_build/art/ArtStage.h"

#include "content_build/ContentBuilder.h"
#include "content_build/art/RenderedSprite.h"
#include "engine/core/Files.h"

#include <fmt/format.h>

#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_rect_pack.h>

#include <map>
#include <set>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using Paths = std::vector<fs::path>;

/// Packing counts in cells of one gutter, which keeps every sprite aligned.
constexpr int PageCells = AtlasPageSize / AtlasGutter;

// Rounds up to whole cells and adds an empty cell on each side for the gutter. Were the gutter 8
// pixels, a side of 20 would take 3 cells and 2 more, so 5.
int CellsFor(int pixels) {
    return (pixels + AtlasGutter - 1) / AtlasGutter + 2;
}

/// Takes the rectangles that fit on one page out of `waiting`, and returns them placed.
std::vector<stbrp_rect> FillPage(std::vector<stbrp_rect>& waiting) {
    stbrp_context context;
    // The context points into the nodes, so they must live until the packing is done. With as many
    // nodes as the page has columns, the packer need not round widths up.
    std::vector<stbrp_node> nodes(PageCells);
    stbrp_init_target(&context, PageCells, PageCells, nodes.data(), PageCells);
    stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()));

    // Copied after packing, so that both lists carry the same was_packed flags and split cleanly
    // into placed and still waiting.
    auto placed = waiting;
    std::erase_if(placed, [](const stbrp_rect& rect) { return !rect.was_packed; });
    std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
    return placed;
}

// The fields are separated by spaces, which is why a name may not hold one. The border is kept as
// left, top, right, bottom but written as left, bottom, right, top. The number of outline points
// comes before the points, so a reader knows where the line ends.
std::string IndexLine(const RenderedSprite& sprite, std::size_t page, int x, int y) {
    const Drawing& drawing = sprite.drawing;
    const auto [left, top, right, bottom] = drawing.border;
    std::string line = fmt::format("{} {} {} {} {} {} {:g} {:g} {:g} {:g} {:g} {:g} {:g} {}", drawing.name, page, x, y,
                                   sprite.bitmap.Width(), sprite.bitmap.Height(), drawing.pivotX, drawing.pivotY,
                                   drawing.scale, left, bottom, right, top, sprite.outline.size());
    for (const auto [pointX, pointY] : sprite.outline)
        line += fmt::format(" {:g} {:g}", std::round(pointX * 100) / 100, std::round(pointY * 100) / 100);
    return line + "\n";
}

Paths WriteGroup(const std::vector<RenderedSprite>& sprites, const std::string& stem) {
    // Each rectangle's id is its index in `sprites`, which still finds the bitmap after packing
    // has split the list over several pages.
    std::vector<stbrp_rect> waiting;
    for (const auto& sprite : sprites)
        waiting.push_back(
            {static_cast<int>(waiting.size()), CellsFor(sprite.bitmap.Width()), CellsFor(sprite.bitmap.Height())});

    Paths written;
    std::string index;
    // The loop ends only if each round places something, so no sprite may be larger than a page
    // less a gutter on either side. RenderSprites refuses larger ones.
    for (std::size_t number = 0; !waiting.empty(); ++number) {
        Bitmap page(AtlasPageSize, AtlasPageSize);
        for (const auto& rect : FillPage(waiting)) {
            // Steps over the empty cell at the left and top, so a rectangle at cell 0 starts one
            // gutter into the page.
            const int x = (rect.x + 1) * AtlasGutter, y = (rect.y + 1) * AtlasGutter;
            // The gutter is filled with the sprite's own edge pixels, so filtering at its border
            // does not blend in a neighbour or the empty page.
            page.Paste(sprites[rect.id].bitmap, x, y, AtlasGutter);
            index += IndexLine(sprites[rect.id], number, x, y);
        }
        page.WritePng(written.emplace_back(fmt::format("{}.{}.png", stem, number)));
    }
    Files::Write(written.emplace_back(stem + ".index"), index);
    return written;
}

/// An address names no group, so a name must be unique in the whole atlas.
void CheckNames(const Paths& files, const fs::path& palettes) {
    std::map<std::string, std::string> origins;
    for (const auto& file : files) {
        std::vector<Drawing> drawings;
        try {
            drawings = ReadDrawings(file, palettes);
        } catch (const std::runtime_error&) {
            continue; // The job of the file's group reports it.
        }
        for (const auto& drawing : drawings)
            for (const auto& name : SpriteNames(drawing))
                if (const auto [first, isNew] = origins.emplace(name, drawing.origin); !isNew)
                    throw std::runtime_error(
                        fmt::format("{}: the sprite {} is also drawn at {}", drawing.origin, name, first->second));
    }
}

Paths WithSources(const Paths& files, const fs::path& palettes) {
    // Drawings often share a palette or an include; the set names each once, in a stable order.
    std::set<fs::path> all(files.begin(), files.end());
    for (const auto& file : files)
        for (const auto& source : SourcesOfDrawings(file, palettes)) all.insert(source);
    return {all.begin(), all.end()};
}

} // namespace

void AddArtJobs(ContentBuilder& builder) {
    const fs::path art = builder.Content() / "art";
    const fs::path palettes = art / "palettes";

    std::map<fs::path, Paths> atlases, groups;
    for (const auto& file : Files::Find(art, ".svg")) {
        const fs::path relative = file.lexically_relative(art);
        const Paths steps(relative.begin(), relative.end());
        // The least is atlas, group and file name. Deeper folders join the group above them:
        // `ui/buttons/small/ok.svg` belongs to `ui/buttons`.
        if (steps.size() < 3) throw std::runtime_error(file.string() + ":1: a drawing belongs in art/<atlas>/<group>/");
        atlases[steps[0]].push_back(file);
        groups[steps[0] / steps[1]].push_back(file);
    }

    for (const auto& [group, paths] : groups)
        builder.Add({"art " + group.string(), WithSources(paths, palettes),
                     [files = paths, palettes, stem = builder.Assets() / "atlases" / group] {
                         return WriteGroup(RenderSprites(files, palettes), stem);
                     }});
    for (const auto& [atlas, paths] : atlases)
        builder.Add({"sprite names " + atlas.string(), WithSources(paths, palettes), [files = paths, palettes] {
                         CheckNames(files, palettes);
                         return Paths{};
                     }});
}

} // namespace velmora
