#pragma once

#include <boost/describe/enum.hpp>

// The enums that the whole game shares. Table files and saves store their numbers and names, so a new member goes at
// the end and none is ever renamed.
namespace velmora {

/// The parts of a cat that a costume can replace or add.
BOOST_DEFINE_ENUM_CLASS(UnitCostumePart, Tail, Costume_Tail, Costume_BodyBack, Body, Leg_L, Leg_R, Costume_Leg_L,
                        Costume_Leg_R, Belly, Costume_Body, Costume_HatBack, Head, Costume_FaceMask, Costume_Mask,
                        Ear_L, Ear_R, Costume_Hat, Arm_L, Arm_R, Costume_Arm_L, Costume_Arm_R, Tool, Face)

BOOST_DEFINE_ENUM_CLASS(CostumeGradeType, Common, Rare, Epic)

/// The bare body parts; each has a `UnitCostumePart` of the same name.
BOOST_DEFINE_ENUM_CLASS(UnitDefaultPart, Tail, Body, Leg_L, Leg_R, Belly, Head, Ear_L, Ear_R, Arm_L, Arm_R, Face)

BOOST_DEFINE_ENUM_CLASS(AnimalExpressionType, Default, Happy, Lay, Eat0, Eat1, Smile, Angry)

BOOST_DEFINE_ENUM_CLASS(AnimalType, Cat, Dog)

BOOST_DEFINE_ENUM_CLASS(CurrencyType, Cash, Gem, FishToken, AdTicket)

/// `IAP` is real money through the store.
BOOST_DEFINE_ENUM_CLASS(PriceType, Gem, IAP, Ads)

BOOST_DEFINE_ENUM_CLASS(ProductType, Consumable, NonConsumable, Subscription)

BOOST_DEFINE_ENUM_CLASS(ItemType, Currency, Skin, Costume, Exp, RewardBundle, Buff, Etc)

BOOST_DEFINE_ENUM_CLASS(ShopCategory, Package, Cash, Gem, Daily, Gacha, AdTicket)

BOOST_DEFINE_ENUM_CLASS(BuffType, SpeedBoost, CashPerHour)

BOOST_DEFINE_ENUM_CLASS(OperatorType, OR, AND)

BOOST_DEFINE_ENUM_CLASS(ConditionType, StageLevel, RoomLevel, UnlockFoothold, AnyNewSkin, NewSkinItem, AnyNewCostume,
                        NewCostumeItem, AnyReceivableDailyMissionReward, ReceivableDailyMissionReward, Tutorial,
                        UnlockStage, AnyNewStage, NewStage, CanPrestige, DailyFreeShopProduct, AnyDailyFreeShop,
                        CanAbilityLevelUp)

/// What an unlock pad opens.
BOOST_DEFINE_ENUM_CLASS(FootholdType, Room, Area, Unit, Stage)

BOOST_DEFINE_ENUM_CLASS(StockFacilityType, Toilet, VendingMachine, Restaurant, OpenAirBath, FishingSpot)

BOOST_DEFINE_ENUM_CLASS(StockItemType, ToiletPaper, Beverage, Rice, Soup, Towel, TunaCan, Takoyaki, GreenTea,
                        AssortedFruit, BeachTowel, CoconutJuice, Dorayaki, Earplug, IceBucket, Lobstar, Mango,
                        MelonSoda, Shampoo, Soap, Suncream, Tube, VolleyBall, FishingBucket, Cocoa, CupSoup, HandWarmer,
                        Earmuffs, BushDeNoel, Gloves, GingermanCookie, MarshmallowSkewer, PhotoFrame, Charcoal,
                        RollCake, Frappe, IceCream, Cookie, CottonCandy)

/// The first eight are the abilities, numbered as in `UpgradeType`.
BOOST_DEFINE_ENUM_CLASS(StatType, TotalIncomeBonus, CarrySlotCount, MoveSpeed, CashCollectRange, TipBonus, CleanSpeed,
                        CleanRange, CounterBonus, RoomCharge, RoomTip, RoomServiceTip, IdleEarnings)

BOOST_DEFINE_ENUM_CLASS(AudioType, Bgm, SfxDefault, SfxUI)

BOOST_DEFINE_ENUM_CLASS(DailyMissionType, None, Restock, Serve, Hire, Upgrade, UseSpeedBoost, CleanUp,
                        ReachNewHotelLevel, ReachNewArea)

/// The names are printed after large amounts.
BOOST_DEFINE_ENUM_CLASS(BigNumberLetter, None, K, M, B)

BOOST_DEFINE_ENUM_CLASS(GuestRoomDesignType, None, NormalA, NormalB, Special)

BOOST_DEFINE_ENUM_CLASS(DailyRewardType, Continuous, Total)

/// The player's abilities.
BOOST_DEFINE_ENUM_CLASS(UpgradeType, TotalIncomeBonus, CarrySlotCount, MoveSpeed, CashCollectRange, TipBonus,
                        CleanSpeed, CleanRange, CounterBonus)

BOOST_DEFINE_ENUM_CLASS(TutorialStatus, Playing, Complete)

/// `RealTime` also runs while the game is closed; `SessionTime` only during play.
BOOST_DEFINE_ENUM_CLASS(TimeType, RealTime, SessionTime)

BOOST_DEFINE_ENUM_CLASS(AvatarItemState, NotOwned, Equipped, SubEquipped, CanEquip)

BOOST_DEFINE_ENUM_CLASS(AvatarType, Costume, Skin)

BOOST_DEFINE_ENUM_CLASS(AvatarEffectType, Possession, Equip)

BOOST_DEFINE_ENUM_CLASS(AvatarObtainType, Default, Gacha, Login, Event, Package, NotForSale)

BOOST_DEFINE_ENUM_CLASS(IconOutlineType, OutlineA, OutlineB)

BOOST_DEFINE_ENUM_CLASS(HUDIconType, Counter, Wait, Clean, Cook, Juice)

BOOST_DEFINE_ENUM_CLASS(TooltipBuildType, Default, FitToTitle)

BOOST_DEFINE_ENUM_CLASS(RewardFrameType, Default, OnlyIcon, CostumeOrSkin)

} // namespace velmora
