/*
 * Plays the tutorial lessons in a booted game and checks what the player is shown and what the
 * save remembers. The fixture writes the save first and boots afterwards, because the lessons that
 * run after the boot follow from what the save holds. The tests then set the player's position,
 * tap the lit hole or send events, let frames pass, and read the running key, the arrows, the
 * light and the tutorial record. A restart goes through the same boot with the save kept, while
 * the list of begun lessons lives in the fixture and so spans both sessions.
 */
#include "game/tutorial/TutorialManager.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/PointerSystem.h"
#include "engine/canvas/RectTransform.h"
#include "engine/path/PathFollower.h"
#include "engine/render/Camera.h"
#include "game/foundation/GlobalEvents.h"
#include "game/hotel/facilities/HotelCounter.h"
#include "game/hotel/facilities/InteractableZone.h"
#include "game/hotel/facilities/StockFacility.h"
#include "game/hotel/facilities/StockFacilityRoom.h"
#include "game/hotel/facilities/StockItemRack.h"
#include "game/hotel/money/BillStack.h"
#include "game/hotel/money/UnlockFoothold.h"
#include "game/hotel/rooms/CleanableObject.h"
#include "game/hotel/rooms/GuestRoom.h"
#include "game/hotel/units/GuestUnit.h"
#include "game/hotel/units/PlayerUnit.h"
#include "game/save/UserData.h"
#include "game/screens/ability/AbilityPopup.h"
#include "game/screens/level_up/RoomLevelUpPopup.h"
#include "game/screens/level_up/StageLevelUpPopup.h"
#include "game/screens/settings/SettingPopup.h"
#include "game/screens/shop/ShopPopup.h"
#include "game/stage/MainCamera.h"
#include "game/stage/Stage.h"
#include "game/tables/FootholdTable.h"
#include "game/tutorial/TutorialArrow.h"
#include "game/tutorial/TutorialFocus.h"
#include "game/tutorial/TutorialTarget.h"
#include "game/widgets/Joystick.h"
#include "game/widgets/PopupManager.h"
#include "support/game/GameTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

constexpr auto Playing = TutorialStatus::Playing;
constexpr auto Complete = TutorialStatus::Complete;

constexpr char Reception[] = "TutoSequenceFirstRoomReception";
constexpr char Clean[] = "TutoSequenceFirstClean";
constexpr char SecondRoom[] = "TutoSequenceUnlockSecondRoom";
constexpr char MoreReception[] = "TutoSequenceContinueReception";
constexpr char Toilet[] = "TutoSequenceFirstToilet";
constexpr char Shop[] = "TutoSequenceShop";
constexpr char Ability[] = "TutoSequenceAbility";
constexpr char FreeTokens[] = "ShopProduct_DailyFishToken";
// In the order in which a new player meets them, so that a test can pass the whole list as done
// and begin at the toilet lesson.
constexpr std::array HotelLessons{Reception, Clean, SecondRoom, MoreReception};

/// The first hotel from a new save. Most tests begin further on: they settle the save before the boot.
class TutorialTest : public GameTest, public Referable {
protected:
    static UserTutorialData& Record() { return UserData::GetFromMain<UserTutorialData>(); }
    static std::string_view Running() { return TutorialManager::Instance()->RunningKey(); }
    static TutorialTool& Tool() { return TutorialManager::Instance()->Tool(); }

    static Stage& TheStage() { return *Stage::Instance(); }
    template <class T>
    static T& The(std::string_view id = {}) {
        // The result is dereferenced unchecked, so the id has to name something that the current
        // stage holds. The tests call this again after a restart instead of keeping the earlier
        // reference.
        return *TheStage().TryGetStageDriven<T>(id);
    }
    static GuestRoom& FirstRoom() { return The<GuestRoom>("GuestRoom_0"); }
    static UnlockFoothold& Pad(std::string_view id) { return The<UnlockFoothold>(id); }
    static std::int64_t Cash() { return UserData::GetCurrencyProvider(CurrencyType::Cash).GetAmount(); }

