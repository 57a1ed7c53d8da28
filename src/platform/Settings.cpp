#include "platform/Settings.h"

#include "engine/core/Files.h"

#include <boost/mp11.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace velmora {

void Settings::Override(const std::filesystem::path& file) try {
    auto values = nlohmann::json::parse(Files::Read(file)).get<std::map<std::string, std::string>>();
    boost::mp11::mp_for_each<boost::describe::describe_members<Settings, boost::describe::mod_public>>([&](auto field) {
        if (auto value = values.extract(field.name)) this->*field.pointer = value.mapped();
    });
    if (!values.empty())
        throw std::runtime_error(fmt::format("{}: there is no setting \"{}\"", file.string(), values.begin()->first));
} catch (const nlohmann::json::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
}

} // namespace velmora
