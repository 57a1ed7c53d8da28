/*
 * Turns table rewards into changes of the save and into what the screen shows for them. Receive
 * settles the target stage and hands each reward to Grant, which branches on the item type,
 * unpacks bundles by calling itself and collects a result for what can be shown. GetRewardInfo
 * takes the same item types and only reads, so a reward can be described before it is given.
 * ShowParticles works on the results afterwards and looks up the counter they fly to.
 */
#include "game/progression/RewardSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "game/foundation/CommonExtends.h"
#include "game/foundation/Translation.h"
#include "game/save/InterfaceExtends.h"
#include "game/save/UserData.h"
#include "game/screens/gacha/GachaResultPopup.h"
#include "game/tables/BuffTable.h"
#include "game/tables/CostumeTable.h"
#include "game/tables/CurrencyTable.h"
#include "game/tables/RewardBundleTable.h"
#include "game/tables/SkinTable.h"
#include "game/widgets/CurrencyDisplayGroup.h"
#include "game/widgets/ExpDisplay.h"
#include "game/widgets/LevelGroup.h"
#include "game/widgets/MessagePopup.h"
#include "game/widgets/PopupManager.h"

namespace velmora {
namespace {

using RewardSystem::RewardInfo;

/// What a draw gives once everything has been drawn.
constexpr int GachaConsolationTokens = 50;
constexpr int SecondsPerMinute = 60;

/// An id that names no currency counts as cash.
CurrencyType ParseCurrency(std::string_view id) {
    // A failed lookup leaves this value untouched, which is what makes cash the fallback.
    CurrencyType type = CurrencyType::Cash;
    boost::describe::enum_from_string(std::string(id).c_str(), type);
    return type;
}

/// 32-bit FNV-1a: unlike `std::hash`, the same on every device.
std::uint32_t StableHash(std::string_view text) {
    std::uint32_t hash = 2166136261U;
    // Reading the bytes as unsigned keeps those above 127 from being sign-extended, which would
    // differ between platforms. The product wraps modulo 2^32, as the hash requires.
    for (const unsigned char character : text) hash = (hash ^ character) * 16777619U;
    return hash;
}

/// Depends on the save alone, so that loading it again does not give another try.
std::optional<std::string> DrawGacha(AvatarType type) {
    const std::vector<std::string> candidates = RewardSystem::GetGachaCandidates(type);
    // Leaves before the draw is counted, so an empty pool does not move the seed.
    if (candidates.empty()) return {};

    auto& profile = UserData::GetFromMain<UserProfileData>();
    // The seed joins the player's id and the number of draws so far: id "ab" with 3 draws hashes
    // "ab3". It is built before the draw is counted, and the count gives the next draw another
    // seed.
    RandomSource generator(StableHash(profile.Pid() + std::to_string(profile.GetGachaCounts(type))));
    profile.AddGachaCounts(type);
    return generator.Pick(candidates);
}

RewardResult GrantGachaConsolation() {
    PopupManager::Open<MessagePopup>().SetMessage(
        Translation::GetFormat("AllObtainedSoAcquiredTokenInstead", GachaConsolationTokens));
    return UserData::GetCurrencyProvider(CurrencyType::FishToken).Earn(GachaConsolationTokens);
}

RewardResult GrantAvatar(const Reward& reward, const std::string& stageId) {
    const AvatarType type = reward.ItemType == ItemType::Skin ? AvatarType::Skin : AvatarType::Costume;
    // DrawGacha gives no id when everything is owned. An id that is written in the reward is used
    // as it stands, without a look at the candidates.
    const auto id = reward.ItemId == Consts::AvatarRandomId ? DrawGacha(type) : reward.ItemId;
    if (!id) return GrantGachaConsolation();

    auto& growth = UserData::GetFromMain<UserGrowthData>();
    if (type == AvatarType::Skin) {
        growth.AcquireSkin(*id);
        Log::Info("skinId : {}", *id);
    } else {
        growth.AcquireCostume(*id);
        Log::Info("costumeId : {}", *id);
    }
    // The avatar is already in the save here, so without a popup manager only the presentation is
    // left out.
    if (PopupManager::Instance()) PopupManager::Open<GachaResultPopup>().SetItem(type, *id);
    // Carries the drawn id and not the random placeholder, so that the result can be shown with
    // its real picture.
    return {reward.ItemType, *id, 1, stageId};
}

// Cash buffs are paid out at once and give a result like any currency. The others only extend a
// timer and return nothing, so no particles fly for them.
std::optional<RewardResult> GrantBuff(const BuffRow& buff, int factor) {
    if (buff.BuffType == BuffType::CashPerHour)
        return UserData::GetFromStage<UserCurrencyData>().EarnCashBasedOnIdleEarnings(buff.BuffAmount *
                                                                                      static_cast<float>(factor));
    if (buff.DurationSec <= 0) return {};

    auto& timers = UserData::GetFromMain<UserTimeData>();
    // Doubling makes a timed buff longer, not stronger: 300 seconds with factor 2 add 600.
    const TimeSpan duration = TimeSpan::FromSeconds(buff.DurationSec * factor);
    if (buff.TimeType == TimeType::RealTime)
        timers.AddRealTime(TimeKey::GetByBuffId(buff.Id), duration);
    else
        timers.AddSessionTime(TimeKey::GetByBuffId(buff.Id), duration);
    return {};
}

/// The boost without a limit takes the place of those that are running.
void EndSpeedBoosts() {
    auto& timers = UserData::GetFromMain<UserTimeData>();
    for (const BuffRow& buff : BuffTable::Instance()) {
        const std::string key = TimeKey::GetByBuffId(buff.Id);
        // Only boosts that have a session timer are touched, so no empty timers are created for
        // the rest. SpeedBoostPercent in StatSystem reads the same session timers.
        if (buff.BuffType == BuffType::SpeedBoost && timers.GetSessionTimeOrNull(key)) timers.SetSessionTime(key, {});
    }
}

RewardResult GrantEtc(const std::string& id) {
    auto& profile = UserData::GetFromMain<UserProfileData>();
    if (id == Consts::ItemId_RemoveInterstitialAds) {
        profile.SetIsRemoveInterstitialAds(true);
    } else if (id == Consts::ItemId_MoveBoostNoLimit) {
        EndSpeedBoosts();
        profile.SetNoLimitBoostPurchased(true);
    }
    return {ItemType::Etc, id, 1, UserData::Main().CurrentStageId()};
}

// Appends to the caller's list, so that the contents of a bundle end up in the same flat list and
// in order. The factor reaches currencies and buffs; avatars, experience and the special items are
// granted once whatever it is.
void Grant(const Reward& reward, const std::string& stageId, int factor, std::vector<RewardResult>& results) {
    const auto add = [&](std::optional<RewardResult> result) {
        if (result) results.push_back(std::move(*result));
    };

    switch (reward.ItemType) {
    case ItemType::Currency:
        // An amount of zero or less is skipped and leaves no result.
        if (reward.ItemAmount > 0)
            add(UserData::GetCurrencyProvider(ParseCurrency(reward.ItemId), stageId).Earn(reward.ItemAmount * factor));
        break;
    case ItemType::Skin:
    case ItemType::Costume: add(GrantAvatar(reward, stageId)); break;
    case ItemType::Exp:
        add(UserData::GetFromStage<UserStageLevelData>().AddExp(static_cast<int>(reward.ItemAmount)));
        break;
    case ItemType::RewardBundle:
        // The factor is handed on unchanged, so a doubled bundle with 100 cash gives 200. A bundle
        // inside a bundle is opened too, because Grant meets it again as a reward of its own.
        for (const Reward& part : RewardSystem::GetUnwrappedBundle(reward.ItemId))
            Grant(part, stageId, factor, results);
        break;
    case ItemType::Buff: add(GrantBuff(BuffTable::Instance().GetDataById(reward.ItemId), factor)); break;
    case ItemType::Etc: add(GrantEtc(reward.ItemId)); break;
    }
}

RewardInfo CurrencyInfo(CurrencyType type, std::int64_t amount) {
    const CurrencyRow& currency = CurrencyTable::Instance().GetDataByCurrencyType(type);
    return {.Icon = InterfaceExtends::LoadIconSprite(currency),
            .AmountText = CommonExtends::GetLetterFormattedNumber(amount),
            .NameText = currency.Name,
            .DescText = currency.Description};
}

RewardInfo BuffInfo(const BuffRow& buff) {
    if (buff.BuffType == BuffType::CashPerHour) {
        const auto amount = UserData::GetFromStage<UserCurrencyData>().GetCashBasedOnIdleEarnings(buff.BuffAmount);
        const RewardInfo cash = CurrencyInfo(CurrencyType::Cash, amount);
        // Only the icon and the amount are taken over, so the buff does not carry the name and
        // description of the currency.
        return {.Icon = cash.Icon, .AmountText = cash.AmountText};
    }

    // 90 seconds become 1 minute and 30 seconds; 120 leave no remainder and use the format with
    // minutes only.
    const auto [minutes, seconds] = std::div(static_cast<int>(buff.DurationSec), SecondsPerMinute);
    return {.Icon = InterfaceExtends::LoadIconSprite(buff),
            .AmountText = seconds > 0 ? Translation::GetFormat("TimeFormat_MS", minutes, FormatValue(seconds, "00"))
                                      : Translation::GetFormat("TimeFormat_M", minutes)};
}

// The name and description are text keys, not finished text; the caller of GetRewardInfo has to
// translate them.
RewardInfo PictureInfo(RewardFrameType frameType, std::string_view icon, std::string name, std::string desc = {}) {
    return {.Icon = InterfaceExtends::LoadIconSprite(icon),
            .NameText = std::move(name),
            .DescText = std::move(desc),
            .FrameType = frameType};
}

RewardInfo GiftInfo(std::string name = "Reward") {
    return PictureInfo(RewardFrameType::OnlyIcon, Consts::ItemIconPath_Default, std::move(name));
}

RewardInfo EtcInfo(std::string_view id) {
    if (id == Consts::ItemId_MoveBoostNoLimit)
        return PictureInfo(RewardFrameType::OnlyIcon, Consts::ItemIconPath_MoveBoostNoLimit,
                           "ProductName_NoLimitMoveSpeed", "ProductDesc_NoLimitMoveSpeed");
    if (id == Consts::ItemId_RemoveInterstitialAds)
        return PictureInfo(RewardFrameType::OnlyIcon, Consts::ItemIconPath_RemoveAds,
                           "ProductName_RemoveInterstitialAds", "ProductDesc_RemoveInterstitialAds");
    return GiftInfo();
}

RewardInfo AvatarRewardInfo(const Reward& reward) {
    // What a draw gives is not known before it is granted.
    if (reward.ItemId == Consts::AvatarRandomId) return GiftInfo();

    if (reward.ItemType == ItemType::Skin) {
        const SkinRow& skin = SkinTable::Instance().GetDataById(reward.ItemId);
        return PictureInfo(RewardFrameType::CostumeOrSkin, skin.ImagePath, skin.Name);
    }
    const CostumeRow& costume = CostumeTable::Instance().GetDataByCostumeId(reward.ItemId);
    return PictureInfo(RewardFrameType::CostumeOrSkin, costume.UIIconPath, costume.Name);
}

RewardInfo BundleInfo(const std::string& group) {
    // A bundle is a group of rows that share an ItemId, and the first of them supplies the name
    // for the whole.
    const auto* row = RewardBundleTable::Instance().FindFirst([&](const auto& data) { return data.ItemId == group; });
    if (!row) throw TableError("RewardBundle", "no group is named " + group);
    return GiftInfo(row->Name);
}

} // namespace

std::vector<RewardResult> RewardSystem::Receive(std::span<const Reward> rewards, std::string_view stageId,
                                                bool getDouble) {
    // Resolved once and copied, so that all rewards of the call work with the same stage id.
    const std::string target(stageId.empty() ? UserData::Main().CurrentStageId() : stageId);
    std::vector<RewardResult> results;
    for (const Reward& reward : rewards) Grant(reward, target, getDouble ? 2 : 1, results);
    return results;
}

std::vector<RewardResult> RewardSystem::Receive(const Reward& reward) {
    // The span views the caller's reward without a copy, which is enough because the call finishes
    // before it returns.
    return Receive(std::span(&reward, 1));
}

// The contents take the place of their bundle: cash, a bundle of a skin and experience, then a
// buff become cash, skin, experience, buff. Receive does not need this step, since Grant opens
// bundles itself.
std::vector<Reward> RewardSystem::GetUnwrappedBundle(std::span<const Reward> rewards) {
    std::vector<Reward> unwrapped;
    for (const Reward& reward : rewards) {
        if (reward.ItemType == ItemType::RewardBundle)
            std::ranges::move(GetUnwrappedBundle(reward.ItemId), std::back_inserter(unwrapped));
        else
            unwrapped.push_back(reward);
    }
    return unwrapped;
}

std::vector<Reward> RewardSystem::GetUnwrappedBundle(std::string_view bundleId) {
    return RewardBundleTable::Instance().GetRewardsByGroup(bundleId);
}

// Owned avatars are left out, so a draw cannot repeat one. DrawGacha picks from this list with a
// fixed seed, so reordering the table rows can change what an existing save draws next.
std::vector<std::string> RewardSystem::GetGachaCandidates(AvatarType type) {
    auto& growth = UserData::GetFromMain<UserGrowthData>();
    std::vector<std::string> ids;
    if (type == AvatarType::Skin) {
        for (const SkinRow& skin : SkinTable::Instance())
            if (skin.AvatarObtainType == AvatarObtainType::Gacha && !growth.HasSkin(skin.Id)) ids.push_back(skin.Id);
    } else {
        for (const CostumeRow& costume : CostumeTable::Instance())
            if (costume.AvatarObtainType == AvatarObtainType::Gacha && !growth.HasCostume(costume.CostumeId))
                ids.push_back(costume.CostumeId);
    }
    return ids;
}

RewardInfo RewardSystem::GetRewardInfo(const Reward& reward) {
    switch (reward.ItemType) {
    case ItemType::Currency: return CurrencyInfo(ParseCurrency(reward.ItemId), reward.ItemAmount);
    case ItemType::Buff: return BuffInfo(BuffTable::Instance().GetDataById(reward.ItemId));
    case ItemType::Skin:
    case ItemType::Costume: return AvatarRewardInfo(reward);
    case ItemType::Etc: return EtcInfo(reward.ItemId);
    case ItemType::RewardBundle: return BundleInfo(reward.ItemId);
    // Experience has no picture of its own and falls through to the general gift.
    case ItemType::Exp: break;
    }
    return GiftInfo();
}

RewardInfo RewardSystem::GetRewardInfo(const RewardResult& result) {
    // The result holds what was really granted, so a doubled currency shows its doubled amount and
    // a random avatar shows the one that was drawn.
    return GetRewardInfo(Reward(result.ItemType, result.Id, result.Amount));
}

Ref<CurrencyDisplay> RewardSystem::GetDisplay(ItemType itemType, std::string_view id) {
    if (itemType == ItemType::Exp) {
        if (const auto levelGroup = LevelGroup::Instance()) return levelGroup->GetExpDisplay();
    } else if (itemType == ItemType::Currency) {
        // Parsed as in Grant, so an unknown currency id flies to the cash counter, where its
        // amount was booked.
        if (const auto group = CurrencyDisplayGroup::Current()) return group->GetCurrencyDisplay(ParseCurrency(id));
    }
    return {};
}

void RewardSystem::ShowParticles(std::span<const RewardResult> results, Vec3 from) {
    for (const RewardResult& result : results)
        ShowParticles(result, from, [result](std::int64_t share) { result.Melt(share); });
}

void RewardSystem::ShowParticles(const RewardResult& result, Vec3 from,
                                 std::function<void(std::int64_t)> onParticleArrived) {
    // Without a counter on the screen the whole amount is reported at once: a result of 100 calls
    // back with 100. A frozen result is thus never left waiting for a flight that does not happen.
    if (const auto display = GetDisplay(result.ItemType, result.Id))
        display->ShowParticles(result, from, std::move(onParticleArrived));
    else if (onParticleArrived)
        onParticleArrived(result.Amount);
}

void RewardSystem::ReceiveWithParticles(const Reward& reward, Vec3 from) {
    // The order matters: the save is written first, then the results are frozen, and only then do
    // the particles start that melt them.
    ShowParticles(RewardResultExtension::Freeze(Receive(reward)), from);
}

} // namespace velmora
