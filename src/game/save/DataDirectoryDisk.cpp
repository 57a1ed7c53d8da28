/*
 * Reads and changes files in one folder while holding an flock on that folder. The constructor
 * creates the folder, opens it and locks it; the descriptor in _lockedFolder keeps the lock alive.
 * Write and Rename first call HoldFolder, which moves the lock if the path now leads to another
 * folder, while reads and flushes skip that check. System call failures become exceptions that
 * name the file.
 */
#include "game/save/DataDirectoryDisk.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace velmora {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void ThrowLastError(const char* action, const fs::path& file) {
    // Saved first, because building the message may change errno.
    const int error = errno;
    throw std::system_error(error, std::generic_category(), std::string("Cannot ") + action + " " + file.string());
}

const fs::path& EnsureFolder(const fs::path& folder) {
    // create_directories returns true only when it made the folder, so an existing one keeps its
    // permissions.
    if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
    return folder;
}

} // namespace

DataDirectoryDisk::OpenFile::OpenFile(const fs::path& file, int flags)
    : _descriptor(open(file.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    if (_descriptor < 0) ThrowLastError("open", file);
}

DataDirectoryDisk::OpenFile::~OpenFile() {
    if (_descriptor >= 0) close(_descriptor);
}

// _folder is declared before _lockedFolder and so is set first; EnsureFolder reads the member, as
// the parameter has been moved from.
DataDirectoryDisk::DataDirectoryDisk(fs::path folder)
    : _folder(std::move(folder)), _lockedFolder(EnsureFolder(_folder), O_RDONLY | O_DIRECTORY) {
    Lock(_lockedFolder);
}

void DataDirectoryDisk::Lock(const OpenFile& folder) const {
    // Any other error means a file system without locks, which is no reason not to play.
    if (flock(folder.Descriptor(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw std::runtime_error("Velmora is already running with the data directory " + _folder.string() +
                                 ". Close that game, or start this one with another --data-dir.");
}

void DataDirectoryDisk::HoldFolder() {
    struct stat held {};
    struct stat named {};
    if (stat(_folder.c_str(), &named) != 0 || fstat(_lockedFolder.Descriptor(), &held) != 0) return;
    // Device and inode together identify a folder, whatever its path.
    if (named.st_dev == held.st_dev && named.st_ino == held.st_ino) return;

    OpenFile folder(_folder, O_RDONLY | O_DIRECTORY);
    Lock(folder);
    // The move assignment swaps, so the old descriptor closes with the local. Had Lock thrown, the
    // old folder would still be held.
    _lockedFolder = std::move(folder);
    Log::Warning("The data directory {} was made again, and is held again", _folder.string());
}

bool DataDirectoryDisk::Exists(const std::string& name) {
    return fs::exists(_folder / name);
}

std::string DataDirectoryDisk::Read(const std::string& name) {
    return Files::Read(_folder / name);
}

void DataDirectoryDisk::Write(const std::string& name, std::string_view bytes) {
    HoldFolder();
    const fs::path path = _folder / name;
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    // write may take only part of the bytes, or be interrupted by a signal (EINTR); the loop goes
    // on with what is left.
    while (!bytes.empty()) {
        const ssize_t written = write(file.Descriptor(), bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(written);
        else if (errno != EINTR)
            ThrowLastError("write", path);
    }
}

void DataDirectoryDisk::Rename(const std::string& from, const std::string& to) {
    HoldFolder();
    fs::rename(_folder / from, _folder / to);
}

void DataDirectoryDisk::Flush(const std::string& name) {
    const fs::path path = _folder / name;
    const OpenFile file(path, O_RDONLY);
    if (fsync(file.Descriptor()) != 0) ThrowLastError("flush", path);
}

} // namespace velmora
