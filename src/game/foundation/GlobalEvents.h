/*
 * Defines one struct for each announcement. The type itself selects the receivers, so a record
 * without fields is still a complete message. Records with data name their subject by a string id
 * or hold a `Ref` to it. Callbacks get the sender's own record by reference during the send, so a
 * receiver that needs a field later copies it.
 */
#pragma once

#include "game/foundation/GlobalEventSystem.h"

#include <string>

// The records that travel on the `GlobalEventSystem`.
namespace velmora {

class GuestRoom;
class RoomServiceItemRack;

// Stages and their pads.
struct EventStageStart {};
struct EventStageUnlocked {
    std::string StageId;
};
struct EventSceneChange {
    std::string CurrentSceneId;
    std::string TargetSceneId;
};
struct EventUnlockFoothold {
    std::string FootholdId;
};
struct EventUnlockFirstFeaturesFoothold {};
struct EventUnlockSecondFeaturesFoothold {};

// Room service.
struct EventRoomServiceRequested {
    // The member has the name of its class, so the type is written with its namespace; the bare
    // name would change its meaning within the struct.
    Ref<velmora::GuestRoom> GuestRoom;
    Ref<velmora::RoomServiceItemRack> RoomServiceItemRack;
};
struct EventRoomServiceFulfilled {
    Ref<velmora::GuestRoom> GuestRoom;
    Ref<velmora::RoomServiceItemRack> RoomServiceItemRack;
};
struct EventRoomServiceCanceled {
    Ref<velmora::GuestRoom> GuestRoom;
    Ref<velmora::RoomServiceItemRack> RoomServiceItemRack;
};

// Popups.
struct EventAbilityMenuOpen {};
struct EventShowRoomLevelUpPopup {
    Ref<GuestRoom> Room;
};
struct EventHideRoomLevelUpPopup {};
struct EventShowVipPopup {};
struct EventHideVipPopup {};
struct EventOnClickGemNotEnough {};

// Purchases and missions.
struct EventPurchaseStart {
    std::string ShopId;
};
struct EventPurchaseEnd {
    std::string ShopId;
    std::string CurrencyCode;
    // Stays 0 unless the sender fills it in.
    double LocalizedPrice = 0;
};
struct EventDailyMissionBegin {
    std::string MissionId;
};
struct EventDailyMissionComplete {
    std::string MissionId;
};

// The tutorial and its milestones.
struct EventTutorialStart {
    std::string TutorialId;
};
struct EventTutorialFinish {
    std::string TutorialId;
};
struct EventTutoFirstAreaRoomsLevelUpDone {};
struct EventTutoSecondRoomFootholdChecked {};
struct EventTutoFirstToiletUnlocked {};
struct EventTutoShopButton {};
struct EventTutoDailyMissionButton {};
struct EventTutoDailyMissionComplete {};
struct EventTutoDailyAbilityButton {};

} // namespace velmora
