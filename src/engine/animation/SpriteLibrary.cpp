/*
 * Finds a sprite by category and then by label, and gives null when either is missing.
 */
#include "engine/animation/SpriteLibrary.h"

#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_ASSET(SpriteLibraryAsset);
VELMORA_COMPONENT(SpriteLibrary);

// The maps compare with std::less<>, so the views are looked up without building strings.
Asset<Sprite> SpriteLibraryAsset::GetSprite(std::string_view category, std::string_view label) const {
    const auto labels = categories.find(category);
    if (labels == categories.end()) return nullptr;
    const auto found = labels->second.find(label);
    return found == labels->second.end() ? nullptr : found->second;
}

} // namespace velmora
