#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Asset.h"
#include "game/save/RewardResult.h"
#include "game/tables/Reward.h"

#include <functional>

namespace velmora {

class CurrencyDisplay;
struct Sprite;

/// Grants everything that the player receives, and knows how a reward is shown.
///
/// The usual road: `Receive` writes the save at once, the caller freezes the results so that the counters stand still,
/// and `ShowParticles` melts them as their icons land.
namespace RewardSystem {

/// Where particles start when nothing on the screen stands for their source.
inline constexpr Vec3 ScreenMiddle{0};

struct RewardInfo {
    Asset<Sprite> Icon;
    std::string AmountText;
    /// Text keys; either may be empty.
    std::string NameText;
    std::string DescText;
    RewardFrameType FrameType = RewardFrameType::Default;
};

/// Grants the rewards in order, by default to the current stage. `getDouble` doubles currencies and buffs. A missing
/// table row throws, and what was granted before it stays granted.
std::vector<RewardResult> Receive(std::span<const Reward> rewards, std::string_view stageId = {},
                                  bool getDouble = false);
std::vector<RewardResult> Receive(const Reward& reward);

/// Replaces each bundle by its rewards, one level deep.
std::vector<Reward> GetUnwrappedBundle(std::span<const Reward> rewards);
std::vector<Reward> GetUnwrappedBundle(std::string_view bundleId);

/// The ids that the gacha can still give, in the order of their table.
std::vector<std::string> GetGachaCandidates(AvatarType type);

RewardInfo GetRewardInfo(const Reward& reward);
RewardInfo GetRewardInfo(const RewardResult& result);

/// The counter that such a reward flies to, if there is one.
Ref<CurrencyDisplay> GetDisplay(ItemType itemType, std::string_view id);

/// Flies frozen results from a point of the screen canvas to their counters, and melts each share as it lands. What
/// cannot fly, or is cut short, melts at once.
void ShowParticles(std::span<const RewardResult> results, Vec3 from);

/// The same flight with another effect: the shares given to `onParticleArrived` always add up to the result's amount.
/// It may be empty, for a result that is not frozen.
void ShowParticles(const RewardResult& result, Vec3 from, std::function<void(std::int64_t)> onParticleArrived);

/// The whole usual road for one reward.
void ReceiveWithParticles(const Reward& reward, Vec3 from);

} // namespace RewardSystem
} // namespace velmora
