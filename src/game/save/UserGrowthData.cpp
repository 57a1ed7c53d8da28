/*
 * Keeps what the player owns and wears and the ability level, and derives the avatar bonuses from
 * them. Changes made in play go into the saved entity, mark the tree dirty and are announced by
 * signals. The bonuses in `_effects` are rebuilt whole when the record is initialised, when an
 * item is acquired and when the worn costume is set; `GetAvatarEffects` just reads that result.
 * Owned ids are checked against the tables before their rows are looked up for bonuses, since a
 * save may hold items that the tables lack.
 */
#include "game/save/UserGrowthData.h"

#include "engine/core/Log.h"
#include "game/save/SaveMends.h"
#include "game/tables/AbilityUpgradeTable.h"
#include "game/tables/CostumeCollectionTable.h"
#include "game/tables/CostumeTable.h"
#include "game/tables/SkinTable.h"

namespace velmora {
namespace {

const std::string& CollectionOf(std::string_view costumeId) {
    return CostumeTable::Instance().GetDataByCostumeId(costumeId).CostumeCollection;
}

bool IsKnownSkin(std::string_view id) {
    return IsKnownId(IdTable::Skin, id);
}

bool IsKnownCostume(std::string_view id) {
    return IsKnownId(IdTable::Costume, id);
}

using IsKnown = bool (*)(std::string_view);

// An item that a later version added stays in the save as it is, and the game passes over it.

std::vector<std::string> OwnedIds(const SavedMap<AvatarInfo>& items, IsKnown isKnown) {
    std::vector<std::string> ids;
    for (const auto& [id, item] : items)
        if (item.IsOwned && isKnown(id)) ids.push_back(id);
    return ids;
}

bool IsAnyNew(const SavedMap<AvatarInfo>& items, IsKnown isKnown) {
    return std::ranges::any_of(items, [&](const auto& entry) { return entry.second.IsNew && isKnown(entry.first); });
}

void MendWorn(std::string& worn, const char* fallback, IsKnown isKnown) {
    if (isKnown(worn)) return;
    SaveMends::Warn("The save wears \"{}\", which the tables lack: mended to \"{}\"", worn, fallback);
    worn = fallback;
}

} // namespace

// Mends just the worn ids; unknown owned entries stay in the maps. A worn costume needs a table
// row, because `EquippingCostumeCollectionId` looks it up without a check.
void UserGrowthData::MendUnknownItems() {
    MendWorn(_entity.EquippingSkinId, Consts::DefaultSkinId, IsKnownSkin);
    MendWorn(_entity.EquippingCostumeId, Consts::DefaultCostumeId, IsKnownCostume);
}

void UserGrowthData::Init(UserDataRoot* root) {
    UserRecord::Init(root);
    // An entry that the save already has is left alone, so its flags survive; a missing one is
    // added as owned.
    _entity.Skins.try_emplace(std::string(Consts::DefaultSkinId), AvatarInfo{.IsOwned = true});
    _entity.Costumes.try_emplace(std::string(Consts::DefaultCostumeId), AvatarInfo{.IsOwned = true});
    UpdateAvatarEffects();
}

// Compares with the rows of every upgrade type: with a highest row of 50, level 49 is not yet the
// maximum. An empty table counts as maxed.
bool UserGrowthData::IsAbilityMaxLevel() const {
    return std::ranges::all_of(AbilityUpgradeTable::Instance(),
                               [&](const auto& row) { return row.Level <= AbilityLevel(); });
}

void UserGrowthData::LevelUpAbility() {
    ++_entity.AbilityLevel;
    MarkDirty();
    OnAbilityLevelUp.Emit(AbilityLevel());
}

std::optional<float> UserGrowthData::GetAbilityValueOrNull(UpgradeType type, std::optional<int> level) const {
    std::optional<float> value;
    // Later matches overwrite earlier ones, so the rows of a type must stand in ascending level
    // order. With rows at 1, 5 and 10, level 7 takes the value of row 5; below 1 the result stays
    // null.
    for (const auto& row : AbilityUpgradeTable::Instance())
        if (row.UpgradeType == type && row.Level <= level.value_or(AbilityLevel())) value = row.Value;
    return value;
}

std::vector<std::string> UserGrowthData::GetOwnedSkins() const {
    return OwnedIds(_entity.Skins, IsKnownSkin);
}

std::vector<std::string> UserGrowthData::GetOwnedCostumes() const {
    return OwnedIds(_entity.Costumes, IsKnownCostume);
}

bool UserGrowthData::HasWholeCollectionOfCostume(std::string_view costumeId) const {
    return costumeId != Consts::DefaultCostumeId && ValueOf(GetOwnedCostumeCollections(), CollectionOf(costumeId));
}

SavedMap<bool> UserGrowthData::GetOwnedCostumeCollections() const {
    SavedMap<bool> collections;
    for (const auto& costume : CostumeTable::Instance()) {
        // A collection starts complete and one unowned costume clears it for good, as
        // `try_emplace` keeps an entry that is there. Of three costumes with two owned, the result
        // is false in whatever order they come.
        bool& isComplete = collections.try_emplace(costume.CostumeCollection, true).first.value();
        if (!ValueOf(_entity.Costumes, costume.CostumeId).IsOwned) isComplete = false;
    }
    return collections;
}

bool UserGrowthData::IsAnyNewSkin() const {
    return IsAnyNew(_entity.Skins, IsKnownSkin);
}

bool UserGrowthData::IsAnyNewCostume() const {
    return IsAnyNew(_entity.Costumes, IsKnownCostume);
}

void UserGrowthData::SetSkinIsNew(std::string_view id, bool isNew) {
    SetIsNew(EntryOf(_entity.Skins, id), isNew, OnSkinIsNewStateChanged);
}

void UserGrowthData::SetCostumeIsNew(std::string_view id, bool isNew) {
    SetIsNew(EntryOf(_entity.Costumes, id), isNew, OnCostumeIsNewStateChanged);
}

void UserGrowthData::SetIsNew(AvatarInfo& item, bool isNew, const Signal<>& onChanged) {
    if (std::exchange(item.IsNew, isNew) == isNew) return;
    MarkDirty();
    onChanged.Emit();
}

// Both look the row up first: a save that owned an unknown item would never load again.
void UserGrowthData::AcquireSkin(std::string_view id) {
    EntryOf(_entity.Skins, SkinTable::Instance().GetDataById(id).Id).IsOwned = true;
    // Needed here although `SetSkinIsNew` marks too, because that call returns early when the item
    // is already new.
    MarkDirty();
    SetSkinIsNew(id, true);
    UpdateAvatarEffects();
    OnAcquireAvatarItem.Emit(AvatarType::Skin, GetOwnedSkins());
}

void UserGrowthData::AcquireCostume(std::string_view id) {
    EntryOf(_entity.Costumes, CostumeTable::Instance().GetDataByCostumeId(id).CostumeId).IsOwned = true;
    MarkDirty();
    SetCostumeIsNew(id, true);
    UpdateAvatarEffects();
    OnAcquireAvatarItem.Emit(AvatarType::Costume, GetOwnedCostumes());
    if (HasWholeCollectionOfCostume(id)) OnChangeCostumeCollection.Emit(EquippingCostumeCollectionId());
}

// The maps are emptied first, so that `UnequipCostume` rebuilds the bonuses from nothing. The two
// unequip calls also mark the tree dirty, which clearing does not.
void UserGrowthData::RemoveAllAvatarItems() {
    _entity.Skins.clear();
    _entity.Costumes.clear();
    UnequipSkin();
    UnequipCostume();
    OnAcquireAvatarItem.Emit(AvatarType::Skin, {});
}

std::string UserGrowthData::EquippingCostumeCollectionId() const {
    return CollectionOf(EquippingCostumeId());
}

void UserGrowthData::EquipSkin(std::string_view id) {
    if (HasSkin(id) && id != EquippingSkinId()) WearSkin(std::string(id));
}

void UserGrowthData::EquipCostume(std::string_view id) {
    if (HasCostume(id)) WearCostume(std::string(id), CollectionOf(id));
}

void UserGrowthData::UnequipSkin() {
    WearSkin(std::string(Consts::DefaultSkinId));
}

void UserGrowthData::UnequipCostume() {
    const std::string none(Consts::DefaultCostumeId);
    WearCostume(none, none);
}

// Rebuilds no bonuses: a skin counts for being owned, and wearing it changes none of them.
void UserGrowthData::WearSkin(const std::string& id) {
    _entity.EquippingSkinId = id;
    MarkDirty();
    OnChangeSkin.Emit(id);
}

void UserGrowthData::WearCostume(const std::string& id, const std::string& collectionId) {
    _entity.EquippingCostumeId = id;
    // Comes after the new id is stored, because the rebuild compares with it to find the equip
    // bonus, and before the signals, so that listeners read the new bonuses.
    UpdateAvatarEffects();
    MarkDirty();
    OnChangeCostumeCollection.Emit(collectionId);
    OnChangeCostume.Emit(id);
}

const AvatarEffectInfo& UserGrowthData::UpdateAvatarEffects() {
    _effects.Clear();
    for (const std::string& id : GetOwnedSkins())
        if (id != Consts::DefaultSkinId) _effects.AddPossession(SkinTable::Instance().GetDataById(id));

    std::vector<std::string> costumes = GetOwnedCostumes();
    std::erase(costumes, Consts::DefaultCostumeId);
    if (costumes.empty()) return _effects;

    for (const std::string& id : costumes) {
        const auto& costume = CostumeTable::Instance().GetDataByCostumeId(id);
        _effects.AddPossession(costume);
        // The equip bonus comes on top of the possession bonus, and only while the worn costume is
        // owned.
        if (id == EquippingCostumeId())
            _effects.Add(AvatarEffectType::Equip, costume.EquipEffectType, costume.EquipEffectValue);
    }
    for (const auto& [id, isComplete] : GetOwnedCostumeCollections())
        if (isComplete && id != Consts::DefaultCostumeId)
            _effects.AddPossession(CostumeCollectionTable::Instance().GetDataById(id));
    return _effects;
}

double UserGrowthData::GetAvatarEffects(UpgradeType type) const {
    double sum = 0;
    // Bonuses are kept apart by kind and added here: a possession value of 5 and an equip value of
    // 10 give 15. A type with none gives 0.
    for (const auto& [kind, values] : _effects.EffectValues)
        if (const auto found = values.find(type); found != values.end()) sum += found->second;
    return sum;
}

} // namespace velmora
