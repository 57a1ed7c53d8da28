#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "game/foundation/Enums.h"

#include <array>

/// The ids that the code names directly, and the numbers that are the same in every hotel.
namespace velmora::Consts {

// Where a new player starts, and the milestones of the first hotel.
inline constexpr char DefaultStageId[] = "Stage_001";
inline constexpr char SecondStageId[] = "Stage_002";
inline constexpr char DefaultRoomId[] = "GuestRoom_0";
inline constexpr char DefaultSkinId[] = "Cat_White";
inline constexpr char DefaultCostumeId[] = "None";
inline constexpr char TutorialFirstAreaLastRoomId[] = "GuestRoom_2";
inline constexpr char TutorialFirstToiletRoomId[] = "Toilet_0";
inline constexpr char FirstFeaturesUnlockFootholdId[] = "Foothold_7";
inline constexpr char SecondFeaturesUnlockFootholdId[] = "Foothold_25";

// The hotel.
inline constexpr char GuestRoomCategory[] = "GuestRoom";
inline constexpr int RoomMaxLevel = 3;
inline constexpr int MaxPrestigeCount = 2;
/// A pad that appears further than this from the player is shown by the camera.
inline constexpr float FocusThresholdDistance = 4;
inline constexpr float SleepingTime = 6;
inline constexpr int MaxFacilityVisitCount = 2;
inline constexpr float AssignedAreaFacilityUseProbability = 0.5F;
inline constexpr float CommonAreaFacilityUseProbability = 1.0F;

// Offers and visits.
inline constexpr int VipIntervalMinutes = 4;
inline constexpr int RoomServiceIntervalMinutes = 3;
inline constexpr float CashOfferIntervalSec = 120;
inline constexpr float MoveSpeedOfferIntervalSec = 150;
inline constexpr int CashAdOfferDurationSec = 30;
inline constexpr int MoveAdOfferDurationSec = 30;
inline constexpr int VipOfferDurationSec = 60;
/// A cash offer is this many times the highest price among the pads on offer.
inline constexpr float CashOfferValue = 3.25F;
inline constexpr float NoLimitMoveSpeedBoostValuePercent = 50;
inline constexpr char CommonBonusAdName[] = "Ads_Bonus";
inline constexpr char CommonBonusFallbackAdName[] = "Ads_Bonus2";

// Daily missions and login rewards.
inline constexpr int DailyMissionMaxCount = 5;
inline constexpr int TotalDailyMissionReward = 3;
inline constexpr char DailyMissionRoomServiceTargetName[] = "RoomService";
inline constexpr std::array TotalRewardDays{8, 15, 22, 30};

// Idle earnings.
inline constexpr int IdleEarningReceivableAmountFrom = 10;
inline constexpr int IdleEarningDisplayPopupAmountFrom = 200;
inline constexpr int IdleUpgradeShowMaxCount = 2;
/// The share of a finished hotel's rates that each prestige adds.
inline constexpr double IdleSumRoomRateForPrestige = 0.2;

// Drawing.
inline constexpr char SortingLayerName_Field[] = "Field";
inline constexpr char SortingLayerName_Default[] = "Default";
inline constexpr Color LackingTextColor{1, 0, 0.21F, 1};
inline constexpr float TileIsoYScale = TileSize.y;
inline constexpr Vec2 IsoDirectionToRightTop{0.8660254F, 0.5F};
inline constexpr Vec2 IsoDirectionToLeftTop{-0.8660254F, 0.50000006F};

// Items and shop products.
inline constexpr char ItemId_RemoveInterstitialAds[] = "RemoveInterstitialAds";
inline constexpr char ItemId_MoveBoostNoLimit[] = "MoveBoostNoLimit";
inline constexpr char ShopId_PremiumPackage[] = "Package_Premium";
inline constexpr char ShopId_GachaSkin[] = "ShopProduct_GachaSkin";
inline constexpr char ShopId_GachaCostume[] = "ShopProduct_GachaCostume";
inline constexpr char ShopId_Package_Starter1[] = "Package_Starter1";
inline constexpr char ShopId_Package_Starter2[] = "Package_Starter2";
inline constexpr char ShopId_CostumePack_Christmas[] = "CostumePack_Christmas";
inline constexpr char SpeedBoostBuffId[] = "SpeedBoost";
inline constexpr char AvatarRandomId[] = "RandomGacha";
inline constexpr char ItemIconPath_Default[] = "UIAtlas[icon_gift_colored]";
inline constexpr char ItemIconPath_RemoveAds[] = "UIAtlas[icon_remove_ads]";
inline constexpr char ItemIconPath_MoveBoostNoLimit[] = "UIAtlas[icon_speed_boost]";

// Outside services. The links themselves are settings.
inline constexpr float CloudDataConflictCheckSec = 300;
inline constexpr char Timing_Begin[] = "timing_begn";
inline constexpr char Timing_End[] = "timing_end";
inline constexpr char SupportParam_AppVersion[] = "app_version";
inline constexpr char SupportParam_PID[] = "pid";
inline constexpr char SupportParam_OS[] = "os";
inline constexpr char SupportParam_Data[] = "data";

} // namespace velmora::Consts
