/*
 * Carries one hotel scene from waking to teardown. Waking takes the current save record, binds the
 * child objects to it and indexes them by type, and only then sets up the unlock conditions and
 * tells the objects that all are bound. Enabling connects the events that disabling disconnects.
 * The start lays down the saved bills and launches a routine that brings pending level-ups, the
 * tutorial, VIP visits and rewards in turn, then the offers, and marks the stage as ready at its
 * end.
 */
#include "game/stage/Stage.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/effects/AudioManager.h"
#include "game/flow/GameManager.h"
#include "game/foundation/GlobalEvents.h"
#include "game/hotel/money/Bill.h"
#include "game/progression/Features.h"
#include "game/progression/FreezeContainer.h"
#include "game/progression/UnlockConditionSystem.h"
#include "game/save/UserData.h"
#include "game/services/AdManager.h"
#include "game/services/AnalyticsEventListener.h"
#include "game/stage/AutoStageWallBuilder.h"
#include "game/tutorial/TutorialManager.h"

namespace velmora {

VELMORA_COMPONENT(Stage);

void Stage::OnWake() {
    SingletonComponent::OnWake();
    _record = UserData::Main().CurrentStage();
    _stageId = _record->StageId();
    // The scene goes on for a moment after a prestige, showing the hotel as it was: it keeps the records it has.
    _record->OnRetired.Connect(*this, [this](UserStageData& retired) { _record = retired; });

    // The record has to be set by now, because the objects take theirs from Record() in OnInit.
    BindObjects();
    UnlockConditionSystem::InitOnStageEnter(*_record);
    for (const auto& object : _stageDrivenBehaviors) object->OnInitComplete();

    if (_record->LastIdleEarningsCalculatedTime() == 0) _record->ClearSavedIdleEarnings();
    _record->SetDirty(true);
    HideVipFoothold();
    AudioManager::PlayBgm(_stageId);
}

void Stage::BindObjects() {
    _stageDrivenBehaviors = GetComponentsInChildren<StageDrivenBehavior>();
    for (const auto& entry : _stageDrivenBehaviors) {
        StageDrivenBehavior& object = *entry;
        object.OnInit(*this);
        // The kind is the object's actual class, not this base, so a lookup by a parent class
        // finds nothing here. Entries keep the order of the child list, which makes the first
        // match predictable.
        _index[typeid(object)].push_back({object.IdTag().Name, object});
    }
}

// A kind that the hotel lacks gives an empty span, so callers can loop without a check. The span
// is a view into the index and holds no objects of its own.
std::span<const Stage::IndexEntry> Stage::EntriesOf(std::type_index kind) const {
    const auto found = _index.find(kind);
    return found == _index.end() ? std::span<const IndexEntry>() : found->second;
}

void Stage::OnEnable() {
    SubscribeDailyChecks();

    // The handler drops changes to other keys, so the key is made before it is connected.
    _expKey = FreezeContainer::GetKey(ItemType::Exp, {}, _stageId);
    FreezeContainer::OnChangeAmount().Connect(*this, &Stage::OnFrozenAmountChanged);

    auto& growth = UserData::GetFromMain<UserGrowthData>();
    growth.OnChangeSkin.Connect(*this, &Stage::OnChangeSkin);
    growth.OnChangeCostume.Connect(*this, &Stage::OnChangeCostume);
    growth.OnChangeCostumeCollection.Connect(*this, &Stage::OnChangeCostumeCollection);

    _invitedVipUnit = nullptr;
    _isWaitingRoomService = false;
    _isVipInvitingInProgress = false;
}

void Stage::OnDisable() {
    if (const auto gameManager = GameManager::Instance()) gameManager->OnDayChanged.Disconnect(*this);
    FreezeContainer::OnChangeAmount().Disconnect(*this);
    auto& growth = UserData::GetFromMain<UserGrowthData>();
    growth.OnChangeSkin.Disconnect(*this);
    growth.OnChangeCostume.Disconnect(*this);
    growth.OnChangeCostumeCollection.Disconnect(*this);
    // This also drops what StartVipVisits and StartIdleRewardsRoutine may have subscribed later,
    // whose handlers hold a pointer to this stage.
    GlobalEventSystem::UnsubscribeAll(*this);
    UnlockConditionSystem::ClearOnStageExit();
}

void Stage::OnDestroy() {
    // The popups and particles that would have released these go with the scene.
    FreezeContainer::MeltAll();
    if (const auto ads = AdManager::Existing()) ads->SetEnableAutoInterstitial(false);
}

void Stage::OnStart() {
    Bill::LayDownSaved(*_record, autoStageWallBuilder ? &autoStageWallBuilder->FloorTilemap() : nullptr);
    StartRoutine(StartUpRoutine());
}

Routine Stage::StartUpRoutine() {
    AnalyticsEventListener::Instance();
    UpdateAvatars();
    // Each room popup must be closed before the next step, so the rest of the start-up can wait as
    // long as the player does.
    co_await LevelUpPendingRoomCheckRoutine();
    ResumeLevelUps();

    if (const auto tutorial = TutorialManager::Instance()) tutorial->InitAndPlayTutorialSequence();
    StartVipVisits();
    // The day may have changed between two stages, or the game have ended before the day's reward was collected.
    if (Features::AreSecondFeaturesOpen()) CheckDailyMission();
    // Waits until the idle popup is closed, so the daily reward comes after it.
    co_await StartIdleRewardsRoutine();
    if (Features::AreSecondFeaturesOpen()) CheckDailyRewards();

    StartRoutine(CheckMoveSpeedOfferRoutine());
    StartRoutine(CheckCashOfferRoutine());
    if (const auto ads = AdManager::Existing()) ads->SetEnableAutoInterstitial(true);

    GlobalEventSystem::SendMessage(EventStageStart{});
    // Raised after the message, so a handler that runs during the sending still reads false from
    // IsInitCompleted.
    _isInitCompleted = true;
}

void Stage::OnUpdate() {
    UserData::GetFromMain<UserTimeData>().AddPlaytimeSec(Time::Delta());
    _record->AddPlaytimeSec(Time::Delta());
}

} // namespace velmora
