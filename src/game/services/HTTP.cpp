/*
 * Turns packets into JSON, posts them and turns the replies back into packets. The fields come
 * from each packet's Boost.Describe list, so one Write and one Read serve them all. Request sends
 * the text, and Parse reads, checks and returns the reply, or nothing if any step throws. Callers
 * therefore see a bad reply as a result code, never as an exception from parsing.
 */
#include "game/services/HTTP.h"

#include "engine/core/Log.h"
#include "platform/Platform.h"

#include <boost/mp11.hpp>
#include <nlohmann/json.hpp>

namespace velmora::HTTP {
namespace {

using Json = nlohmann::json;

template <class Packet>
void ForEachField(Packet& packet, const auto& visit) {
    using Fields = boost::describe::describe_members<std::remove_const_t<Packet>, boost::describe::mod_public>;
    // Visits the public fields in the order of the describe list, giving each one's name and a
    // reference to it, const if the packet is const.
    boost::mp11::mp_for_each<Fields>([&](auto field) { visit(field.name, packet.*field.pointer); });
}

template <class TPacket>
std::string Write(const TPacket& packet) {
    // An ordered object keeps the keys in the order of the fields, where the default type would
    // sort them by name.
    auto json = nlohmann::ordered_json::object();
    ForEachField(packet, [&](const char* name, const auto& value) { json[name] = value; });
    // With the replace handler, invalid UTF-8 in a string becomes a replacement character instead
    // of making dump throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// A missing or null key leaves its field alone; a value of another shape throws.
template <class T>
void Read(const Json& json, T& value) {
    if constexpr (boost::describe::has_describe_members<T>::value) {
        if (!json.is_object()) throw std::invalid_argument("expected an object");
        ForEachField(value, [&](const char* name, auto& field) {
            if (json.contains(name) && !json[name].is_null()) Read(json[name], field);
        });
    } else if constexpr (requires { value.emplace_back(); }) {
        // Lists end up here; std::string has no emplace_back and goes to the last branch. get_ref
        // throws when the value is not an array.
        for (const Json& item : json.get_ref<const Json::array_t&>()) Read(item, value.emplace_back());
    } else {
        // get_to alone would silently turn 3.7 into 3 for an int field. Floating-point fields
        // still accept whole numbers.
        if (std::is_signed_v<T> && std::is_integral_v<T> && !json.is_number_integer())
            throw std::invalid_argument("expected a whole number");
        json.get_to(value);
    }
}

// Stands in for replies that have no rule beyond their shape; a non-template overload for a type
// is preferred to it.
void Check(const auto&) {}

// A missing key leaves its field alone without an error, so a reply without a usable date has to
// be caught here.
void Check(const ResponseServerDate& response) {
    if (response.Date <= 0 || response.DateTime() <= DateTime::UnixEpoch())
        throw std::invalid_argument("there is no date");
}

template <class TResponse>
std::optional<TResponse> Parse(const std::string& body) try {
    TResponse response;
    Read(Json::parse(body), response);
    Check(response);
    return response;
} catch (const std::exception& error) {
    Log::Warning("A reply could not be read: {}", error.what());
    return std::nullopt;
}

} // namespace

template <class TRequest>
void Request(const TRequest& sendData, OnResponse<TRequest> onResponse) {
    const Platform& platform = Platform::Current();
    // The packet is written to text before the post, so it need not outlive this call. Url is a
    // pointer to a member of the settings, which lets each request type pick its own address.
    platform.http->PostJson(platform.settings.*TRequest::Url, Write(sendData), TimeOut, [=](const HttpReply& reply) {
        if (reply.result != HttpResult::Success) return onResponse(reply.result, std::nullopt);
        const auto response = Parse<typename TRequest::Response>(reply.body);
        // A reply that arrived but could not be read is reported as DataProcessingError, so
        // Success always comes with a response.
        onResponse(response ? HttpResult::Success : HttpResult::DataProcessingError, response);
    });
}

template <class TPacket>
std::string ToText(const TPacket& packet) {
    return Write(packet);
}

// The templates are defined in this source file, so a packet type used elsewhere needs its own
// line here, or linking fails.
template std::string ToText(const ResponseSendUserData&);

template void Request(const RequestServerDate&, OnResponse<RequestServerDate>);
template void Request(const RequestSendUserData&, OnResponse<RequestSendUserData>);
template void Request(const RequestMails&, OnResponse<RequestMails>);
template void Request(const RequestRemoveMail&, OnResponse<RequestRemoveMail>);

} // namespace velmora::HTTP
