#pragma once

#include "engine/core/BuildSettings.h"
#include "engine/core/DateTime.h"
#include "platform/Settings.h"

#include <vector>

// What the game and its back end say to each other. Each field travels under its own name; a request names its
// endpoint's setting and its response.
namespace velmora {

struct MailData {
    std::string MailId;
    /// Language keys, or plain texts.
    std::string Title;
    std::string Message;
    /// A JSON list of rewards; empty for none.
    std::string Rewards;
    /// Unix milliseconds; negative for a mail that never expires.
    double ExpirationTimeMs = 0;
};
BOOST_DESCRIBE_STRUCT(MailData, (), (MailId, Title, Message, Rewards, ExpirationTimeMs))

struct ResponseServerDate {
    velmora::DateTime DateTime() const { return velmora::DateTime::FromUnixMilliseconds(Date); }

    /// Unix milliseconds.
    std::int64_t Date = 0;
};
BOOST_DESCRIBE_STRUCT(ResponseServerDate, (), (Date))

struct RequestServerDate {
    using Response = ResponseServerDate;
    static constexpr auto Url = &Settings::serverTimeUrl;
};
BOOST_DESCRIBE_STRUCT(RequestServerDate, (), ())

struct ResponseSendUserData {
    bool IsSuccess = false;
    /// The id under which the upload was stored.
    std::string DocId;
};
BOOST_DESCRIBE_STRUCT(ResponseSendUserData, (), (IsSuccess, DocId))

struct RequestSendUserData {
    using Response = ResponseSendUserData;
    static constexpr auto Url = &Settings::uploadUrl;

    std::string DataToken{BuildSettings::UploadToken};
    /// The save text, in Base64.
    std::string Data;
    std::string Version;
    std::string Pid;
    std::string DateTimeString;
};
BOOST_DESCRIBE_STRUCT(RequestSendUserData, (), (DataToken, Data, Version, Pid, DateTimeString))

struct ResponseMails {
    bool IsSuccess = false;
    std::vector<MailData> Mails;
};
BOOST_DESCRIBE_STRUCT(ResponseMails, (), (IsSuccess, Mails))

struct RequestMails {
    using Response = ResponseMails;
    static constexpr auto Url = &Settings::mailListUrl;

    std::string ClientId;
};
BOOST_DESCRIBE_STRUCT(RequestMails, (), (ClientId))

struct ResponseRemoveMail {
    bool IsSuccess = false;
    std::int32_t MailId = 0;
    MailData RemovedMail;
    /// Those that remain.
    std::vector<MailData> Mails;
};
BOOST_DESCRIBE_STRUCT(ResponseRemoveMail, (), (IsSuccess, MailId, RemovedMail, Mails))

struct RequestRemoveMail {
    using Response = ResponseRemoveMail;
    static constexpr auto Url = &Settings::mailRemovalUrl;

    std::string ClientId;
    std::string MailId;
};
BOOST_DESCRIBE_STRUCT(RequestRemoveMail, (), (ClientId, MailId))

} // namespace velmora
