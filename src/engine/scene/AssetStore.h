#pragma once

#include "engine/core/DataNode.h"
#include "engine/scene/Asset.h"

#include <filesystem>
#include <map>
#include <typeindex>

namespace velmora {

class AssetStore;

/// Reads a settings asset. Defined in DataReader.h, which whoever loads such an asset includes.
template <class T>
Asset<T> LoadDescribedAsset(AssetStore& store, std::string_view address);

/// Loads what the content build made, by address, and keeps it until it is released.
class AssetStore {
public:
    /// The content build's list of the files that it made, with their sizes.
    static constexpr const char* ManifestName = "manifest";

    /// Throws when the folder is missing, or when a file of its manifest is missing or of another size.
    explicit AssetStore(std::filesystem::path folder);

    /// `T` has a static `LoadAsset(AssetStore&, address)`, or is a described class that a document fills.
    /// Throws when there is no such asset or it is damaged.
    template <class T>
    Asset<T> Load(std::string_view address) {
        auto& ofType = _loaded[typeid(T)];
        if (const auto found = ofType.find(address); found != ofType.end())
            return std::static_pointer_cast<const T>(found->second);

        Asset<T> asset;
        if constexpr (requires { T::LoadAsset(*this, address); })
            asset = T::LoadAsset(*this, address);
        else
            asset = LoadDescribedAsset<T>(*this, address);
        ofType.emplace(address, asset);
        return asset;
    }

    /// Forgets the asset; it goes when its last user lets go of it.
    void Release(std::string_view address);
    void ReleaseAll() { _loaded.clear(); }

    /// The addresses of the documents that carry the label, or just `key` when that is a document's address.
    std::vector<std::string> Locate(std::string_view key) const;

    /// The addresses of all templates, scenes and settings assets.
    std::vector<std::string> DocumentAddresses() const;
    bool HasDocument(std::string_view address) const;
    DataNode ReadDocument(std::string_view address) const;

    /// A file packaged with the game, by its path in the assets folder.
    std::string ReadResource(std::string_view path) const;
    /// Throws when the path would lead out of the assets folder.
    std::filesystem::path PathOf(std::string_view path) const;

private:
    std::filesystem::path _folder;
    std::map<std::type_index, std::map<std::string, Asset<void>, std::less<>>> _loaded;
};

/// The current world's store.
AssetStore& Assets();

} // namespace velmora
