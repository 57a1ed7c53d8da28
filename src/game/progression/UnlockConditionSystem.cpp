/*
 * Judges unlock conditions against the save and keeps the registered ones up to date.
 * InitOnStageEnter connects the relevant records of the save to UpdateUnlockCondition, which
 * judges every registered condition again and passes on only the states that changed. The list,
 * the current visit and the entry signal live in one state per run. ClearOnStageExit ends the
 * connections and empties the list, so conditions have to be registered again for the next stage.
 */
#include "game/progression/UnlockConditionSystem.h"

#include "game/foundation/CommonExtends.h"
#include "game/foundation/Translation.h"
#include "game/save/UserData.h"
#include "game/tables/AbilityUpgradeTable.h"
#include "game/tables/ShopTable.h"

namespace velmora::UnlockConditionSystem {
namespace {

using CommonExtends::ParseInt;
using UserData::GetFromMain;

/// The stay in one stage. It owns the connections to the save's records, which thus end with it.
struct StageVisit : Referable {
    Ref<UserStageData> stage;
};

struct State {
    // May hold emptied references, which are passed over when judging and swept out at the next
    // registration.
    std::vector<Ref<UnlockCondition>> conditions;
    std::optional<StageVisit> visit;
    Signal<> onInitStageEnterProcessDone;
};

UserStageData& StageOf(std::string_view stageId) {
    return stageId.empty() ? UserData::Main().CurrentStage() : UserData::Main().GetStageDataById(stageId);
}

UserStageLevelData& LevelOf(std::string_view stageId) {
    return StageOf(stageId).GetFromStage<UserStageLevelData>();
}

bool HasStageLevel(const UserStageLevelData& record, int level) {
    // While a level-up is still in progress the new level does not count yet.
    return record.ConvertPrestigeAppliedLevelToLevel() >= level && !record.IsInLevelUpProgress;
}

bool HasRoomLevel(const IUserRoomDataBase* room, int level) {
    // A room that the stage does not have counts as not reached.
    return room && room->Level() >= level;
}

bool HasAnyDailyFreeProduct() {
    return std::ranges::any_of(ShopTable::Instance(), [](const ShopRow& product) {
        return product.ShopCategory == ShopCategory::Daily &&
               GetFromMain<UserProfileData>().HasDailyFreeRewardCount(product.Id);
    });
}

bool CanAffordNextAbilityLevel() {
    // At ability level 4 this looks for row 5. After the last level there is no such row, and the
    // condition is not met.
    const auto* next =
        AbilityUpgradeTable::Instance().TryGetDataByLevel(GetFromMain<UserGrowthData>().AbilityLevel() + 1);
    return next && UserData::GetCurrencyProvider(CurrencyType::FishToken).GetAmount() >= next->Price;
}

std::string RequirementText(ConditionType type, const std::string& id, const std::string& value) {
    using enum ConditionType;
    using Translation::GetFormat, Translation::GetText;
    switch (type) {
    // The condition's value is a level without prestige, so it is converted to the number that the
    // player sees.
    case StageLevel: return GetFormat("StageLevelN", LevelOf({}).ConvertLevelToPrestigeAppliedLevel(ParseInt(value)));
    case RoomLevel: return GetFormat("RoomLevelN", GetText(id), value);
    case AnyNewSkin:
    case NewSkinItem: return GetText("GetNewSkin");
    case AnyNewCostume:
    case NewCostumeItem: return GetText("GetNewCostume");
    case AnyReceivableDailyMissionReward:
    case ReceivableDailyMissionReward: return GetText("ClearDailyMission");
    case Tutorial: return GetText("CompleteTutorial");
    case UnlockStage: return GetFormat("UnlockParam", GetText(id));
    default: return {};
    }
}

} // namespace

// Asks the save directly and stores nothing, so it also works for conditions that were never
// registered. Which of the id, value and stage matter depends on the type; an empty stage id means
// the current stage.
bool IsUnlock(ConditionType conditionType, std::string_view targetId, std::string_view value,
              std::string_view stageId) {
    using enum ConditionType;
    switch (conditionType) {
    case StageLevel: return HasStageLevel(LevelOf(stageId), ParseInt(value));
    case RoomLevel: return HasRoomLevel(StageOf(stageId).TryGetRoomData(targetId), ParseInt(value));
    case UnlockFoothold: return StageOf(stageId).GetUnlockFootholdDataById(targetId).IsAlreadyFullPaidForVisual();
    case AnyNewSkin: return GetFromMain<UserGrowthData>().IsAnyNewSkin();
    case NewSkinItem: return GetFromMain<UserGrowthData>().IsNewSkin(targetId);
    case AnyNewCostume: return GetFromMain<UserGrowthData>().IsAnyNewCostume();
    case NewCostumeItem: return GetFromMain<UserGrowthData>().IsNewCostume(targetId);
    case AnyReceivableDailyMissionReward: return GetFromMain<UserQuestData>().HasAnyReceivableDailyMissionReward();
    case ReceivableDailyMissionReward: return GetFromMain<UserQuestData>().CanReceiveMissionReward(targetId);
    case Tutorial: return GetFromMain<UserTutorialData>().IsCompleted(value);
    case UnlockStage: return UserData::Main().IsStageUnlock(targetId);
    case AnyNewStage: return UserData::Main().HasAnyNewStage();
    case NewStage: return UserData::Main().IsNewStage(targetId);
    case CanPrestige: return LevelOf(stageId).PrestigeAvailable();
    case DailyFreeShopProduct: return GetFromMain<UserProfileData>().HasDailyFreeRewardCount(targetId);
    case AnyDailyFreeShop: return HasAnyDailyFreeProduct();
    case CanAbilityLevelUp: return CanAffordNextAbilityLevel();
    }
    return false;
}

bool IsUnlock(const UnlockCondition& condition) {
    return IsUnlock(condition.ConditionType, condition.Id(), condition.Value, condition.StageId);
}

void AddUnlockConditionObject(UnlockCondition& condition) {
    const Ref registered = condition;
    // The condition gets its state before it joins the list, so its owner can read a current
    // answer as soon as this returns.
    condition.SetIsUnlock(IsUnlock(condition));

    auto& conditions = PerRun<State>().conditions;
    // Sweeping at each registration keeps references to destroyed conditions from piling up during
    // a long stay.
    std::erase(conditions, nullptr);
    conditions.push_back(registered);
}

void RemoveUnlockConditionObject(const UnlockCondition& condition) {
    auto& conditions = PerRun<State>().conditions;
    // Compares addresses, not contents, so an equal condition of another owner stays registered.
    // Only the first entry goes, and a condition that is not listed is ignored.
    const auto first = std::ranges::find(conditions, &condition, &Ref<UnlockCondition>::Get);
    if (first != conditions.end()) conditions.erase(first);
}

bool IsRegistered(const UnlockCondition& condition) {
    // Compares contents, unlike removal. The value is not part of the comparison, so levels 3 and
    // 5 of the same room match each other.
    return std::ranges::any_of(PerRun<State>().conditions, [&](const Ref<UnlockCondition>& other) {
        return other && other->ConditionType == condition.ConditionType && other->Id() == condition.Id() &&
               other->StageId == condition.StageId;
    });
}

void UpdateUnlockCondition() {
    const State& state = PerRun<State>();

    // The old scene runs on for a moment after a stage switch, a prestige or an import. Judged by another hotel's
    // records, its conditions would open and upgrade rooms that were never paid for, or close those that were.
    if (state.visit && state.visit->stage != &UserData::Main().CurrentStage()) return;

    // A copy, because what a change opens may register conditions of its own.
    for (const auto& condition : std::vector(state.conditions)) {
        // Tested inside the loop, because a change handled earlier in the same pass may have
        // destroyed this condition.
        if (!condition) continue;
        const bool isUnlock = IsUnlock(*condition);
        if (isUnlock != condition->IsUnlock()) condition->SetIsUnlock(isUnlock);
    }
}

void InitOnStageEnter(UserStageData& stage) {
    // Replacing the visit destroys the previous one and with it its connections, so entering again
    // does not refresh twice.
    StageVisit& visit = PerRun<State>().visit.emplace();
    visit.stage = stage;
    // After a prestige the old scene shows the retired copy, and the cleared hotel no longer judges its conditions.
    stage.OnRetired.Connect(visit, [&visit](UserStageData& retired) { visit.stage = retired; });

    // The handler ignores its arguments, so one helper serves signals of different signatures.
    // Each of them judges all conditions again, not just the related ones.
    const auto refreshOn = [&](auto& signal) {
        signal.Connect(visit, [](const auto&...) { UpdateUnlockCondition(); });
    };
    for (IUserRoomDataBase* room : stage.GetRoomDataList()) refreshOn(room->OnLevelUpRoom);
    for (UserUnlockFootholdData* foothold : stage.GetUnlockFootholdDataList()) refreshOn(foothold->OnUnlockFoothold);
    refreshOn(GetFromMain<UserGrowthData>().OnSkinIsNewStateChanged);
    refreshOn(GetFromMain<UserGrowthData>().OnCostumeIsNewStateChanged);
    refreshOn(GetFromMain<UserTutorialData>().OnTutorialComplete);
    refreshOn(LevelOf({}).OnStageLevelUp);
    refreshOn(GetFromMain<UserProfileData>().OnAddDailyReward);
    refreshOn(GetFromMain<UserQuestData>().OnChangedReceivableMissionRewards);
    GetFromMain<UserCurrencyData>().OnChangeCurrency.Connect(visit, [](CurrencyType type, std::int64_t, std::int64_t) {
        // Of the currencies, CanAffordNextAbilityLevel reads just this one; changes of the others,
        // such as cash, skip the whole pass.
        if (type == CurrencyType::FishToken) UpdateUnlockCondition();
    });

    // Raised last, when the visit and its connections stand, because a listener such as RedDot
    // registers its conditions again in response.
    OnInitStageEnterProcessDone().Emit();
}

void ClearOnStageExit() {
    PerRun<State>().visit.reset();
    PerRun<State>().conditions.clear();
}

Signal<>& OnInitStageEnterProcessDone() {
    return PerRun<State>().onInitStageEnterProcessDone;
}

std::function<std::string(const std::string&)> GetConditionLanguageCodeFunc(const UnlockCondition& condition) {
    // The parts are copied, so the function may outlive the condition. The text is built at each
    // call and thus follows the current language and prestige.
    return [type = condition.ConditionType, id = condition.Id(), value = condition.Value](const std::string&) {
        return RequirementText(type, id, value);
    };
}

} // namespace velmora::UnlockConditionSystem
