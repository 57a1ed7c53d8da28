#include "platform/Settings.h"

#include "engine/core/Files.h"

#include <boost/mp11.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <map>

namespace velmora {
namespace {

constexpr std::string_view EndpointAllowed = "an address that begins with https:// (or local: for this machine)";

bool IsLocal(std::string_view value) {
    return value.starts_with("local:");
}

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

/// What a setting that holds an address may be besides https: one that another way allows, and how to say so.
struct AddressRule {
    std::string Settings::*setting;
    bool (*isAllowed)(std::string_view value);
    std::string_view allowed;
};

/// The back end is sent the player's id, the save and the upload token, and the support page the player's id and
/// the upload's, so none of it may travel in the clear; the configuration is fetched over https too. The rules name
/// the settings themselves, so that a renamed setting keeps its rule.
const AddressRule AddressRules[] = {
    {&Settings::serverTimeUrl, IsLocal, EndpointAllowed},
    {&Settings::uploadUrl, IsLocal, EndpointAllowed},
    {&Settings::mailListUrl, IsLocal, EndpointAllowed},
    {&Settings::mailRemovalUrl, IsLocal, EndpointAllowed},
    {&Settings::supportUrl, [](std::string_view value) { return value.starts_with("page:"); },
     "an address that begins with https:// (or page: for one of the game's own)"},
    {&Settings::remoteConfigSource, [](std::string_view value) { return value.find("://") == std::string_view::npos; },
     "a file or an address that begins with https://"},
};

void CheckAddress(const std::filesystem::path& file, std::string Settings::*setting, std::string_view key,
                  const std::string& value) {
    if (value.starts_with("https://")) return;
    for (const AddressRule& rule : AddressRules)
        if (rule.setting == setting && !rule.isAllowed(value))
            throw std::runtime_error(
                fmt::format("{}: the setting \"{}\" must be {}, not \"{}\"", file.string(), key, rule.allowed, value));
}

} // namespace

void Settings::Override(const std::filesystem::path& file) {
    const nlohmann::json json = ReadObject(file);
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string())
            throw std::runtime_error(
                fmt::format("{}: the setting \"{}\" must be a text in quotes", file.string(), key));
        values.emplace(key, value.get<std::string>());
    }

    // Every key is checked before any is taken, so that a mistake leaves the settings as they were.
    Settings changed = *this;
    boost::mp11::mp_for_each<boost::describe::describe_members<Settings, boost::describe::mod_public>>([&](auto field) {
        if (auto value = values.extract(field.name)) {
            CheckAddress(file, field.pointer, field.name, value.mapped());
            changed.*field.pointer = value.mapped();
        }
    });
    if (!values.empty())
        throw std::runtime_error(fmt::format("{}: there is no setting \"{}\"", file.string(), values.begin()->first));
    *this = std::move(changed);
}

} // namespace velmora
