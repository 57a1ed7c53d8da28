#include "playtest/Playtest.h"

#include "engine/path/PathFollower.h"
#include "game/flow/GameManager.h"
#include "game/foundation/Consts.h"
#include "game/hotel/facilities/FacilityRoom.h"
#include "game/hotel/money/Bill.h"
#include "game/hotel/money/BillStack.h"
#include "game/hotel/staff/CleanerUnit.h"
#include "game/save/UserData.h"
#include "game/stage/Stage.h"
#include "game/tables/FootholdTable.h"
#include "game/tables/PrestigeTable.h"
#include "game/tutorial/TutorialManager.h"
#include "game/widgets/Joystick.h"
#include "playtest/Hotel.h"
#include "support/game/GameTest.h"

namespace velmora {
namespace {

class PlaytestTest : public GameTest {
protected:
    /// Rooms and staff catch up with their pads as the stage starts.
    void StartFinishedHotel() {
        StartGame();
        UserStageData& hotel = UserData::Main().CurrentStage();
        // The pad to the next hotel is left, or the idler would take the trip that it offers.
        for (const FootholdRow* pad : FootholdTable::Instance().GetDatasByStageId(hotel.StageId()))
            if (pad->FootholdType != FootholdType::Stage)
                hotel.GetUnlockFootholdDataById(pad->FootholdId).PayToFoothold(pad->Price);
        // A standing player never follows the lessons, which would keep the joystick off.
        if (!idler.PlayUntilInHotel()) throw std::runtime_error("The hotel did not open");
        TutorialManager::Instance()->ForceCompleteAllTutorials();
    }

    /// Tips that lie on the floor for the player are left out: a player who stands still lets them pile up.
    static int CountObjects(const SceneObject& top) {
        const Ref<Bill> bill = top.GetComponent<Bill>();
        if (bill && bill->IsCollectable() && top.Parent() && top.Parent()->GetComponent<Stage>()) return 0;
        int count = 1;
        for (const SceneObject& child : top.Children()) count += CountObjects(child);
        return count;
    }

    /// By the room's id.
    static std::map<std::string, std::int64_t> Takings() {
        std::map<std::string, std::int64_t> takings;
        for (const auto& room : Hotel::Open<FacilityRoom>())
            takings[room->IdTag().Name] = room->Object().GetComponentInChildren<BillStack>()->TotalAmount();
        return takings;
    }

    /// The first hotel finished and the second open, with the level that the prestige needs.
    void StartReadyForPrestige() {
        StartGame();
        UserStageData& hotel = UserData::Main().CurrentStage();
        for (const FootholdRow* pad : FootholdTable::Instance().GetDatasByStageId(hotel.StageId()))
            hotel.GetUnlockFootholdDataById(pad->FootholdId).PayToFoothold(pad->Price);
        UserData::Main().UnlockStage(std::string(Consts::SecondStageId));
        auto& level = hotel.GetFromStage<UserStageLevelData>();
        const int required = PrestigeTable::Instance().GetDataByStageIdAndLevel(hotel.StageId(), 0)->RequiredLevel;
        while (level.Level() < required) level.AddExp(10);
        if (!idler.PlayUntilInHotel()) throw std::runtime_error("The hotel did not open");
        TutorialManager::Instance()->ForceCompleteAllTutorials();
    }

    /// The audit of a run through the prestige of a finished first hotel. `whileTheIrisCloses` runs once the prestige
    /// has emptied the hotel and the old scene is still showing it.
    std::vector<std::string> AuditThroughAPrestige(const std::function<void()>& whileTheIrisCloses) {
        CashAudit audit;
        std::vector<std::string> faults;
        int frames = 0;
        const auto play = [&](double seconds) {
            for (int end = frames + static_cast<int>(seconds * 60); frames < end; ++frames) {
                Step();
                audit.NotePopups();
                if (frames % 60 == 0)
                    if (auto fault = audit.Look()) faults.push_back(*fault);
            }
        };
        play(5);
        auto& level = UserData::GetFromStage<UserStageLevelData>();
        EXPECT_TRUE(level.PrestigeAvailable());
        level.SetPrestigeLevelUp();
        GameManager::Instance()->LoadStage(Consts::DefaultStageId);
        play(0.1);
        whileTheIrisCloses();
        play(10);
        EXPECT_EQ(Hotel::PrestigeCount(Consts::DefaultStageId), 1);
        EXPECT_TRUE(Hotel::IsReady());
        return faults;
    }

