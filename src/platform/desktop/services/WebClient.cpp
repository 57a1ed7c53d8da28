/*
 * Runs each HTTP request on its own thread and hands the reply back during a poll. `PostJson` and
 * `Get` both go through `Send`, which starts `Perform` with `std::async` and keeps the future
 * beside its answer in `_transfers`. `PostFinishedTransfers`, connected to `Answers::OnPoll`,
 * takes out the finished ones and posts their answers. Of the client's members, `Perform` reads
 * only the constant certificate path and the atomic `_isClosing`. The list has no lock, so
 * requests and polls must come from one thread.
 */
#include "platform/desktop/services/WebClient.h"

#include "engine/core/Log.h"
#include "platform/desktop/services/Answers.h"

#include <curl/curl.h>

namespace velmora {
namespace {

constexpr std::size_t MaxReplySize = 8 << 20;
constexpr long MaxRedirections = 5;
constexpr long FirstErrorStatus = 300;

// Returning less than `count` makes libcurl stop with CURLE_WRITE_ERROR, which `ResultOf` reports
// as a `DataProcessingError`. An oversized reply thus ends as soon as it passes the limit.
std::size_t Collect(char* bytes, std::size_t, std::size_t count, std::string* body) {
    if (body->size() + count > MaxReplySize) return 0;
    body->append(bytes, count);
    return count;
}

// libcurl calls this repeatedly during a transfer, and a nonzero result aborts it. This is how the
// destructor reaches threads that are still waiting for the network.
int ShouldAbort(std::atomic<bool>* isClosing, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return *isClosing;
}

HttpResult ResultOf(CURL* curl, CURLcode code) {
    if (code == CURLE_WRITE_ERROR || code == CURLE_BAD_CONTENT_ENCODING) return HttpResult::DataProcessingError;
    if (code != CURLE_OK) return HttpResult::ConnectionError;

    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // A GET has followed its redirections by now, but a POST has not, so a 302 in reply to a POST
    // is a `ProtocolError`, like a 404.
    return status < FirstErrorStatus ? HttpResult::Success : HttpResult::ProtocolError;
}

} // namespace

WebClient::WebClient(std::string trustedCertificates) : _trustedCertificates(std::move(trustedCertificates)) {
    Answers::OnPoll().Connect(*this, &WebClient::PostFinishedTransfers);
}

WebClient::~WebClient() {
    // A future from `std::async` waits in its destructor for its thread, so destroying
    // `_transfers` waits for every transfer; the flag keeps that wait short. `_transfers` must
    // stay the last member: it is then destroyed first, while what `Perform` reads still exists.
    _isClosing = true;
}

void WebClient::PostJson(const std::string& url, const std::string& json, std::chrono::milliseconds timeOut,
                         Answer<HttpReply> answer) {
    Send({url, json, timeOut}, std::move(answer));
}

void WebClient::Get(const std::string& url, std::chrono::milliseconds timeOut, Answer<HttpReply> answer) {
    Send({url, std::nullopt, timeOut}, std::move(answer));
}

void WebClient::Send(Request request, Answer<HttpReply> answer) {
    // `std::async` keeps its own copy of the request, so the reference that `Perform` receives
    // stays valid on the new thread.
    _transfers.push_back(
        {std::async(std::launch::async, &WebClient::Perform, this, std::move(request)), std::move(answer)});
}

HttpReply WebClient::Perform(const Request& request) {
    // The empty `Expect:` removes a header with which libcurl may hold back a larger body until
    // the server agrees. The list is declared before the handle and so outlives it, as libcurl
    // does not copy it.
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
        curl_slist_append(curl_slist_append(nullptr, "Content-Type: application/json"), "Expect:"),
        curl_slist_free_all);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = handle.get();
    if (!curl) return {HttpResult::ConnectionError};

    HttpReply reply;
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    // What goes out carries the player's id and the save, so never in the clear.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeOut.count()));
    // Keeps libcurl from using signals for its time-outs, which do not suit a process with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply.body);
    // libcurl calls the progress function only when this is 0.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, ShouldAbort);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &_isClosing);
    if (!_trustedCertificates.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, _trustedCertificates.c_str());
    if (request.json) {
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.json->size()));
        // libcurl keeps just the pointer, so the text must live until `curl_easy_perform` returns;
        // `request` does. Setting it also turns the request into a POST.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.json->data());
    } else {
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MaxRedirections);
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    }

    const CURLcode code = curl_easy_perform(curl);
    if (code != CURLE_OK) Log::Info("A request failed: {}", curl_easy_strerror(code));
    reply.result = ResultOf(curl, code);
    return reply;
}

void WebClient::PostFinishedTransfers() {
    _transfers.remove_if([](Transfer& transfer) {
        // A wait of zero only asks whether the reply is there, so a slow transfer holds up neither
        // the poll nor the transfers behind it. `get` may be called once per future, and the entry
        // is removed right after it.
        if (transfer.reply.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        Answers::Post(std::move(transfer.answer), transfer.reply.get());
        return true;
    });
}

} // namespace velmora
