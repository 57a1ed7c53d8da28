/*
 * Loads sprite atlases from their text indexes and hands out single sprites by address. An atlas
 * reads every index in its folder, creates one texture per page and maps sprite names to their
 * places on the pages. Both entry points get the atlas through the asset store: LoadAsset picks a
 * sprite from it, and PreloadGroup asks for the pages of one index ahead of use.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Files.h"
#include "engine/render/Texture.h"
#include "engine/scene/AssetStore.h"

#include <fmt/format.h>

#include <sstream>

namespace velmora {
namespace {

/// A rectangle with its four corners cut.
constexpr std::size_t MaxOutlineCorners = 8;

/// Every sprite of one atlas, from the indexes of its groups.
struct SpriteAtlas {
    std::map<std::string, Sprite, std::less<>> sprites;
    /// The pages of each group, by the name of its index.
    std::map<std::string, std::vector<Asset<Texture>>, std::less<>> groups;

    static Asset<SpriteAtlas> LoadAsset(AssetStore& store, std::string_view name) {
        const auto atlas = std::make_shared<SpriteAtlas>();
        for (const auto& index : Files::Find(store.PathOf(fmt::format("atlases/{}", name)), ".index"))
            atlas->ReadIndex(index);
        return atlas;
    }

    // Each record is a run of fields separated by white space, and the loop ends when no further
    // name can be read.
    void ReadIndex(const std::filesystem::path& index) {
        std::map<int, Asset<Texture>> pages;
        std::istringstream lines(Files::Read(index));
        for (Sprite sprite; lines >> sprite.name;) {
            int page = 0;
            Vec2Int topLeft, size;
            float scale = 0;
            lines >> page >> topLeft.x >> topLeft.y >> size.x >> size.y >> sprite.pivot.x >> sprite.pivot.y >> scale;
            lines >> sprite.border.x >> sprite.border.y >> sprite.border.z >> sprite.border.w;
            ReadOutline(lines, size, sprite);
            // A failed read makes all later ones fail too, so this one check covers the whole
            // record, outline included. It also keeps the division by `scale` below from meeting
            // zero.
            if (!lines || scale <= 0) throw std::runtime_error("The atlas " + index.string() + " is damaged");

            if (!pages.contains(page)) {
                // Page 3 of `ui.index` is `ui.3.png` beside it.
                const auto file = std::filesystem::path(index).replace_extension(fmt::format("{}.png", page));
                pages[page] = std::make_shared<Texture>(Vec2Int(Texture::PageSize), file);
            }
            sprite.texture = pages[page];
            sprite.uv = sprite.texture->UvOf(topLeft, size);
            // The scale is in pixels per unit: 200 pixels at a scale of 100 are 2 units.
            sprite.size = Vec2(size) / scale;
            // When a name occurs twice in the atlas, the first sprite read stays.
            sprites.emplace(sprite.name, sprite);
        }
        auto& group = groups[index.stem().string()];
        for (const auto& [number, page] : pages) group.push_back(page);
    }

    /// The index gives the outline in pixels from the sprite's top left.
    static void ReadOutline(std::istream& lines, Vec2Int size, Sprite& sprite) {
        std::size_t count = 0;
        lines >> count;
        // Failing the stream here reports the atlas as damaged, and keeps a wrong count from
        // sizing the outline.
        if (count > MaxOutlineCorners) lines.setstate(std::ios::failbit);
        sprite.outline.resize(lines ? count : 0);
        for (Vec2& corner : sprite.outline) {
            lines >> corner.x >> corner.y;
            // Turns pixels from the top into fractions from the bottom. In a sprite of 40 by 20,
            // the corner 10, 0 becomes 0.25, 1.
            corner = {corner.x / size.x, 1 - corner.y / size.y};
            if (corner != glm::clamp(corner, 0.0F, 1.0F)) lines.setstate(std::ios::failbit);
        }
    }
};

} // namespace

void Sprite::PreloadGroup(AssetStore& store, std::string_view atlas, std::string_view group) {
    const auto loaded = store.Load<SpriteAtlas>(atlas);
    const auto found = loaded->groups.find(group);
    if (found == loaded->groups.end())
        throw std::runtime_error(fmt::format("The atlas {} has no group {}", atlas, group));
    for (const auto& page : found->second) page->Preload();
}

Asset<Sprite> Sprite::LoadAsset(AssetStore& store, std::string_view address) {
    const auto bracket = address.find('[');
    if (bracket != std::string_view::npos && address.ends_with(']')) {
        const auto atlas = store.Load<SpriteAtlas>(address.substr(0, bracket));
        // In `ui[coin]` the bracket is at 2 and the length is 8, so the name starts at 3 and has 8
        // - 2 - 2 = 4 letters.
        const auto found = atlas->sprites.find(address.substr(bracket + 1, address.size() - bracket - 2));
        // The result points into the atlas and shares its ownership, so holding one sprite keeps
        // the whole atlas alive.
        if (found != atlas->sprites.end()) return {atlas, &found->second};
    }
    throw std::runtime_error(fmt::format("There is no sprite \"{}\"", address));
}

} // namespace velmora
