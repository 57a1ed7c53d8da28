/*
 * Answers requests to "local:" addresses from files in a folder and passes all others on to the
 * network. PostJson parses the request, Respond picks the handler by address, and the result is
 * queued as a reply. Handlers signal failure by throwing, which PostJson turns into a protocol
 * error. Each client has its own mailbox file, filled from a common first set.
 */
#include "platform/desktop/services/LocalBackEnd.h"

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "platform/desktop/services/Answers.h"
#include "platform/desktop/services/LocalFiles.h"

#include <nlohmann/json.hpp>

namespace velmora {
namespace {

using Json = nlohmann::json;

constexpr std::size_t KeptUploads = 10;

} // namespace

void LocalBackEnd::PostJson(const std::string& url, const std::string& json, std::chrono::milliseconds timeOut,
                            Answer<HttpReply> answer) {
    if (!url.starts_with("local:")) return _network->PostJson(url, json, timeOut, std::move(answer));

    // Begins as a failure and is replaced only once Respond has returned, so bad JSON, a missing
    // field or an unknown address all leave the error in place.
    HttpReply reply{HttpResult::ProtocolError};
    try {
        reply = {HttpResult::Success, LocalFiles::ToText(Respond(url, Json::parse(json)))};
    } catch (const std::exception& error) {
        Log::Warning("{} failed: {}", url, error.what());
    }
    Answers::Post(std::move(answer), reply);
}

Json LocalBackEnd::Respond(const std::string& url, const Json& request) const {
    if (url == "local:time") return {{"Date", WallClock::UtcNow().ToUnixMilliseconds()}};
    if (url == "local:upload") return Upload(request);
    if (url == "local:mails") return {{"IsSuccess", true}, {"Mails", UnexpiredMails(request)}};
    if (url == "local:remove-mail") return RemoveMail(request);
    throw std::invalid_argument("there is no such address");
}

// Takes a copy of the request, so that the token can be removed before the rest is written to
// disk.
Json LocalBackEnd::Upload(Json request) const {
    request.erase("DataToken");
    return {{"IsSuccess", true}, {"DocId", LocalFiles::AddNumbered(_folder / "uploads", request, KeptUploads)}};
}

Json LocalBackEnd::RemoveMail(const Json& request) const {
    // Holds only unexpired mails, so writing it back below also clears the expired ones from the
    // file. If the mail is not found, nothing is written.
    Json mails = UnexpiredMails(request);
    const Json& id = request.at("MailId");
    const auto found =
        std::find_if(mails.begin(), mails.end(), [&](const Json& mail) { return mail.at("MailId") == id; });
    if (found == mails.end()) return {{"IsSuccess", false}, {"Mails", mails}};

    // Copied before the erase, which invalidates the iterator.
    const Json removed = *found;
    mails.erase(found);
    LocalFiles::WriteJson(MailboxFile(request), mails);
    return {{"IsSuccess", true},
            {"MailId", std::atoi(id.get<std::string>().c_str())},
            {"RemovedMail", removed},
            {"Mails", mails}};
}

Json LocalBackEnd::UnexpiredMails(const Json& request) const {
    const auto file = MailboxFile(request);
    // Fills the mailbox on a client's first request only. One emptied by removals still has its
    // file, so the first mails do not come back.
    if (!std::filesystem::exists(file)) LocalFiles::WriteJson(file, LocalFiles::ReadJson(_firstMails));

    auto mails = LocalFiles::ReadJson(file).get<Json::array_t>();
    const auto now = static_cast<double>(WallClock::UtcNow().ToUnixMilliseconds());
    std::erase_if(mails, [&](const Json& mail) {
        // A mail without an expiry gets -1 and never expires. With now at 1000, an expiry of 999
        // is dropped and 1000 stays; 0 counts as long past.
        const double expiry = mail.value("ExpirationTimeMs", -1.0);
        return expiry >= 0 && expiry < now;
    });
    return mails;
}

// A request without a textual ClientId throws here and so ends as a failed reply.
std::filesystem::path LocalBackEnd::MailboxFile(const Json& request) const {
    return _folder / "mail" / LocalFiles::NameFor(request.at("ClientId").get<std::string>(), ".json");
}

} // namespace velmora
