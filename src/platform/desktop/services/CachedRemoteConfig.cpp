/*
 * Starts with the values in the cache file and replaces them all when a fetch succeeds. A file is
 * read within the call and its answer queued, while a web reply activates and answers from its own
 * callback.
 */
#include "platform/desktop/services/CachedRemoteConfig.h"

#include "engine/core/Files.h"
#include "platform/desktop/services/Answers.h"
#include "platform/desktop/services/LocalFiles.h"

#include <nlohmann/json.hpp>

namespace velmora {
namespace {

constexpr std::chrono::seconds TimeOut(10);

std::map<std::string, std::string> TextsOf(const nlohmann::json::object_t& object) {
    std::map<std::string, std::string> texts;
    // A string goes in without quotes; the number 5 becomes "5" and true becomes "true".
    for (const auto& [key, value] : object) texts[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return texts;
}

} // namespace

CachedRemoteConfig::CachedRemoteConfig(std::string source, std::filesystem::path cacheFile)
    : _source(std::move(source)), _cacheFile(std::move(cacheFile)),
      _values(TextsOf(LocalFiles::ReadObjectOrEmpty(_cacheFile))) {}

void CachedRemoteConfig::FetchAndActivate(Answer<ServiceError> answer) {
    if (!_source.starts_with("https://"))
        return Answers::Post(std::move(answer), ErrorOf([&] { Activate(Files::Read(_source)); }));

    _web.Get(_source, TimeOut, [self = Ref(*this), answer](const HttpReply& reply) {
        if (reply.result != HttpResult::Success) return answer("the configuration could not be fetched");
        answer(ErrorOf([&] { self->Activate(reply.body); }));
    });
}

std::string CachedRemoteConfig::GetText(const std::string& key) const {
    return _values.contains(key) ? _values.at(key) : "";
}

void CachedRemoteConfig::Activate(const std::string& json) {
    // Parsed in full before _values is touched, so a text that is no JSON object throws and leaves
    // the old values and the cache alone.
    const auto values = TextsOf(nlohmann::json::parse(json));
    // The exchange gives back the old values, so an unchanged configuration is not written again.
    if (std::exchange(_values, values) != values) LocalFiles::TryWriteJson(_cacheFile, _values);
}

} // namespace velmora