    /// A hotel past its lessons with an empty purse and a pile of bills on the counter's stack, which is what a busy
    /// player goes for first.
    static Ref<BillStack> LayAPile() {
        const CurrencyProvider cash = UserData::GetCurrencyProvider(CurrencyType::Cash);
        cash.Consume(cash.GetAmount());
        const Ref<BillStack> pile = Stage::Instance()->GetAllStageDrivenList<BillStack>().front();
        pile->CreateBillAndPush(pile->GetTransform().Position(), 600, 6);
        return pile;
    }

    Playtest idler{{.manner = Player::Manner::StandingStill}};
};

using PlaytestLongTest = PlaytestTest;

/// With a player who walks to the chore's spot, and with one who stops where the frame shows the cat on the pile.
class PilePlaytestTest : public PlaytestTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        PlaytestTest::SetUp();
        BootPastTutorial();
        pile = LayAPile();
        RunFor(1); // the bills land
    }

    PlaytestReport PlayAtThePile() {
        Playtest player{{.isSighted = GetParam()}};
        player.PlayFor(20);
        return player.Finish(true);
    }

    Ref<BillStack> pile;
};

TEST_P(PilePlaytestTest, AStopOnAPileIsInTimeWhenItsBillsFly) {
    const PlaytestReport report = PlayAtThePile();
    EXPECT_GE(report.bills.stops, 1);
    EXPECT_EQ(report.bills.paidInTime, report.bills.stops);
}

TEST_P(PilePlaytestTest, AStopOnAPileWhoseBillsDoNotFlyPaysNothing) {
    // The first touch takes each bill out of the player's reach, as a collected one is, and nothing flies.
    for (const Ref<Bill>& bill : pile->Object().GetComponentsInChildren<Bill>())
        if (bill->IsCollectable()) bill->OnCollisionEnterPlayer = [](Bill&, PlayerUnit&) {};
    if (const Ref<Collider> mat = pile->Object().GetComponent<Collider>()) mat->SetEnabled(false);

    const PlaytestReport report = PlayAtThePile();
    EXPECT_GE(report.bills.stops, 1);
    EXPECT_EQ(report.bills.paidInTime, 0);
    EXPECT_GE(report.errors, report.bills.stops);
}