    static void PutPlayerAt(const Transform& place) {
        // The player is set down at the place without walking there, so the joystick and the
        // distance play no part in how long a test waits.
        The<PlayerUnit>().GetTransform().SetPosition(place.Position2D());
    }
    static void PutPlayerAside() { PutPlayerAt(The<UnlockFoothold>("Foothold_1").GetTransform()); }

    /// The names of the objects that the arrows follow.
    static std::vector<std::string> Pointed() {
        std::vector<std::string> names;
        // Arrows stay in the tool's list without a target when nobody uses them, so only those
        // with one count as pointing.
        for (const auto& arrow : Tool().Arrows())
            if (arrow->Target()) names.push_back(arrow->Target()->Object().Name());
        return names;
    }

    /// Before the boot: these lessons are done, the pads up to this one are paid, and the lessons that are waiting
    /// were started by an earlier session.
    void StartFurtherOn(std::span<const char* const> done, int lastPaidPad,
                        std::initializer_list<const char*> waiting = {}) {
        SettleSave(done, lastPaidPad, waiting);
        BootInHotel();
    }

    /// `StartFurtherOn` without the boot.
    void SettleSave(std::span<const char* const> done, int lastPaidPad, std::initializer_list<const char*> waiting) {
        StartGame();
        // It would come with the first cashier.
        UserData::GetFromMain<UserProfileData>().SetIsWrittenReview(true);
        // Started but not completed, which is how a quit in the middle of a lesson leaves the
        // record. For example, `StartFurtherOn(HotelLessons, 3, {Toilet})` gives four completed
        // lessons, one under way and the pads 1 to 3 paid.
        for (const char* key : waiting) Record().TryStartTutorial(key);
        for (const char* key : done) {
            Record().TryStartTutorial(key);
            Record().CompleteTutorial(key);
        }
        UserStageData& hotel = UserData::Main().CurrentStage();
        // The pads are numbered from 1, so a last pad of 0 would pay for none.
        for (int number = 1; number <= lastPaidPad; ++number) {
            auto& pad = hotel.GetUnlockFootholdDataById(fmt::format("Foothold_{}", number));
            // The full price goes in before the unlock, so the save holds a pad with nothing left
            // to pay, as a player would have left it.
            pad.PayToFoothold(pad.Price());
            pad.UnlockFoothold();
        }
    }

    /// Also picks the first design for each room that was upgraded in the save.
    void BootInHotel() {
        BootGame();
        // A failed assertion leaves only this function, not the test that called it; the test goes
        // on and fails at its own checks.
        ASSERT_TRUE(RunUntil([&] { return !FindShown("LoadingPanel"); }));
        while (RunUntil([&] { return PopupManager::IsOpen<RoomLevelUpPopup>(); }, 1)) AnswerPopup();
    }

    /// Picks the first design of a room, claims a level, or else goes back; and waits until that popup is gone.
    void AnswerPopup() {
        if (!PopupManager::IsAnyOpenPopup()) return;
        // Holding this very popup lets the wait below end when it is gone, even if another one has
        // opened in the meantime.
        const Ref<PopupBase> top = PopupManager::OpenPopups().back();
        if (PopupManager::IsOpen<RoomLevelUpPopup>())
            TapOn("NormalA/Select");
        else if (PopupManager::IsOpen<StageLevelUpPopup>())
            TapOn("Claim");
        else
            PressKey(Key::Back);
        EXPECT_TRUE(RunUntil([&] { return std::ranges::count(PopupManager::OpenPopups(), top) == 0; }, 3));
    }

    /// Whether the joystick would take a finger at its usual place.
    static bool CanSteer() {
        const Ref<Joystick> joystick = Joystick::Instance();
        if (!joystick || !joystick->IsActive() || PopupManager::IsAnyOpenPopup()) return false;
        // Asks what a finger would hit instead of reading a flag, so that anything lying over the
        // joystick, such as the lesson's light, counts as blocking it. On a screen of 720 by 1280
        // the place is (360, 512).
        const SceneObject* hit = PointerSystem::ObjectAt(Vec2(World::Current().ScreenSize()) * Vec2(0.5F, 0.4F));
        return hit && hit->IsAtOrBelow(joystick->Object());
    }

