#pragma once

#include "platform/Answer.h"

#include <chrono>

namespace velmora {

/// How a request ended. A time-out is a connection error, and an error status is a protocol error.
enum class HttpResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

struct HttpReply {
    HttpResult result = HttpResult::ConnectionError;
    std::string body;
};

/// Carries requests to the game's back end.
class HttpService {
public:
    virtual ~HttpService() = default;

    /// Posts the text as "application/json". Never blocks the frame.
    virtual void PostJson(const std::string& url, const std::string& json, std::chrono::milliseconds timeOut,
                          Answer<HttpReply> answer) = 0;
};

} // namespace velmora
