/*
 * Runs the desktop services for mail, saved games, links, remote configuration, analytics, crash
 * reports and settings against files in a temporary folder. Services with a callback queue their
 * answers, so the helpers call Answers::Deliver before they read a result. The helpers Ask and
 * fetch also build their service anew on each call, so whatever a later call still knows must have
 * come from disk.
 */
#include "engine/core/Files.h"
#include "engine/core/WallClock.h"
#include "platform/HeadlessDevice.h"
#include "platform/Settings.h"
#include "platform/desktop/services/Answers.h"
#include "platform/desktop/services/CachedRemoteConfig.h"
#include "platform/desktop/services/FileAnalytics.h"
#include "platform/desktop/services/FileCrashReporter.h"
#include "platform/desktop/services/FolderSavedGames.h"
#include "platform/desktop/services/LocalBackEnd.h"
#include "support/Test.h"

#include <nlohmann/json.hpp>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using testing::HasSubstr;

class LocalServices : public Test {
protected:
    Json Ask(const std::string& url, const Json& request) {
        LocalBackEnd backEnd(TempFolder() / "data", TempFolder() / "first-mails.json", nullptr);
        Json response;
        // The callback writes to a local variable, so the answer has to be delivered before the
        // method returns.
        backEnd.PostJson(url, request.dump(), {}, [&](const HttpReply& reply) { response = Json::parse(reply.body); });
        Answers::Deliver();
        return response;
    }
};

TEST_F(LocalServices, AMailIsHandedOutOnceAndNotAfterItsExpiry) {
    WallClock::Set(DateTime::FromUnixMilliseconds(5000));
    Files::Write(TempFolder() / "first-mails.json",
                 R"([{"MailId": "7", "Rewards": "gift"}, {"MailId": "8", "ExpirationTimeMs": 4000}])");
    const Json take7{{"ClientId", "a"}, {"MailId", "7"}};

    EXPECT_EQ(Ask("local:mails", {{"ClientId", "a"}})["Mails"].size(), 1);
    EXPECT_EQ(Ask("local:remove-mail", take7)["RemovedMail"]["Rewards"], "gift");
    // A mail can be taken once. The back end is a new object here, so it must have saved that the
    // mail is gone.
    EXPECT_EQ(Ask("local:remove-mail", take7)["IsSuccess"], false);
    // An expired mail cannot be taken by its id either, even though the list merely leaves it out.
    EXPECT_EQ(Ask("local:remove-mail", {{"ClientId", "a"}, {"MailId", "8"}})["IsSuccess"], false);
    // The first mails are handed to each client separately: client b still gets the mail that
    // client a has taken.
    EXPECT_EQ(Ask("local:mails", {{"ClientId", "b"}})["Mails"].size(), 1);
}

TEST_F(LocalServices, AnIdNeverChoosesAPath) {
    Files::Write(TempFolder() / "first-mails.json", "[]");
    FolderSavedGames savedGames(TempFolder() / "data/cloud");
    // Seen from data/mail and data/cloud, the first id leads up to the temporary folder. The
    // second is an absolute path, and joining one to a folder with the path operator drops the
    // folder.
    for (const std::string& id : {std::string("../../escaped"), (TempFolder() / "escaped").string()}) {
        Ask("local:mails", {{"ClientId", id}});
        savedGames.Commit({id}, "bytes", {});
    }
    EXPECT_FALSE(fs::exists(TempFolder() / "escaped.json"));
    // Both ids are still served: each gets a file of its own inside the folder, so they must not
    // be mapped to the same name.
    EXPECT_EQ(Files::Find(TempFolder() / "data/mail", ".json").size(), 2);
    EXPECT_EQ(Files::Find(TempFolder() / "data/cloud", ".json").size(), 2);
}

TEST_F(LocalServices, OnlyWebMailAndOwnPagesAreOpened) {
    // The scheme may be in capitals, and characters with a meaning to a shell have to arrive
    // unchanged.
    const std::vector<std::string> allowed{"https://a.example/?q=$(x)", "HTTP://a.example", "mailto:a@a.example",
                                           "page:support?pid=1"};
    // Other schemes, a text that looks like a command line option, page names with a path in them
    // and a line break are turned down, each with one logged error.
    const std::vector<std::string> refused{"file:///etc/passwd", "javascript:x", "--help",     "",
                                           "page:../UserData",   "page:",        "https://a\n"};
    HeadlessDevice device;
    for (const auto& url : allowed) device.OpenLink(url);
    for (const auto& url : refused) device.OpenLink(url);
    EXPECT_EQ(device.openedLinks, allowed);
    EXPECT_EQ(TakeErrors().size(), refused.size());
}

