// What the stage knows of the hotel's pads and cats.
#include "game/effects/CostumeChanger.h"
#include "game/hotel/facilities/VipFoothold.h"
#include "game/hotel/money/UnlockFoothold.h"
#include "game/hotel/staff/WorkerUnit.h"
#include "game/hotel/units/PlayerUnit.h"
#include "game/hotel/units/VipUnit.h"
#include "game/save/UserData.h"
#include "game/stage/Stage.h"

namespace velmora {

// Filters without reordering: of pads A, B and C with B not on offer, A and C remain, and the two
// methods below return A and C.
std::vector<Ref<UnlockFoothold>> Stage::GetUnlockableFootholds() const {
    auto footholds = GetAllStageDrivenList<UnlockFoothold>();
    std::erase_if(footholds, std::not_fn(&UnlockFoothold::IsUnlockable));
    return footholds;
}

// Null when no pad is on offer. With a single one, the first and the last are the same pad.
Ref<UnlockFoothold> Stage::GetFirstOrDefaultUnlockableFoothold() const {
    const auto footholds = GetUnlockableFootholds();
    return footholds.empty() ? nullptr : footholds.front();
}

Ref<UnlockFoothold> Stage::GetLastOrDefaultUnlockableFoothold() const {
    const auto footholds = GetUnlockableFootholds();
    return footholds.empty() ? nullptr : footholds.back();
}

// Also keeps the pad for the VIP methods. It stays null in a hotel without one, and then
// StartVipVisits starts nothing.
void Stage::HideVipFoothold() {
    _vipFoothold = TryGetStageDriven<VipFoothold>();
    if (_vipFoothold) _vipFoothold->SetActive(false);
}

Tag Stage::VipRoomId() const {
    return _vipFoothold ? _vipFoothold->VipUnitModel().RoomId() : Tag();
}

// Goes through the same handlers as a later change of outfit, so the start and a change dress the
// cats alike.
void Stage::UpdateAvatars() {
    const auto& growth = UserData::GetFromMain<UserGrowthData>();
    OnChangeSkin(growth.EquippingSkinId());
    OnChangeCostume(growth.EquippingCostumeId());
    OnChangeCostumeCollection();
}

void Stage::OnChangeSkin(const std::string& skinName) {
    if (const auto player = TryGetStageDriven<PlayerUnit>()) player->GetCostumeChanger().ChangeSkin(skinName);
}

void Stage::OnChangeCostume(const std::string& costumeName) {
    if (const auto player = TryGetStageDriven<PlayerUnit>()) player->GetCostumeChanger().ChangeCostume(costumeName);
}

// The index knows exact classes only, so the staff, who may be of a subclass, are found by a cast
// over the whole list.
void Stage::OnChangeCostumeCollection() {
    for (const auto& worker : GetAllStageDrivenListIncludeSubclass<WorkerUnit>()) worker->UpdateCostume();
}

} // namespace velmora
