/*
 * Sends requests through HTTP, the mail list and the support upload, and checks how replies, good
 * and bad, reach the caller. FakeHttp::Install puts a fixed reply in place and records the bodies
 * sent; tests that install none use the answers of the game's own setup. Replies arrive some
 * frames after the request, so Step(3) stands between asking and checking.
 */
#include "engine/core/Base64.h"
#include "engine/core/Files.h"
#include "game/flow/Loading.h"
#include "game/save/UserData.h"
#include "game/save/UserDataConverter.h"
#include "game/services/AppServicesManager.h"
#include "game/services/FakeHttp.h"
#include "game/services/HTTP.h"
#include "game/services/MailManager.h"
#include "support/game/GameTest.h"

#include <nlohmann/json.hpp>

namespace velmora {
namespace {

using testing::ElementsAre;

class BackEnd : public GameTest {
protected:
    BackEnd() { BootWithoutHotel(); }

    // Gathers the answers in a list, so that a callback that ran twice is noticed, and expects a
    // response exactly on success. Three frames must be enough for the reply, as the callback
    // writes to a local. Without any answer at(0) throws, which fails the test.
    template <class TRequest>
    HttpResult ResultOf(const TRequest& request) {
        std::vector<HttpResult> results;
        HTTP::Request(request, [&](HttpResult result, const auto& response) {
            EXPECT_EQ(response.has_value(), result == HttpResult::Success);
            results.push_back(result);
        });
        Step(3);
        EXPECT_EQ(results.size(), 1);
        return results.at(0);
    }

    static MailManager& Mail() { return MailManager::Instance(); }
};

TEST_F(BackEnd, RequestsCarryTheirFieldsInOrder) {
    // The body would be valid for this request, so it is the error status alone that has to decide
    // the result.
    const FakeHttp& http = FakeHttp::Install(HttpReply{HttpResult::ProtocolError, R"({"Date": 5})"});
    EXPECT_EQ(ResultOf(RequestServerDate()), HttpResult::ProtocolError);
    ResultOf(RequestRemoveMail{"me", "7"});
    EXPECT_THAT(http.bodies, ElementsAre("{}", R"({"ClientId":"me","MailId":"7"})"));
}

TEST_F(BackEnd, AReplyOfAnotherShapeIsADataProcessingError) {
    // The last number still fits a signed 64-bit integer, whose maximum is about 9.22e18, so a
    // check for the integer type alone would accept it as a date.
    for (const char* body :
         {"", "<html>", "[]", "{}", R"({"Date": "now"})", R"({"Date": 1e300})", R"({"Date": 9000000000000000000})"}) {
        FakeHttp::Install(HttpReply{HttpResult::Success, body});
        EXPECT_EQ(ResultOf(RequestServerDate()), HttpResult::DataProcessingError) << body;
    }
    FakeHttp::Install(HttpReply{HttpResult::Success, R"({"Mails": [3]})"});
    EXPECT_EQ(ResultOf(RequestMails()), HttpResult::DataProcessingError);
    // A null field and an unknown one are tolerated, unlike the list element of the wrong type
    // above.
    FakeHttp::Install(HttpReply{HttpResult::Success, R"({"Mails": [{"Rewards": null, "New": 1}]})"});
    EXPECT_EQ(ResultOf(RequestMails()), HttpResult::Success);
}

TEST_F(BackEnd, TheWelcomeGiftCanBeTakenOnce) {
    Mail().TryLoadMails();
    EXPECT_TRUE(Loading::Instance()->IsShowing());
    Step(3);
    EXPECT_FALSE(Loading::Instance()->IsShowing());
    ASSERT_EQ(Mail().Mails().size(), 1);

    std::vector<bool> results;
    // A copy, because the mail leaves the list before the id is used a second time.
    const std::string id = Mail().Mails()[0].MailId;
    for (int i = 0; i < 2; ++i) {
        Mail().RemoveMail(id, [&](bool isRemoved, const auto& response) {
            // The response is read only when the removal succeeded; the second round stops at
            // isRemoved.
            results.push_back(isRemoved && !UserDataConverter::ReadRewards(response->RemovedMail.Rewards).empty());
        });
        Step(3);
    }
    EXPECT_THAT(results, ElementsAre(true, false));
    EXPECT_TRUE(Mail().Mails().empty());
}

TEST_F(BackEnd, AFailedMailLoadKeepsTheListAndMayBeRepeatedAtOnce) {
    Mail().TryLoadMails();
    Step(3);
    const FakeHttp& http = FakeHttp::Install(HttpReply{HttpResult::Success, R"({"IsSuccess": false})"});
    Mail().TryLoadMails();
    // A repeat right after a successful load sends nothing.
    EXPECT_TRUE(http.bodies.empty());

    // Outlasts that pause. The two loads that follow both fail, and both are sent, so a failure
    // does not start a pause of its own.
    RunFor(2.1);
    for (int i = 0; i < 2; ++i, Step(3)) Mail().TryLoadMails();
    EXPECT_EQ(http.bodies.size(), 2);
    EXPECT_EQ(Mail().Mails().size(), 1);
    EXPECT_FALSE(Mail().IsLoading());
    EXPECT_TRUE(IsTextShown("NetworkError"));
}

TEST_F(BackEnd, TheSupportUploadHoldsTheSaveAndAlwaysReportsBack) {
    std::vector<std::string> ids;
    const auto upload = [&] {
        AppServicesManager::SendUserData("1.0.0(1)", "me", [&](const std::string& id) { ids.push_back(id); });
        Step(3);
    };
    upload();
    // The upload holds the save in Base64; equal Pids show that it is this player's.
    const auto stored = nlohmann::json::parse(Files::Read(options.dataDirectory / "uploads/000001.json"));
    EXPECT_EQ(UserData::GetUserDataSummary(Base64::Decode(stored["Data"].get<std::string>())).Pid,
              UserData::GetUserDataSummary().Pid);

    FakeHttp::Install(HttpReply{HttpResult::ConnectionError});
    upload();
    // A failed upload reports an empty id, so the caller hears back in any case.
    EXPECT_THAT(ids, ElementsAre("000001", ""));
    EXPECT_TRUE(IsTextShown("NetworkError"));

    // Without a save file there is nothing to send, and the player hears of it.
    const FakeHttp& http = FakeHttp::Install(HttpReply{HttpResult::Success, R"({"IsSuccess": true, "DocId": "2"})"});
    // A write still under way could put the file back after it was removed.
    UserData::WaitForWrites();
    std::filesystem::remove(options.dataDirectory / "UserData.json");
    upload();
    EXPECT_TRUE(http.bodies.empty());
    EXPECT_THAT(ids, ElementsAre("000001", "", ""));
    EXPECT_TRUE(IsTextShown("SupportSaveNotSent"));
    TakeErrors();
}

} // namespace
} // namespace velmora
