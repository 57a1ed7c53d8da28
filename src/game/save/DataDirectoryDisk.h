#pragma once

#include "game/save/SaveDisk.h"

#include <filesystem>

namespace velmora {

/// The data directory, held against every other game for as long as this lives. Its files are the owner's alone.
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
        OpenFile(const OpenFile&) = delete;
        OpenFile& operator=(const OpenFile&) = delete;

        int Descriptor() const { return _descriptor; }

    private:
        int _descriptor;
    };

    std::filesystem::path _folder;

    /// The lock is on the folder itself: taking it writes nothing, and it goes with the process however that ends.
    OpenFile _lockedFolder;
};

} // namespace velmora
