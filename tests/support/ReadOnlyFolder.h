#pragma once

#include <filesystem>

namespace velmora {

/// Makes a folder refuse every change for as long as this lives, as a read-only disk does. Root, whom permissions do
/// not stop, gets a read-only view of the folder that only this thread and the threads it starts from now on see;
/// anyone else gets permissions that forbid writing.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    /// False where the system allows neither way, and the test has to be skipped.
    bool IsReadOnly() const { return _isMounted || _isLocked; }

private:
    std::filesystem::path _folder;
    bool _isMounted = false;
    bool _isLocked = false;
};

} // namespace velmora
