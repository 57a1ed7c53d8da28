#include "platform/desktop/services/LocalFiles.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <unistd.h>

namespace velmora::LocalFiles {

namespace fs = std::filesystem;

std::string NameFor(std::string_view id, std::string_view extension) {
    std::string name;
    for (const unsigned char c : id)
        name +=
            std::isalnum(c) || c == '-' || c == '_' ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    return name.append(extension);
}

void WriteJson(const fs::path& file, const nlohmann::json& value) {
    fs::create_directories(file.parent_path());
    // Two games may share the folder.
    const fs::path temporary = fmt::format("{}.{}.tmp", file.string(), getpid());
    const std::string text = value.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);

    const std::unique_ptr<FILE, decltype(&std::fclose)> stream(std::fopen(temporary.c_str(), "wb"), std::fclose);
    if (!stream || std::fwrite(text.data(), 1, text.size(), stream.get()) != text.size() ||
        std::fflush(stream.get()) != 0 || fdatasync(fileno(stream.get())) != 0) {
        const std::system_error error(errno, std::generic_category(), "Cannot write " + file.string());
        std::remove(temporary.c_str());
        throw error;
    }
    fs::rename(temporary, file);
}

void TryWriteJson(const fs::path& file, const nlohmann::json& value) try {
    WriteJson(file, value);
} catch (const std::system_error& error) {
    Log::Warning("{}", error.what());
}

nlohmann::json ReadJson(const fs::path& file) {
    return nlohmann::json::parse(Files::Read(file));
}

nlohmann::json ReadObjectOrEmpty(const fs::path& file) try {
    return fs::exists(file) ? ReadJson(file).get<nlohmann::json::object_t>() : nlohmann::json::object_t();
} catch (const std::exception& error) {
    Log::Warning("Ignoring {}: {}", file.string(), error.what());
    return nlohmann::json::object();
}

std::string ToText(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string AddNumbered(const fs::path& folder, const nlohmann::json& value, std::size_t keptCount) {
    const auto files = Files::Find(folder, ".json");
    long newest = 0;
    for (const auto& file : files) newest = std::max(newest, std::strtol(file.stem().c_str(), nullptr, 10));

    const std::string number = fmt::format("{:06}", newest + 1);
    WriteJson(folder / (number + ".json"), value);
    for (std::size_t i = 0; i + keptCount <= files.size(); ++i) fs::remove(files[i]);
    return number;
}

} // namespace velmora::LocalFiles