    /// The middle of the lit hole, once it has settled. Empty when nothing is lit.
    std::optional<Vec2> LitPixel() {
        RunFor(0.5);
        const Ref<TutorialFocus> focus = Tool().Focus;
        // An inactive light may still have a target and an active one may have none; both count as
        // unlit.
        if (!focus->Object().IsActive() || !focus->Target()) return {};
        return Canvas::ScreenCamera().WorldToScreen(focus->Target()->WorldRect().Center());
    }

    /// Taps the lit hole, and says what it lit.
    std::string PressLit() {
        const std::optional<Vec2> pixel = LitPixel();
        if (!pixel) return "nothing";
        // Copied before the tap, since the tap can move the light to another target or put it out.
        std::string name = Tool().Focus->Target()->Object().Name();
        Tap(*pixel);
        RunFor(0.5);
        return name;
    }

    /// Back until no popup is left.
    void CloseAll() {
        // The limit keeps a popup that does not answer the back key from hanging the test; a
        // caller that needs them all gone finds out by its next check.
        for (int tries = 0; tries < 10 && PopupManager::IsAnyOpenPopup(); ++tries) {
            PressKey(Key::Back);
            RunFor(0.5);
        }
    }

    int Starts(std::string_view key) const { return static_cast<int>(std::ranges::count(_started, key)); }

    TutorialTest() { ListenForStarts(); }

    /// Quits, and starts again with the same save.
    void Restart() {
        StartGame();
        // Between the start, which empties the bus, and the boot, during which a lesson may
        // already begin. Subscribing later could miss that first one.
        ListenForStarts();
        BootInHotel();
    }

    /// The keys of the lessons, each time that one begins.
    const std::vector<std::string>& Started() const { return _started; }

private:
    // The bus begins empty with each start of the game.
    void ListenForStarts() {
        GlobalEventSystem::Subscribe<EventTutorialStart>(
            *this, [this](const EventTutorialStart& event) { _started.push_back(event.TutorialId); });
    }

    // Not cleared by `Restart()`, so a lesson that is interrupted and taken up again stands here
    // twice.
    std::vector<std::string> _started;
};

