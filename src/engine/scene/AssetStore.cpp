/*
 * Maps asset addresses to files under one folder and reads them. Documents live under "documents"
 * with the ending ".doc", and labels under "labels" as plain lists of addresses. Paths built from
 * an address or a key pass through PathOf, which keeps them inside the folder. The loaded assets
 * themselves are filled in by Load; here they are only released.
 */
#include "engine/scene/AssetStore.h"

#include "engine/core/Files.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

#include <iomanip>
#include <sstream>

namespace velmora {

namespace fs = std::filesystem;

namespace {

std::string DocumentPath(std::string_view address) {
    return fmt::format("documents/{}.doc", address);
}

/// Throws at the first file that the manifest lists and that is missing or of another size.
void CheckAgainstManifest(const fs::path& folder) {
    std::istringstream lines(Files::Read(folder / AssetStore::ManifestName));
    std::string name;
    // Each entry is a quoted name and a byte count, so a name may contain spaces.
    for (std::uintmax_t size = 0; lines >> std::quoted(name) >> size;) {
        // With an error code file_size does not throw, which lets the message below name the
        // missing file.
        std::error_code error;
        const std::uintmax_t found = fs::file_size(folder / name, error);
        if (error)
            throw std::runtime_error(
                fmt::format("The game's files are incomplete: {} is missing. Please install the game again.",
                            (folder / name).string()));
        if (found != size)
            throw std::runtime_error(fmt::format(
                "The game's files are damaged: {} has {} bytes in place of {}. Please install the game again.",
                (folder / name).string(), found, size));
    }
}

} // namespace

AssetStore::AssetStore(fs::path folder) : _folder(std::move(folder)) {
    if (!fs::is_directory(_folder)) throw std::runtime_error("The assets folder is missing: " + _folder.string());
    // The manifest is optional; a folder without one is accepted unchecked.
    if (fs::exists(_folder / ManifestName)) CheckAgainstManifest(_folder);
}

void AssetStore::Release(std::string_view address) {
    // One address can be loaded as several types, so it is removed from each type's map.
    for (auto& [type, ofType] : _loaded) ofType.erase(std::string(address));
}

// A document wins over a label of the same name. An unknown key gives an empty list, not an error.
std::vector<std::string> AssetStore::Locate(std::string_view key) const {
    if (HasDocument(key)) return {std::string(key)};

    std::vector<std::string> addresses;
    const fs::path list = PathOf(fmt::format("labels/{}", key));
    if (!fs::is_regular_file(list)) return addresses;
    std::istringstream lines(Files::Read(list));
    for (std::string address; std::getline(lines, address);) addresses.push_back(address);
    return addresses;
}

std::vector<std::string> AssetStore::DocumentAddresses() const {
    std::vector<std::string> addresses;
    const fs::path folder = _folder / "documents";
    // The address is the path without folder and ending: "documents/ui/menu.doc" becomes
    // "ui/menu".
    for (const auto& file : Files::Find(folder, ".doc"))
        addresses.push_back(file.lexically_relative(folder).replace_extension());
    return addresses;
}

bool AssetStore::HasDocument(std::string_view address) const {
    return fs::is_regular_file(PathOf(DocumentPath(address)));
}

DataNode AssetStore::ReadDocument(std::string_view address) const {
    // Checked outside the try block, so that a missing asset keeps its own message and is not
    // wrapped in the one below.
    if (!HasDocument(address)) throw std::runtime_error(fmt::format("There is no asset \"{}\"", address));
    try {
        return DataNode::Decode(ReadResource(DocumentPath(address)));
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("Cannot load the asset \"{}\": {}", address, error.what()));
    }
}

std::string AssetStore::ReadResource(std::string_view path) const {
    return Files::Read(PathOf(path));
}

fs::path AssetStore::PathOf(std::string_view path) const {
    const fs::path relative(path);
    // An absolute path has to be refused because joining it would replace _folder altogether.
    // Whole path steps are compared, so "a..b" passes, while "a/../b" is refused even though it
    // would stay inside.
    if (relative.is_absolute() || std::ranges::find(relative, "..") != relative.end())
        throw std::runtime_error(fmt::format("\"{}\" is not an asset's address", path));
    return _folder / relative;
}

AssetStore& Assets() {
    return World::Current().Assets();
}

} // namespace velmora
