/*
 * Lets the player preview three designs on the room itself and choose one for free, for gems or
 * for an ad. Init fills the cards, moves the camera to the room and hides the main canvas. Preview
 * taps go to OnClickRoomCard, which changes only the cards and the room's shown layer; each way of
 * paying leads to SelectRoomDesign, which writes the record, grants the Exp and restores the view.
 */
#include "game/screens/level_up/RoomLevelUpPopup.h"

#include "draw_order/IsometricWorld.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/foundation/GlobalEvents.h"
#include "game/foundation/TranslationText.h"
#include "game/hotel/rooms/GuestRoom.h"
#include "game/progression/Features.h"
#include "game/progression/RewardSystem.h"
#include "game/save/UserData.h"
#include "game/screens/level_up/RoomDesignCardButton.h"
#include "game/screens/main/MainCanvas.h"
#include "game/screens/offers/Checkout.h"
#include "game/tables/RoomInfoTable.h"

namespace velmora {

VELMORA_COMPONENT(RoomLevelUpPopup);

namespace {

using enum GuestRoomDesignType;

constexpr std::array Designs{NormalA, NormalB, Special};
constexpr float FocusStayDuration = 2;

} // namespace

void RoomLevelUpPopup::OnWake() {
    FullScreenPopup::OnWake();
    for (const GuestRoomDesignType design : Designs) BindCard(design);
}

// Runs once for each card on wake, before Init has set a level, so the handlers look up their row
// only when clicked.
void RoomLevelUpPopup::BindCard(GuestRoomDesignType design) {
    const auto select = [this, design] { SelectRoomDesign(design); };
    RoomDesignCardButton& card = CardOf(design);

    card.OnClickRoomPreviewButton.Connect(*this, [this, design] { OnClickRoomCard(design); });
    // Special costs gems while the two normal designs are free; in each case Checkout receives the
    // same select callback.
    card.OnClickSelectButton.Connect(*this, [this, design, select] {
        if (design == Special)
            Checkout::PayGems(*this, RowOf(design).GemPrice, select);
        else
            Checkout::TakeForFree(*this, select);
    });
    // Connected for all three cards, though only a card with an ad button can raise it.
    card.OnClickAdButton.Connect(
        *this, [this, select] { Checkout::WatchAd(*this, "Ads_SpecialRoomDesign", "special_room_design", select); });
}

RoomDesignCardButton& RoomLevelUpPopup::CardOf(GuestRoomDesignType design) const {
    // Design values count from 1 and the list from 0, so value 1 picks index 0. An index outside
    // the list throws.
    return *roomButtons.at(static_cast<std::size_t>(design) - 1);
}

const RoomInfoRow& RoomLevelUpPopup::RowOf(GuestRoomDesignType design) const {
    const std::string& stageId = UserData::Main().CurrentStageId();
    const RoomInfoRow* row = RoomInfoTable::Instance().GetDataByIdLevelAndRoomType(stageId, _targetLevel, design);
    // A missing row is an error in the table, and the message names the stage, level and design to
    // look for.
    if (!row) throw TableError("RoomInfo", Format("no row for {0}, level {1}, {2}", stageId, _targetLevel, design));
    return *row;
}

void RoomLevelUpPopup::Init(int level, GuestRoom& room) {
    // Set before the cards are filled, because RowOf reads it.
    _targetLevel = level;
    _targetRoom = room;
    for (const GuestRoomDesignType design : Designs) CardOf(design).Init(RowOf(design));
    // One text serves all the cards, with the rate taken from the NormalA row.
    chargeIncreasedText->SetFormat("RoomLevelUpChargeIncreased", RowOf(NormalA).IncreaseRate);

    _focusInfo = MainCamera::Instance()->FocusOnTarget(room.FocusTransform(), false, FocusStayDuration);
    // SelectRoomDesign shows them again.
    MainCanvas::Instance()->ShowElements(false);
    GlobalEventSystem::SendMessage(EventShowRoomLevelUpPopup{room});
    StartRoutine(FirstPreviewRoutine());
}

Routine RoomLevelUpPopup::FirstPreviewRoutine() {
    OnClickRoomCard(NormalA);
    // When the stage has only just started, the room takes its place in the draw order a frame later.
    co_await NextFrame();
    OnClickRoomCard(NormalA);
    // Sorted after the layer has changed, so the draw order takes in the previewed design.
    IsometricWorld::Instance().SortIsometricObjects();
}

void RoomLevelUpPopup::OnClickRoomCard(GuestRoomDesignType design) {
    // While the popup is busy, a tap changes neither the cards nor the room.
    if (IsBusy()) return;
    for (const GuestRoomDesignType other : Designs) CardOf(other).SetSelected(other == design);
    _targetRoom->ChangeCurrentRoomLayer(_targetLevel, design);
}

void RoomLevelUpPopup::SelectRoomDesign(GuestRoomDesignType design) {
    // The room's own record: the save may have moved on to another hotel, or cleared this one for a prestige.
    UserGuestRoomData& record = _targetRoom->UserRoomData();
    record.SetRoomDesignType(design);
    // The room may still show another design, since a card can be chosen without being previewed:
    // with NormalA on show, choosing NormalB must switch the layer here.
    _targetRoom->ChangeCurrentRoomLayer(_targetLevel, design);

    MainCanvas::Instance()->ShowElements(true);
    RewardSystem::ReceiveWithParticles({ItemType::Exp, record.GetLevelUpExp()}, RewardSystem::ScreenMiddle);

    _focusInfo.Leave();
    if (CompletesFirstArea()) GlobalEventSystem::SendMessage(EventTutoFirstAreaRoomsLevelUpDone{});
}

// True only when the tutorial's last room reaches the top level in the default stage, before that
// stage's first prestige. One failed condition is enough to hold the message back.
bool RoomLevelUpPopup::CompletesFirstArea() const {
    return _targetRoom->IdTag().Name == Consts::TutorialFirstAreaLastRoomId && _targetLevel == Consts::RoomMaxLevel &&
           UserData::Main().CurrentStageId() == Consts::DefaultStageId && !Features::HadPrestigeFirstStage();
}

void RoomLevelUpPopup::OnDisable() {
    // Answers the show message from Init. Sent on disable rather than on selection, so it does not
    // depend on how the popup was closed.
    GlobalEventSystem::SendMessage(EventHideRoomLevelUpPopup{});
    FullScreenPopup::OnDisable();
}

} // namespace velmora
