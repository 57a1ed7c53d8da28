#pragma once

#include "engine/core/Ref.h"
#include "platform/HttpService.h"

#include <atomic>
#include <future>
#include <list>

namespace velmora {

/// HTTPS over libcurl, with certificates verified; any other address fails as a connection error. Each transfer has
/// a thread of its own.
class WebClient : public HttpService, public Referable {
public:
    /// With a file, its certificates are trusted in place of the system's.
    explicit WebClient(std::string trustedCertificates = {});

    /// Breaks off what is under way, without an answer.
    ~WebClient() override;

    void PostJson(const std::string& url, const std::string& json, std::chrono::milliseconds timeOut,
                  Answer<HttpReply> answer) override;

    /// Follows redirections, to https addresses only.
    void Get(const std::string& url, std::chrono::milliseconds timeOut, Answer<HttpReply> answer);

private:
    struct Request {
        std::string url;
        std::optional<std::string> json;
        std::chrono::milliseconds timeOut;
    };

    struct Transfer {
        std::future<HttpReply> reply;
        Answer<HttpReply> answer;
    };

    void Send(Request request, Answer<HttpReply> answer);
    HttpReply Perform(const Request& request);
    void PostFinishedTransfers();

    const std::string _trustedCertificates;
    std::atomic<bool> _isClosing = false;
    std::list<Transfer> _transfers;
};

} // namespace velmora
