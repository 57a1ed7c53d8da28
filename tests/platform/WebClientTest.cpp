/*
 * Sends requests with WebClient to servers on the loopback address and checks how each outcome is
 * reported. The fixture makes a new certificate and starts a TLS server on a thread of its own for
 * each test; further servers speak plain HTTP or plain garbage. The client works in the background
 * and its replies wait until Answers::Deliver is called, so the helper Post keeps delivering until
 * one arrives. Each server has to be stopped before its thread is joined.
 */
#include "platform/desktop/services/WebClient.h"

#include "platform/desktop/services/Answers.h"
#include "support/Test.h"

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace velmora {
namespace {

using namespace std::chrono_literals;

/// Talks to a real TLS server on loopback.
class WebClientTest : public Test {
protected:
    void SetUp() override {
        const std::string key = TempFolder() / "key.pem";
        const std::string command =
            fmt::format("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj /CN=test "
                        "-addext subjectAltName=IP:127.0.0.1 -keyout '{}' -out '{}' 2>/dev/null",
                        key, certificate);
        ASSERT_EQ(std::system(command.c_str()), 0);
        // Keeps a proxy set in the environment from taking the requests to loopback.
        setenv("no_proxy", "127.0.0.1", 1);

        _server.emplace(certificate.c_str(), key.c_str());
        _server->Post("/echo", [this](const httplib::Request& request, httplib::Response& response) {
            ++echoCount;
            response.body = request.get_header_value("Content-Type") + " " + request.body;
        });
        _server->Post("/broken", [](const auto&, httplib::Response& response) {
            response.status = 500;
            response.body = "{}";
        });
        // Holds the request open until TearDown sets the flag.
        _server->Post("/slow", [this](const auto&, auto&) { _testHasEnded.wait(false); });
        // 9 << 20 is 9,437,184 bytes, more than the client accepts.
        _server->Post("/endless", [](const auto&, httplib::Response& response) { response.body.resize(9 << 20, 'x'); });
        // The port is bound before the thread starts, so Url can use the number right away.
        _port = _server->bind_to_any_port("127.0.0.1");
        _thread = std::jthread([this] { _server->listen_after_bind(); });
        while (!_server->is_running()) std::this_thread::yield();
    }

    void TearDown() override {
        // The flag comes before stop, because a handler still waiting in "/slow" would keep the
        // server from ending. The server is missing when SetUp failed early.
        _testHasEnded = true;
        _testHasEnded.notify_all();
        if (_server) _server->stop();
    }

    std::string Url(const std::string& path) const { return fmt::format("https://127.0.0.1:{}{}", _port, path); }

    /// Also checks that the answer comes once, and not within the call.
    static HttpReply Post(WebClient& client, const std::string& url, std::chrono::milliseconds timeOut = 20s) {
        std::vector<HttpReply> replies;
        client.PostJson(url, R"({"Pid":"고양이"})", timeOut, [&](const HttpReply& reply) { replies.push_back(reply); });
        EXPECT_TRUE(replies.empty());
        // Has no limit of its own: the time-out given to the client ends the loop.
        for (; replies.empty(); std::this_thread::sleep_for(1ms)) Answers::Deliver();
        // A second delivery would bring a duplicate reply to light.
        Answers::Deliver();
        EXPECT_EQ(replies.size(), 1);
        return replies.front();
    }

    const std::string certificate = TempFolder() / "certificate.pem";
    std::atomic<int> echoCount = 0;

private:
    std::atomic<bool> _testHasEnded = false;
    std::optional<httplib::SSLServer> _server;
    int _port = 0;
    // Declared last and so destroyed first: it joins while the server it runs still exists.
    std::jthread _thread;
};

TEST_F(WebClientTest, PostsTheExactBodyAsJson) {
    WebClient client(certificate);
    const HttpReply reply = Post(client, Url("/echo"));
    EXPECT_EQ(reply.result, HttpResult::Success);
    // The Korean letters show that the UTF-8 bytes arrive unchanged.
    EXPECT_EQ(reply.body, R"(application/json {"Pid":"고양이"})");
}

TEST_F(WebClientTest, TellsTheKindsOfFailureApart) {
    WebClient client(certificate);
    // An answer with status 500 is a protocol error. No answer within 300 ms is a connection
    // error, an oversized one a data error, and a file URL is refused although that file exists.
    EXPECT_EQ(Post(client, Url("/broken")).result, HttpResult::ProtocolError);
    EXPECT_EQ(Post(client, Url("/slow"), 300ms).result, HttpResult::ConnectionError);
    EXPECT_EQ(Post(client, Url("/endless")).result, HttpResult::DataProcessingError);
    EXPECT_EQ(Post(client, "file://" + certificate).result, HttpResult::ConnectionError);
}

/// Answers every connection with bytes that are neither TLS nor HTTP, then hangs up.
class GarbageServer {
public:
    GarbageServer() : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        // Port 0 lets the system choose a free port; getsockname then reads which one it is.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof(address);
        bind(_socket, reinterpret_cast<sockaddr*>(&address), size);
        listen(_socket, 1);
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
        // The socket already listens here, so a client that connects before accept runs waits in
        // the queue.
        _thread = std::jthread([this] {
            const int connection = accept(_socket, nullptr, nullptr);
            if (connection < 0) return;
            const std::string garbage(4096, '\x17');
            (void)!write(connection, garbage.data(), garbage.size());
            close(connection);
        });
    }

    ~GarbageServer() {
        // Wakes the thread if it still waits in accept, which then returns a negative value. The
        // thread is joined after this body, when the members are destroyed.
        shutdown(_socket, SHUT_RDWR);
        close(_socket);
    }

    int port = 0;

private:
    int _socket;
    std::jthread _thread;
};

TEST_F(WebClientTest, TakesGarbageForAFailedConnection) {
    const GarbageServer server;
    WebClient client(certificate);
    EXPECT_EQ(Post(client, fmt::format("https://127.0.0.1:{}/echo", server.port)).result, HttpResult::ConnectionError);
}

TEST_F(WebClientTest, SendsNothingInTheClear) {
    httplib::Server plain;
    std::atomic<int> posts = 0;
    plain.Post("/echo", [&](const auto&, auto&) { ++posts; });
    const int port = plain.bind_to_any_port("127.0.0.1");
    const std::jthread thread([&] { plain.listen_after_bind(); });
    while (!plain.is_running()) std::this_thread::yield();

    WebClient client(certificate);
    EXPECT_EQ(Post(client, fmt::format("http://127.0.0.1:{}/echo", port)).result, HttpResult::ConnectionError);
    // Must come before the end of the scope, where the thread is joined and would otherwise wait
    // for the server without end.
    plain.stop();
    EXPECT_EQ(posts, 0);
}

TEST_F(WebClientTest, RefusesAnUntrustedCertificate) {
    // Without the certificate file the client has no reason to accept the server's self-signed
    // certificate. It has to break off before the request goes out, so the echo count stays 0.
    WebClient client;
    EXPECT_EQ(Post(client, Url("/echo")).result, HttpResult::ConnectionError);
    EXPECT_EQ(echoCount, 0);
}

TEST_F(WebClientTest, BreaksOffWhatIsUnderWayWhenItGoes) {
    // The temporary client dies at the end of this statement, with an hour left on its request.
    // Its destructor must cut the request short, and the delivery below must not run the callback.
    WebClient(certificate).PostJson(Url("/slow"), "{}", 1h, [](const HttpReply&) { FAIL(); });
    Answers::Deliver();
}

} // namespace
} // namespace velmora