TEST_F(TutorialTest, ANewPlayerIsLedFromTheFirstGuestToTheSecondRoom) {
    BootInHotel();
    // The record has all three as Playing from the boot on, although only the first is on the
    // screen. Playing means begun or waiting in the save; the running key tells which one is being
    // shown.
    EXPECT_THAT(Record().TutorialPendings(),
                ElementsAre(FieldsAre(Reception, Playing), FieldsAre(Clean, Playing), FieldsAre(SecondRoom, Playing)));
    EXPECT_EQ(Running(), Reception);
    EXPECT_THAT(Pointed(), ElementsAre(The<HotelCounter>().GetWorkFoothold().Object().Name()));

    // The arrow stays on the counter until the room's charge lies on the pile, and the camera on the guest until
    // the guest has left the room.
    PutPlayerAt(The<HotelCounter>().GetWorkFoothold().GetTransform());
    const auto& stack = The<BillStack>("BillStack_0");
    ASSERT_TRUE(RunUntil([&] { return stack.TotalAmount() > 0; }, 30));
    // The lesson needs a frame or so to notice the money and take its arrow back.
    Step(2);
    EXPECT_THAT(Pointed(), IsEmpty());
    PutPlayerAside();
    // Kept so that the wait below is for this guest to go; it ends both when the room is empty and
    // when somebody else has it.
    const Ref<GuestUnit> guest = FirstRoom().OwnerUnit();
    ASSERT_TRUE(guest);
    ASSERT_TRUE(RunUntil([&] { return FirstRoom().OwnerUnit() != guest; }, 60));
    EXPECT_TRUE(MainCamera::Instance()->IsFocusing());
    ASSERT_TRUE(RunUntil([&] { return Running() == Clean; }));

    // From outside the room the arrow shows the door, the only way in, and inside it shows each piece to clean.
    ASSERT_TRUE(FirstRoom().IsDirty());
    Step(2);
    EXPECT_THAT(Pointed(), ElementsAre(FirstRoom().RoomServiceUnitHolder().Object().Name()));
    PutPlayerAt(FirstRoom().RoomServiceUnitHolder());
    Step(2);
    const auto dirt = FirstRoom().CleanableObjects();
    // One arrow for each piece that is still dirty, so pieces that are clean already get none.
    EXPECT_EQ(Pointed().size(), static_cast<std::size_t>(std::ranges::count_if(dirt, &CleanableObject::IsDirty)));
    for (const auto& furniture : dirt) {
        // Standing at the place beside the piece is enough to clean it. A piece that was clean
        // from the start passes at once.
        PutPlayerAt(furniture->UnitPlaceHolder());
        ASSERT_TRUE(RunUntil([&] { return !furniture->IsDirty(); }));
    }
    ASSERT_TRUE(RunUntil([&] { return Running() == SecondRoom; }));
    Step(2);
    EXPECT_THAT(Pointed(), ElementsAre("Foothold_1"));
    // The player is not moved for this: the lesson shows the pad and then gives way to the next
    // one by itself. The pad is paid only in the course of that next lesson.
    ASSERT_TRUE(RunUntil([&] { return Running() == MoreReception; }));
    EXPECT_TRUE(Record().IsCompleted(SecondRoom));
    // The player who cleaned the room is still in it, and is shown the way out before the counter.
    Step(2);
    EXPECT_THAT(Pointed(), ElementsAre(FirstRoom().RoomServiceFoothold().Object().Name()));

    // Then guests and their money, wherever the arrows point, until the pad is paid.
    for (int turn = 0; turn < 40 && !Running().empty(); ++turn) {
        const Ref<Transform> target = [&] {
            for (const auto& arrow : Tool().Arrows())
                if (arrow->Target()) return arrow->Target();
            return Ref<Transform>();
        }();
        // Between two steps no arrow may have a target; the turn then just lets time pass.
        if (target) {
            // An arrow on a piece of furniture points at the piece, but the player has to stand at
            // the place beside it to clean it.
            const auto furniture = target->Object().GetComponentInParent<CleanableObject>();
            PutPlayerAt(furniture ? furniture->UnitPlaceHolder() : *target);
        }
        RunFor(1);
    }
    EXPECT_TRUE(Record().IsCompleted(MoreReception));
    EXPECT_EQ(Pad("Foothold_1").RemainingPrice(), 0);
    EXPECT_EQ(Starts(Reception), 1);
}

TEST_F(TutorialTest, AfterAQuitTheInterruptedLessonComesFirstAndOnlyOnce) {
    BootInHotel();
    PutPlayerAt(The<HotelCounter>().GetWorkFoothold().GetTransform());
    // The player stays at the counter throughout, so the wait has to cover the guest's arrival,
    // stay and departure.
    ASSERT_TRUE(RunUntil([&] { return Running() == Clean; }, 90));

    // The room comes back clean, so the lesson ends as soon as it has begun again.
    Restart();
    ASSERT_TRUE(RunUntil([&] { return Running() == MoreReception; }));
    // Both sessions together: Clean stands twice because the quit interrupted it, and Reception
    // once because it was completed before.
    EXPECT_THAT(Started(), ElementsAre(Reception, Clean, Clean, SecondRoom, MoreReception));
    EXPECT_THAT(Record().TutorialPendings(),
                ElementsAre(FieldsAre(Reception, Complete), FieldsAre(Clean, Complete), FieldsAre(SecondRoom, Complete),
                            FieldsAre(MoreReception, Playing)));
}

