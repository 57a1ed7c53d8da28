#include "support/ReadOnlyFolder.h"

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace velmora {
namespace {

namespace fs = std::filesystem;

/// A view of the folder in a mount namespace of this thread's own, so that nothing outside the test sees it.
bool MountReadOnly(const fs::path& folder) {
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    if (mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0) return false;
    if (mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0) return true;
    umount2(folder.c_str(), MNT_DETACH);
    return false;
}

} // namespace

ReadOnlyFolder::ReadOnlyFolder(fs::path folder) : _folder(std::move(folder)) {
    if (geteuid() == 0) {
        _isMounted = MountReadOnly(_folder);
        return;
    }
    std::error_code error;
    fs::permissions(_folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove, error);
    _isLocked = !error;
}

ReadOnlyFolder::~ReadOnlyFolder() {
    if (_isMounted) umount2(_folder.c_str(), MNT_DETACH);
    std::error_code ignored;
    if (_isLocked) fs::permissions(_folder, fs::perms::owner_write, fs::perm_options::add, ignored);
}

} // namespace velmora
