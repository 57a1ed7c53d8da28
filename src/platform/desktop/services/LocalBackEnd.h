#pragma once

#include "platform/HttpService.h"

#include <filesystem>
#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace velmora {

/// Answers the addresses "local:time", "local:upload", "local:mails" and "local:remove-mail" from this machine's clock
/// and files, and passes every other address on to the network.
class LocalBackEnd : public HttpService {
public:
    /// `firstMails` is the JSON file with which every player's mailbox starts.
    LocalBackEnd(std::filesystem::path folder, std::filesystem::path firstMails, std::unique_ptr<HttpService> network)
        : _folder(std::move(folder)), _firstMails(std::move(firstMails)), _network(std::move(network)) {}

    void PostJson(const std::string& url, const std::string& json, std::chrono::milliseconds timeOut,
                  Answer<HttpReply> answer) override;

private:
    nlohmann::json Respond(const std::string& url, const nlohmann::json& request) const;
    nlohmann::json Upload(nlohmann::json request) const;
    nlohmann::json RemoveMail(const nlohmann::json& request) const;
    nlohmann::json UnexpiredMails(const nlohmann::json& request) const;
    std::filesystem::path MailboxFile(const nlohmann::json& request) const;

    std::filesystem::path _folder;
    std::filesystem::path _firstMails;
    std::unique_ptr<HttpService> _network;
};

} // namespace velmora