TEST_F(LocalServices, TheLastGoodConfigurationOutlivesItsSource) {
    const fs::path source = TempFolder() / "source.json";
    const auto fetch = [&](bool shouldFail) {
        // A new object for each fetch: the cache file is all that links one call to the next.
        CachedRemoteConfig config(source, TempFolder() / "cache.json");
        config.FetchAndActivate([&](const ServiceError& error) { EXPECT_EQ(error.has_value(), shouldFail); });
        Answers::Deliver();
        return config.GetText("key");
    };

    EXPECT_EQ(fetch(true), "");
    Files::Write(source, R"({"key": {"a": 1}})");
    // An object comes back as compact JSON text, without the space after the colon.
    EXPECT_EQ(fetch(false), R"({"a":1})");
    Files::Write(source, "[not json");
    // The broken source is reported as an error, but the value of the last good fetch stays in
    // force.
    EXPECT_EQ(fetch(true), R"({"a":1})");
}

TEST_F(LocalServices, AnalyticsAndCrashReportsStayBounded) {
    const fs::path events = TempFolder() / "events.jsonl";
    FileAnalytics analytics(events);
    analytics.SetUserProperty("who", "me");
    // 350 events of 10,000 characters make 3.5 million characters, enough to fill a file and start
    // the next.
    for (int i = 0; i < 350; ++i) analytics.LogEvent("big", {{"text", std::string(10'000, 'x')}});
    // file_size throws for a missing file, so this also requires that a full file was moved to
    // ".old". Two files of the largest size are allowed, with a little room for the line that
    // crosses the limit.
    EXPECT_LT(fs::file_size(events) + fs::file_size(events.string() + ".old"), 2.1 * FileAnalytics::MaxFileSize);
    // The property was set once, before the first event, yet the file begun later must hold it
    // too.
    EXPECT_THAT(Files::Read(events), HasSubstr(R"("who":"me")"));

    for (int run = 0; run < 2; ++run) {
        FileCrashReporter reporter(TempFolder() / "reports");
        for (int i = 0; i < 15; ++i) reporter.ReportNonFatal(fmt::format("problem {}", i));
        reporter.ReportUncaughtExceptionsAsFatal();
        reporter.SetCustomKey("stage", "Stage_002");
        // The same exception three times in a row makes one report, not three.
        for (int frame = 0; frame < 3; ++frame) Log::Write(Log::Level::Exception, "again and again");
    }
    // Takes the exceptions logged above off the record, as they are expected here.
    TakeErrors();
    const auto reports = Files::Find(TempFolder() / "reports", ".json");
    ASSERT_EQ(reports.size(), FileCrashReporter::KeptReports);
    // Each run writes 15 problems and one fatal report, and the numbers go on in the second run: 2
    // * 16 = 32. Older reports are deleted, so the newest has to survive.
    EXPECT_EQ(reports.back().stem(), "000032");
    EXPECT_THAT(Files::Read(reports.back()), AllOf(HasSubstr("Stage_002"), HasSubstr(R"("isFatal": true)")));
}

TEST_F(LocalServices, SettingsAreOverriddenKeyByKey) {
    const fs::path file = TempFolder() / "settings.json";
    Settings settings;
    settings.Override(AssetsFolder() / "settings.json");
    Files::Write(file, R"({"cloudFolder": "/synced"})");
    settings.Override(file);
    EXPECT_EQ(settings.cloudFolder, "/synced");
    // A file replaces just the settings it names; this one still has the value of the first file.
    EXPECT_EQ(settings.serverTimeUrl, "local:time");
    Files::Write(file, R"({"uploadUrl": "https://example.org", "remoteConfigSource": "/etc/config.json"})");
    settings.Override(file);
    EXPECT_EQ(settings.uploadUrl, "https://example.org");

    // Each mistake names the file and what is wrong, and leaves every setting as it was.
    for (const auto& [text, message] : std::vector<std::pair<std::string, std::string>>{
             {R"({"cloudFolder": "/elsewhere", "cloudFodler": "/synced"})", R"(there is no setting "cloudFodler")"},
             {R"({"cloudFolder": 5})", R"("cloudFolder" must be a text)"},
             {R"(["cloudFolder"])", "must hold one object"},
             {R"({"cloudFolder": "/elsewhere",)", "is not valid JSON"},
             {R"({"cloudFolder": "/elsewhere", "uploadUrl": "http://example.org"})",
              R"("uploadUrl" must be an address that begins with https://)"},
             {R"({"mailListUrl": "ftp://example.org"})", R"("mailListUrl" must be an address)"},
             {R"({"serverTimeUrl": "example.org"})", R"("serverTimeUrl" must be an address)"},
             {R"({"supportUrl": "http://example.org/help"})", R"("supportUrl" must be an address)"},
             {R"({"remoteConfigSource": "http://example.org/config.json"})",
              R"("remoteConfigSource" must be a file or an address that begins with https://)"},
             {"", "is not valid JSON"}}) {
        Files::Write(file, text);
        try {
            settings.Override(file);
            // Reached just when Override accepted the faulty text.
            ADD_FAILURE() << text;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), AllOf(HasSubstr(file.string()), HasSubstr(message)));
        }
        // Several texts pair a valid "/elsewhere" with a mistake. The old value must stay, so a
        // file has to be checked as a whole before any of it is applied.
        EXPECT_EQ(settings.cloudFolder, "/synced") << text;
    }
}

} // namespace
} // namespace velmora
