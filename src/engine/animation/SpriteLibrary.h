#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <boost/describe.hpp>

#include <map>

namespace velmora {

/// A table of sprites by category and label.
struct SpriteLibraryAsset {
    using Labels = std::map<std::string, Asset<Sprite>, std::less<>>;

    std::map<std::string, Labels, std::less<>> categories;

    /// Null when there is none.
    Asset<Sprite> GetSprite(std::string_view category, std::string_view label) const;
};
BOOST_DESCRIBE_STRUCT(SpriteLibraryAsset, (), (categories))

/// Holds the sprite library that its object is drawn from.
class SpriteLibrary final : public Component {
public:
    const Asset<SpriteLibraryAsset>& Library() const { return library; }
    void SetLibrary(Asset<SpriteLibraryAsset> asset) { library = std::move(asset); }

    /// Null when there is none.
    Asset<Sprite> GetSprite(std::string_view category, std::string_view label) const {
        return library ? library->GetSprite(category, label) : nullptr;
    }

private:
    Asset<SpriteLibraryAsset> library;

    BOOST_DESCRIBE_CLASS(SpriteLibrary, (Component), (), (), (library))
};

} // namespace velmora