TEST_F(TutorialTest, APadPaidEarlyEndsTheLessonsAboutIt) {
    // The two lessons about the pad are not done in this save, yet their pad is. The player is
    // never moved, so they can end only by finding it paid.
    StartFurtherOn(std::array{Reception, Clean}, 1);
    ASSERT_TRUE(RunUntil([&] { return Record().IsCompleted(MoreReception); }, 5));
    EXPECT_TRUE(Record().IsCompleted(SecondRoom));
    RunFor(1);
    EXPECT_THAT(Pointed(), IsEmpty());
    EXPECT_TRUE(CanSteer());
}

TEST_F(TutorialTest, TheToiletLessonLeadsToTheRackAndBackAndSurvivesAQuit) {
    StartFurtherOn(HotelLessons, 3, {Toilet});
    // The rack is found through the container of tutorial targets, by the same tag that the lesson
    // depends on, and not by an id of the stage.
    const auto& rack =
        *SOTutorialTargetContainer::Instance().GetTarget("ToiletPaperRack")->GetComponent<StockItemRack>();
    const auto& toilets = The<StockFacilityRoom>("Toilet_0");
    ASSERT_EQ(Running(), Toilet);
    // The arrows begin at the toilets and go over to the rack after a while, hence a wait and not
    // an immediate check.
    ASSERT_TRUE(RunUntil([&] { return Pointed() == std::vector{rack.GetInteractableZone().Object().Name()}; }, 5));
    PutPlayerAt(rack.GetInteractableZone().GetTransform());
    // With paper in hand the arrows go back to the toilets, one for each. Only their number is
    // compared here.
    ASSERT_TRUE(RunUntil([&] { return Pointed().size() == toilets.Facilities().size(); }));

    // Quitting with paper in hand starts the lesson over.
    Restart();
    ASSERT_EQ(Running(), Toilet);
    RunFor(4.5);
    // Room and rack are looked up anew, since the ones from before belong to the session that
    // ended.
    const auto& room = The<StockFacilityRoom>("Toilet_0");
    PutPlayerAt(SOTutorialTargetContainer::Instance()
                    .GetTarget("ToiletPaperRack")
                    ->GetComponent<StockItemRack>()
                    ->GetInteractableZone()
                    .GetTransform());
    RunFor(2);
    PutPlayerAt(room.Facilities().back()->GetInteractableZone().GetTransform());
    // Filling one toilet ends the lesson, whichever it is: here the last one, in the next test the
    // first.
    ASSERT_TRUE(RunUntil([&] { return Record().IsCompleted(Toilet); }));
    EXPECT_FALSE(room.Facilities().back()->IsOutOfStock());
    RunFor(1);
    EXPECT_THAT(Pointed(), IsEmpty());
}

