#pragma once

#include "game/save/SaveDisk.h"

#include <filesystem>
#include <utility>

namespace velmora {

/// The data directory, held against every other game for as long as this lives. Its files are the owner's alone. A
/// folder that is deleted and made again is held again before the next change in it.
class DataDirectoryDisk : public SaveDisk {
public:
    /// Creates the folder when it is missing. Throws, with a message for the player, when another game holds it.
    explicit DataDirectoryDisk(std::filesystem::path folder);

    bool Exists(const std::string& name) override;
    std::string Read(const std::string& name) override;
    void Write(const std::string& name, std::string_view bytes) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Flush(const std::string& name) override;
    std::string PathOf(const std::string& name) override { return (_folder / name).string(); }

private:
    class OpenFile {
    public:
        OpenFile(const std::filesystem::path& file, int flags);
        ~OpenFile();
        OpenFile(OpenFile&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
        OpenFile& operator=(OpenFile&& other) noexcept {
            std::swap(_descriptor, other._descriptor);
            return *this;
        }

        int Descriptor() const { return _descriptor; }

    private:
        int _descriptor;
    };

    /// Throws, with a message for the player, when another game holds the folder.
    void Lock(const OpenFile& folder) const;

    /// Before a change: the folder that has the name now is the one that is held, or another game could take it
    /// meanwhile and both would write there. A folder that is gone lets the change fail by itself.
    void HoldFolder();

    std::filesystem::path _folder;

    /// The lock is on the folder itself: taking it writes nothing, and it goes with the process however that ends.
    OpenFile _lockedFolder;
};

} // namespace velmora
