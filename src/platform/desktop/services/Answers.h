#pragma once

#include "engine/core/Signal.h"
#include "platform/Answer.h"

/// Holds the services' answers back until their place in the frame.
namespace velmora::Answers {

void Enqueue(std::function<void()> call);

/// An empty answer is dropped.
template <class... Values>
void Post(Answer<Values...> answer, std::type_identity_t<Values>... values) {
    if (answer) Enqueue([answer = std::move(answer), values...] { answer(values...); });
}

/// Raised once a frame, just ahead of the answers, for services that wait for something.
Signal<>& OnPoll();

/// What is posted by an answer waits for the next call. An answer's exception is logged and stops no other.
void Deliver();

} // namespace velmora::Answers

namespace velmora {

/// Does the work, and gives what it throws as a service's error.
ServiceError ErrorOf(const std::function<void()>& work);

} // namespace velmora