INSTANTIATE_TEST_SUITE_P(Player, PilePlaytestTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Sighted" : "ToTheSpot"; });

TEST_F(PlaytestLongTest, AFullyStaffedHotelRunsByItselfForHalfAnHour) {
    StartFinishedHotel();
    std::map<std::string, std::int64_t> before;
    std::vector<int> objectCounts;
    for (int third = 0; third < 3; ++third) {
        ASSERT_TRUE(idler.PlayFor(10 * 60));
        for (const auto& [room, amount] : Takings()) EXPECT_GT(amount, std::exchange(before[room], amount)) << room;
        objectCounts.push_back(CountObjects(GetWorld().Root()));
    }
    EXPECT_GE(before.size(), 6U);
    EXPECT_LT(objectCounts[2], objectCounts[1] * 1.02) << testing::PrintToString(objectCounts);
}

TEST_F(PlaytestLongTest, ThePlayerRunsTheFacilitiesUpToRoomService) {
    // The lessons are the tutorial's own test; here only the hotel is played.
    BootPastTutorial();
    Playtest player{{}};
    EXPECT_TRUE(player.PlayUntil("Foothold_25"));
    const PlaytestReport report = player.Finish(true);
    EXPECT_TRUE(report.IsPassed()) << report.ToJson();
    EXPECT_LT(report.longestGapSeconds, 3 * 60);
}

TEST_F(PlaytestLongTest, ALearnerWhoQuitsInTheMiddleOfEveryLessonStillGetsThroughThemAll) {
    // Just after each lesson begins, and again later in those that last, the game is left and started on the same
    // save. The learner follows the arrows and presses what is lit.
    constexpr std::array QuitAfterFrames{15, 300};
    const auto isTaught = [] {
        const auto pendings = UserData::GetFromMain<UserTutorialData>().TutorialPendings();
        return pendings.size() == 9 && std::ranges::all_of(pendings, [](const TutorialPending& pending) {
                   return pending.Status == TutorialStatus::Complete;
               });
    };
    std::map<std::string, int> quits;
    std::string lesson;
    int lessonFrames = 0;
    int playedFrames = 0;

    StartGame();
    auto learner = std::make_unique<Playtest>(PlaytestOptions{});
    ASSERT_TRUE(learner->PlayUntilInHotel());
    while (!isTaught()) {
        ASSERT_TRUE(learner->PlayFrame()) << "in " << lesson;
        ASSERT_LT(++playedFrames, 40 * 60 * 60) << "the lessons are not over";
        const std::string running(TutorialManager::Instance()->RunningKey());
        lessonFrames = running == lesson ? lessonFrames + 1 : 0;
        lesson = running;
        if (lesson.empty()) continue;

        int& done = quits[lesson];
        if (done == std::ssize(QuitAfterFrames) || lessonFrames < QuitAfterFrames[done]) continue;
        ++done;
        learner.reset();
        StartGame();
        learner = std::make_unique<Playtest>(PlaytestOptions{});
        ASSERT_TRUE(learner->PlayUntilInHotel());
    }
    EXPECT_EQ(quits.size(), 9U) << testing::PrintToString(quits);
    EXPECT_TRUE(learner->PlayUntil(std::string(Consts::SecondStageId)));
    EXPECT_TRUE(learner->Finish(true).IsPassed());
}

TEST_F(PlaytestTest, AWorkerWhoCannotGetOnIsStuck) {
    StartFinishedHotel();
    Hotel::Hired<CleanerUnit>().front()->GetPathFollower().SetEnabled(false);
    EXPECT_FALSE(idler.PlayFor(5 * 60));
    EXPECT_FALSE(idler.Finish(true).IsPassed());
}

TEST_F(PlaytestTest, AJoystickThatStaysOffIsStuck) {
    StartGame();
    ASSERT_TRUE(idler.PlayFor(20));
    // Switched off as a whole, so that the camera does not give it back after showing something.
    Joystick::Instance()->Object().SetActive(false);
    EXPECT_FALSE(idler.PlayFor(2 * 60));
}

TEST_F(PlaytestTest, TheAuditNoticesCashThatComesFromNowhere) {
    BootGame();
    RunFor(3);
    CashAudit audit;
    EXPECT_EQ(audit.Look(), std::nullopt);
    UserData::GetCurrencyProvider(CurrencyType::Cash).Earn(1);
    EXPECT_NE(audit.Look(), std::nullopt);
}

TEST_F(PlaytestTest, TheCountOfCashIssuedStopsAtTheTop) {
    BootGame();
    constexpr std::int64_t Top = std::numeric_limits<std::int64_t>::max();
    const std::int64_t before = Bill::TotalIssued();
    Bill::CreateLoose(Vec3(0), 100);
    EXPECT_EQ(Bill::TotalIssued(), before + 100);
    // Up to the top exactly, past it, and on at the top: it neither wraps round nor drops.
    Bill::CreateLoose(Vec3(0), Top - before - 100);
    EXPECT_EQ(Bill::TotalIssued(), Top);
    Bill::CreateLoose(Vec3(0), Top);
    EXPECT_EQ(Bill::TotalIssued(), Top);
    Bill::CreateLoose(Vec3(0), 1);
    EXPECT_EQ(Bill::TotalIssued(), Top);
}

TEST_F(PlaytestTest, TheAuditFollowsAHotelThroughItsPrestige) {
    StartReadyForPrestige();
    // What the old scene pushes in its last moments is no longer the player's.
    const auto faults = AuditThroughAPrestige([] {
        for (const Ref<BillStack>& stack : Stage::Instance()->GetAllStageDrivenList<BillStack>())
            stack->CreateBillAndPush(stack->GetTransform().Position(), 930, 3);
        // Nor is it what the save is to hold, should the run end here.
        EXPECT_EQ(CashAudit::HotelCash(), Hotel::Cash());
    });
    EXPECT_THAT(faults, testing::IsEmpty());
}

TEST_F(PlaytestTest, TheAuditNoticesAHotelThatComesBackFromItsPrestigeWithCash) {
    StartReadyForPrestige();
    const auto faults = AuditThroughAPrestige([] {
        const Ref<BillStack> counter = Stage::Instance()->GetAllStageDrivenList<BillStack>().front();
        UserData::Main().CurrentStage().SetBillStackAmount(counter->IdTag().Name, 930);
    });
    EXPECT_THAT(faults, testing::ElementsAre(testing::HasSubstr("+930 out of nowhere")));
}

} // namespace
} // namespace velmora
