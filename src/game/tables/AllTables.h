/*
 * Gathers the table types in one compile-time list, so that code can treat them alike without
 * naming each. ForEachTable walks that list in order and hands the visitor a type rather than a
 * loaded table. A table missing from the list is not visited.
 */
#pragma once

#include "game/tables/AbilityInfoTable.h"
#include "game/tables/AbilityUpgradeTable.h"
#include "game/tables/AdsTable.h"
#include "game/tables/AnimalsTable.h"
#include "game/tables/AreaTable.h"
#include "game/tables/BuffTable.h"
#include "game/tables/CostumeCollectionTable.h"
#include "game/tables/CostumePartsTable.h"
#include "game/tables/CostumeTable.h"
#include "game/tables/CurrencyTable.h"
#include "game/tables/DailyMissionTable.h"
#include "game/tables/FacilityRoomInfoTable.h"
#include "game/tables/FootholdTable.h"
#include "game/tables/IdleEarningsUpgradeTable.h"
#include "game/tables/LanguagesTable.h"
#include "game/tables/PrestigeTable.h"
#include "game/tables/RewardBundleTable.h"
#include "game/tables/RewardTable.h"
#include "game/tables/RoomInfoTable.h"
#include "game/tables/RoomTable.h"
#include "game/tables/ShopTable.h"
#include "game/tables/SkinTable.h"
#include "game/tables/StageInfoTable.h"
#include "game/tables/StageLevelTable.h"
#include "game/tables/StockItemTable.h"
#include "game/tables/UnitCostumeTable.h"
#include "game/tables/UnitInfoTable.h"
#include "game/tables/UnitTable.h"
#include "game/tables/UnlockConditionTable.h"

namespace velmora {

/// Every table of the game. The content build makes a file for each.
using AllTables =
    boost::mp11::mp_list<AbilityInfoTable, AbilityUpgradeTable, AdsTable, AnimalsTable, AreaTable, BuffTable,
                         CostumeTable, CostumeCollectionTable, CostumePartsTable, CurrencyTable, DailyMissionTable,
                         FacilityRoomInfoTable, FootholdTable, IdleEarningsUpgradeTable, LanguagesTable, PrestigeTable,
                         RewardTable, RewardBundleTable, RoomTable, RoomInfoTable, ShopTable, SkinTable, StageInfoTable,
                         StageLevelTable, StockItemTable, UnitTable, UnitCostumeTable, UnitInfoTable,
                         UnlockConditionTable>;

/// Calls `visit` with the `std::type_identity` of each table.
void ForEachTable(auto visit) {
    // The walk passes a value of each list element, so wrapping the types in std::type_identity
    // avoids constructing the tables themselves. A visitor gets the table type back from its
    // argument's `type` member. The visitor was taken by value, so counts or results it keeps
    // inside itself are lost to the caller; capture them by reference instead.
    boost::mp11::mp_for_each<boost::mp11::mp_transform<std::type_identity, AllTables>>(visit);
}

} // namespace velmora
