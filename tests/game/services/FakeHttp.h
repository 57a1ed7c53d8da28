/*
 * Keeps each posted body and answers through Answers::Post, so tests can script a server without a
 * network.
 */
#pragma once

#include "platform/HttpService.h"
#include "platform/Platform.h"
#include "platform/desktop/services/Answers.h"

namespace velmora {

/// Gives every request the same reply, or without one leaves it hanging.
struct FakeHttp : HttpService {
    static FakeHttp& Install(std::optional<HttpReply> reply) {
        Platform::Current().http = std::make_unique<FakeHttp>();
        // The platform owns the fake, so the reference holds until another service takes its
        // place.
        auto& fake = static_cast<FakeHttp&>(*Platform::Current().http);
        fake.reply = std::move(reply);
        return fake;
    }

    void PostJson(const std::string&, const std::string& json, std::chrono::milliseconds,
                  Answer<HttpReply> answer) override {
        // Kept before the reply is looked at, so hanging requests are recorded too.
        bodies.push_back(json);
        if (reply) Answers::Post(std::move(answer), *reply);
    }

    std::optional<HttpReply> reply;
    std::vector<std::string> bodies;
};

} // namespace velmora
