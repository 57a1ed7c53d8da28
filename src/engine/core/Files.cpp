/*
 * Reads and writes whole files as raw bytes, lists files by extension and locates the program's
 * folder.
 */
#include "engine/core/Files.h"

#include <algorithm>
#include <fstream>

namespace velmora::Files {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) throw std::system_error(error, "Cannot read " + file.string());

    // The size is fixed beforehand: a file that has shrunk since then fails the read, and bytes
    // added since are left out.
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), std::ssize(bytes))) throw std::runtime_error("Cannot read " + file.string());
    return bytes;
}

void Write(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushing here brings out errors such as a full disk, which the stream's destructor would
    // swallow.
    if (!stream.write(bytes.data(), std::ssize(bytes)).flush())
        throw std::runtime_error("Cannot write " + file.string());
}

// The extension includes its point, as in ".txt".
std::vector<fs::path> Find(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    // Directory iteration has no specified order, so sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

fs::path ProgramFolder() {
    // On Linux this link leads to the running executable, whatever the working directory is.
    return fs::read_symlink("/proc/self/exe").parent_path();
}

} // namespace velmora::Files