TEST_F(TutorialTest, ALessonThatAQuitInterruptedGoesFromItsBeginningBeforeThoseOfTheButtonsShownAtTheStart) {
    // The toilet lesson was under way when the first features opened, and their buttons' lessons were announced.
    SettleSave(HotelLessons, 7, {Toilet, Shop, Ability});
    BootGame();
    // Goes frame by frame and stops in the first one that has a lesson running. Room popups are
    // answered on the way, and the limit ends the loop if no lesson ever comes.
    for (int frames = 0; Running().empty() && frames < 1'000; ++frames)
        if (PopupManager::IsOpen<RoomLevelUpPopup>())
            AnswerPopup();
        else
            Step();
    ASSERT_EQ(Running(), Toilet);
    Step(2);
    const auto& room = The<StockFacilityRoom>("Toilet_0");
    std::vector<std::string> toilets;
    for (const auto& toilet : room.Facilities()) toilets.push_back(toilet->OutOfStockHudPlaceHolder().Object().Name());
    // Names and order both have to match, so each toilet has exactly one arrow, at the place of
    // its out-of-stock sign.
    EXPECT_EQ(Pointed(), toilets);

    const auto& rack =
        *SOTutorialTargetContainer::Instance().GetTarget("ToiletPaperRack")->GetComponent<StockItemRack>();
    ASSERT_TRUE(RunUntil([&] { return Pointed() == std::vector{rack.GetInteractableZone().Object().Name()}; }, 5));
    PutPlayerAt(rack.GetInteractableZone().GetTransform());
    RunFor(2);
    PutPlayerAt(room.Facilities().front()->GetInteractableZone().GetTransform());
    ASSERT_TRUE(RunUntil([&] { return Running() == Shop; }));
    // The ability lesson waits in the save as well, but it must not have begun: the lessons run
    // one at a time.
    EXPECT_THAT(Started(), ElementsAre(Toilet, Shop));
}

TEST_F(TutorialTest, ALessonThatFailsIsNotCountedAsDoneAndRunsAgainAtTheNextStart) {
    StartFurtherOn(HotelLessons, 3);
    int finished = 0;
    GlobalEventSystem::Subscribe<EventTutorialFinish>(*this, [&] { ++finished; });
    // Has to come before the event that starts the lesson, so that the lesson finds no rack when
    // it looks for one.
    SOTutorialTargetContainer::Instance().RemoveTarget(SOTag("ToiletPaperRack"));
    GlobalEventSystem::SendMessage(EventTutoFirstToiletUnlocked{});
    RunFor(1);

    // The lessons stop with it, and one that comes later waits for the next start.
    GlobalEventSystem::SendMessage(EventTutoShopButton{});
    RunFor(1);
    EXPECT_THAT(Started(), ElementsAre(Toilet));
    // Counts the finish events of all lessons, so zero also shows that none was passed over as
    // finished.
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(Record().IsCompleted(Toilet));
    EXPECT_FALSE(Record().IsCompleted(Shop));
    // Exactly one error, naming the missing target. The shop lesson adds none, because it never
    // began.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("ToiletPaperRack")));

    Restart();
    // The failed lesson was started in the record but never completed, so the next boot takes it
    // up again, ahead of the shop lesson.
    EXPECT_EQ(Running(), Toilet);
    EXPECT_THAT(Started(), ElementsAre(Toilet, Toilet));
}

TEST_F(TutorialTest, StoppingTheLessonsWhileTheCameraIsOnTheGuestGivesTheJoystickAndTheGuestsPaceBack) {
    BootInHotel();
    PutPlayerAt(The<HotelCounter>().GetWorkFoothold().GetTransform());
    const Ref<GuestUnit> guest = [&] {
        const auto room = Ref(FirstRoom());
        // Having an owner is not enough: the guest must also be assigned before the pace is read.
        EXPECT_TRUE(RunUntil([&] { return room->OwnerUnit() && room->OwnerUnit()->IsAssigned(); }, 30));
        return room->OwnerUnit();
    }();
    ASSERT_TRUE(guest);
    // Has to be read before the camera turns to the guest, who walks faster from then on. Read
    // later, it would be the raised speed and the last check would compare the wrong values.
    const float pace = guest->GetPathFollower().Speed();
    ASSERT_TRUE(RunUntil([] { return MainCamera::Instance()->IsFocusing(); }, 30));
    EXPECT_GT(guest->GetPathFollower().Speed(), pace);

    TutorialManager::Instance()->ForceCompleteAllTutorials();
    // The camera needs time to come back to the player, so steering is waited for, while the
    // guest's pace is compared as soon as the wait ends.
    EXPECT_TRUE(RunUntil(CanSteer, 5));
    EXPECT_FLOAT_EQ(guest->GetPathFollower().Speed(), pace);
}

TEST_F(TutorialTest, QuittingAsTheButtonsAppearLosesNoLesson) {
    StartFurtherOn(std::array{Reception, Clean, SecondRoom, MoreReception, Toilet}, 6);
    // Earns exactly what the pad still costs, so that standing on it can pay it in full.
    UserData::GetCurrencyProvider(CurrencyType::Cash).Earn(Pad("Foothold_7").RemainingPrice());
    PutPlayerAt(Pad("Foothold_7").GetTransform());
    bool isAnnounced = false;
    GlobalEventSystem::Subscribe<EventTutoShopButton>(*this, [&] { isAnnounced = true; });
    // Popups may open before the buttons are announced, and each is answered to let the game go
    // on. The second look at the flag leaves alone a popup that is open when the announcement
    // comes, so that the quit follows at once.
    for (int tries = 0; tries < 20 && !isAnnounced; ++tries)
        if (RunUntil([&] { return isAnnounced || PopupManager::IsAnyOpenPopup(); }, 1) && !isAnnounced) AnswerPopup();
    ASSERT_TRUE(isAnnounced);

    Restart();

    // Neither lesson was completed before the quit, so both must have been put in the save when
    // they were announced.
    EXPECT_EQ(Running(), Shop);
    EXPECT_EQ(PressLit(), "ShopButton");
    PressLit();
    CloseAll();
    EXPECT_EQ(Running(), Ability);
}

/// Up to the first features, with their two lessons waiting.
class MenuLessonTest : public TutorialTest {
protected:
    MenuLessonTest() {
        // The fixture's constructor boots the game, so each test begins with the hotel on the
        // screen. The assertions of the boot sit in a void function, as they cannot stand directly
        // in a constructor.
        StartFurtherOn(std::array{Reception, Clean, SecondRoom, MoreReception, Toilet}, 7, {Shop, Ability});
        // Whatever else greets a player who comes back: the lessons wait for it.
        CloseAll();
    }

    static std::int64_t Tokens() { return UserData::GetCurrencyProvider(CurrencyType::FishToken).GetAmount(); }
    static int AbilityLevel() { return UserData::GetFromMain<UserGrowthData>().AbilityLevel(); }
};

TEST_F(MenuLessonTest, TheShopGivesTheTokensForTheFirstAbility) {
    EXPECT_EQ(Running(), Shop);
    // Nothing is open yet; it is the light that takes the finger away from the joystick.
    EXPECT_FALSE(CanSteer());
    EXPECT_EQ(PressLit(), "ShopButton");
    ASSERT_TRUE(PopupManager::IsOpen<ShopPopup>());
    // The second light is inside the shop, and pressing it takes the free tokens that the ability
    // then costs.
    PressLit();
    EXPECT_TRUE(Record().IsCompleted(Shop));
    EXPECT_GT(Tokens(), 0);
    CloseAll();

    ASSERT_EQ(Running(), Ability);
    EXPECT_EQ(PressLit(), "AbilityButton");
    ASSERT_TRUE(PopupManager::IsOpen<AbilityPopup>());
    EXPECT_EQ(PressLit(), "AbilityLevelUpButton");
    // The first level is 1, so one press makes it 2.
    EXPECT_EQ(AbilityLevel(), 2);
    EXPECT_TRUE(Record().IsCompleted(Ability));
    CloseAll();
    EXPECT_TRUE(CanSteer());
}

TEST_F(MenuLessonTest, AnotherPopupPutsTheLightAsideAndAClosedShopEndsTheLesson) {
    ASSERT_TRUE(LitPixel());
    PopupManager::Open<SettingPopup>();
    // The lesson is still running, but its light is out while a popup that it did not ask for is
    // open. Once that is closed, the same button is lit again.
    EXPECT_FALSE(LitPixel());
    CloseAll();
    EXPECT_EQ(PressLit(), "ShopButton");

    // Leaving the shop before the take lets the player go.
    ASSERT_TRUE(LitPixel());
    const std::int64_t tokens = Tokens();
    PressKey(Key::Back);
    RunFor(1);
    // Closing the shop counts as done, although the unchanged tokens show that nothing was taken.
    // Otherwise the lesson would hold the player until the next visit.
    EXPECT_TRUE(Record().IsCompleted(Shop));
    EXPECT_EQ(Tokens(), tokens);
    CloseAll();
    EXPECT_EQ(Running(), Ability);
}

TEST_F(MenuLessonTest, WhatWasDoneEarlyIsNotAskedForAgain) {
    // The player has had the free tokens and bought the level before the lessons came.
    UserData::GetFromMain<UserProfileData>().AddDailyRewardsReceived(FreeTokens);
    // From level 1 to 2, before the ability lesson runs.
    UserData::GetFromMain<UserGrowthData>().LevelUpAbility();

    EXPECT_EQ(PressLit(), "ShopButton");
    // The same press would now play an ad.
    EXPECT_FALSE(LitPixel());
    EXPECT_TRUE(Record().IsCompleted(Shop));
    CloseAll();

    EXPECT_EQ(PressLit(), "AbilityButton");
    EXPECT_EQ(PressLit(), "AbilityLevelUpButton");
    // Still 2: the lesson lights the button and accepts the press, but no second level is bought.
    EXPECT_EQ(AbilityLevel(), 2);
    EXPECT_TRUE(Record().IsCompleted(Ability));
    CloseAll();
    EXPECT_TRUE(CanSteer());
}

TEST_F(TutorialTest, ArrowsAreHandedOutAgainAndStayOnTheScreen) {
    BootInHotel();
    TutorialManager::Instance()->ForceCompleteAllTutorials();
    TutorialTool& tool = Tool();
    // The lessons may have made arrows already, so the limit below is counted from here.
    const std::size_t made = tool.Arrows().size();
    TutorialArrow& first = tool.GetArrow();
    first.FollowTarget(Pad("Foothold_1").GetTransform());
    TutorialArrow& second = tool.GetArrow();
    EXPECT_NE(&first, &second);
    second.FollowTarget(FirstRoom().GetTransform());
    second.ClearTarget();
    // An arrow whose target was cleared is handed out again before a new one is made, while the
    // first, still following its pad, is passed over.
    EXPECT_EQ(&tool.GetArrow(), &second);
    EXPECT_LE(tool.Arrows().size(), made + 2);

    const Camera& camera = MainCamera::Instance()->Cam();
    // The viewport runs from 0 to 1, so 1.2 lies beyond the right edge. The arrow stops at 0.9 and
    // keeps its height, for which the wider tolerance leaves room for its bobbing.
    second.FollowTarget(camera.ViewportToWorld({1.2F, 0.5F}));
    RunFor(1);
    const Vec2 shown = camera.WorldToViewport(second.GetTransform().Position2D());
    EXPECT_NEAR(shown.x, 0.9F, 0.01F);
    EXPECT_NEAR(shown.y, 0.5F, 0.05F);

    tool.ClearArrows();
    RunFor(1);
    EXPECT_FALSE(first.Object().IsActive());
    EXPECT_FALSE(second.Object().IsActive());
}

TEST_F(TutorialTest, TheLightOpensWideAndClosesInOnItsTarget) {
    BootInHotel();
    TutorialManager::Instance()->ForceCompleteAllTutorials();
    RunFor(1);
    TutorialFocus& focus = *Tool().Focus;
    RectTransform& target = RectTransform::Of(*FindShown("SettingButton"));
    focus.FocusTarget(target, Vec2(0));
    const auto hole = [&] { return RectTransform::Of(*focus.Object().Find("Hole")).Size(); };
    // No frame has passed since the call, so this is the opening size, twice the target's width.
    // Twenty frames later the hole fits the target to within one unit.
    EXPECT_FLOAT_EQ(hole().x, 2 * target.Size().x);
    Step(20);
    EXPECT_NEAR(hole().x, target.Size().x, 1);
    EXPECT_FLOAT_EQ(focus.GetComponent<CanvasGroup>()->Alpha(), 1);
    EXPECT_FALSE(CanSteer());

    focus.ClearTarget();
    // The light fades out before its object goes inactive, and the joystick is free only after
    // that.
    Step(20);
    EXPECT_FALSE(focus.Object().IsActive());
    EXPECT_TRUE(CanSteer());
}

} // namespace
} // namespace velmora
