#include "platform/Settings.h"

#include "engine/core/Files.h"

#include <boost/mp11.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <set>

namespace velmora {
namespace {

nlohmann::json ReadObject(const std::filesystem::path& file) {
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(Files::Read(file));
    } catch (const nlohmann::json::parse_error& error) {
        throw std::runtime_error(fmt::format("{} is not valid JSON: {}", file.string(), error.what()));
    }
    if (!json.is_object())
        throw std::runtime_error(
            fmt::format("{} must hold one object, such as {{\"cloudFolder\": \"/a/folder\"}}", file.string()));
    return json;
}

/// The back end is sent the player's id, the save and the upload token, and the support page the player's id and
/// the upload's, so none of it may travel in the clear; the configuration is fetched over https too.
void CheckAddress(const std::filesystem::path& file, std::string_view key, const std::string& value) {
    static const std::set<std::string_view> endpoints = {"serverTimeUrl", "uploadUrl", "mailListUrl", "mailRemovalUrl"};
    const auto refuse = [&](std::string_view allowed) {
        throw std::runtime_error(
            fmt::format("{}: the setting \"{}\" must be {}, not \"{}\"", file.string(), key, allowed, value));
    };
    if (value.starts_with("https://")) return;
    if (endpoints.contains(key) && !value.starts_with("local:"))
        refuse("an address that begins with https:// (or local: for this machine)");
    if (key == "supportUrl" && !value.starts_with("page:"))
        refuse("an address that begins with https:// (or page: for one of the game's own)");
    if (key == "remoteConfigSource" && value.find("://") != std::string::npos)
        refuse("a file or an address that begins with https://");
}

} // namespace

void Settings::Override(const std::filesystem::path& file) {
    const nlohmann::json json = ReadObject(file);
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string())
            throw std::runtime_error(
                fmt::format("{}: the setting \"{}\" must be a text in quotes", file.string(), key));
        CheckAddress(file, key, value.get<std::string>());
        values.emplace(key, value.get<std::string>());
    }

    // Every key is checked before any is taken, so that a mistake leaves the settings as they were.
    Settings changed = *this;
    boost::mp11::mp_for_each<boost::describe::describe_members<Settings, boost::describe::mod_public>>([&](auto field) {
        if (auto value = values.extract(field.name)) changed.*field.pointer = value.mapped();
    });
    if (!values.empty())
        throw std::runtime_error(fmt::format("{}: there is no setting \"{}\"", file.string(), values.begin()->first));
    *this = std::move(changed);
}

} // namespace velmora
