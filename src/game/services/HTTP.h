#pragma once

#include "engine/core/Routine.h"
#include "game/services/Packets.h"
#include "platform/HttpService.h"

/// Sends the requests of Packets.h to the back end.
namespace velmora::HTTP {

inline constexpr std::chrono::seconds TimeOut(30);

/// Called exactly once, on a later frame. There is a response exactly when the result is `Success`.
template <class TRequest>
using OnResponse = std::function<void(HttpResult, const std::optional<typename TRequest::Response>&)>;

template <class TRequest>
void Request(const TRequest& sendData, OnResponse<TRequest> onResponse);

/// A packet's JSON text, as the back end sees it.
template <class TPacket>
std::string ToText(const TPacket& packet);

/// The same as a routine that ends with the answer, to be run under the loading overlay.
template <class TRequest>
Routine RequestWaitForComplete(TRequest sendData, OnResponse<TRequest> onResponse) {
    const auto isComplete = std::make_shared<bool>(false);
    Request(sendData, [isComplete, onResponse](HttpResult result, const auto& response) {
        *isComplete = true;
        onResponse(result, response);
    });
    co_await WaitUntil([&] { return *isComplete; });
}

} // namespace velmora::HTTP
