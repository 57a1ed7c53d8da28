#pragma once

#include "engine/core/Signal.h"
#include "game/foundation/Consts.h"
#include "game/save/AvatarEffectInfo.h"
#include "game/save/SaveDomain.h"
#include "game/save/SavedMap.h"
#include "game/save/UserDataBase.h"

#include <optional>

namespace velmora {

struct AvatarInfo {
    bool IsOwned = false;
    bool IsNew = false;
};
BOOST_DESCRIBE_STRUCT(AvatarInfo, (), (IsOwned, IsNew))

struct GrowthDataEntity {
    int AbilityLevel = 1;
    SavedMap<AvatarInfo> Skins;
    SavedMap<AvatarInfo> Costumes;
    std::string EquippingSkinId{Consts::DefaultSkinId};
    std::string EquippingCostumeId{Consts::DefaultCostumeId};
};
BOOST_DESCRIBE_STRUCT(GrowthDataEntity, (), (AbilityLevel, Skins, Costumes, EquippingSkinId, EquippingCostumeId))

constexpr auto SavedDomains(const GrowthDataEntity*) {
    return std::array{FieldDomain{"AbilityLevel", Domain::Count}, FieldDomain{"Skins", Domain::Any, IdTable::Skin},
                      FieldDomain{"Costumes", Domain::Any, IdTable::Costume}};
}

/// The cat's ability level, and the skins and costumes that it owns and wears.
class UserGrowthData : public UserDataBase<GrowthDataEntity> {
public:
    /// Also hands out the default skin and costume.
    void Init(UserDataRoot* root) override;

    int AbilityLevel() const { return _entity.AbilityLevel; }
    bool IsAbilityMaxLevel() const;
    void LevelUpAbility();

    /// The value that the ladder has given the ability by that level, which by default is the player's.
    std::optional<float> GetAbilityValueOrNull(UpgradeType type, std::optional<int> level = {}) const;

    AvatarInfo GetSkinInfo(std::string_view id) { return EntryOf(_entity.Skins, id); }
    AvatarInfo GetCostumeInfo(std::string_view id) { return EntryOf(_entity.Costumes, id); }
    bool HasSkin(std::string_view id) { return GetSkinInfo(id).IsOwned; }
    bool HasCostume(std::string_view id) { return GetCostumeInfo(id).IsOwned; }
    std::vector<std::string> GetOwnedSkins() const;
    std::vector<std::string> GetOwnedCostumes() const;

    /// False for the costume of wearing none.
    bool HasWholeCollectionOfCostume(std::string_view costumeId) const;

    /// For every collection, whether all of it is owned.
    SavedMap<bool> GetOwnedCostumeCollections() const;

    bool IsNewSkin(std::string_view id) { return GetSkinInfo(id).IsNew; }
    bool IsNewCostume(std::string_view id) { return GetCostumeInfo(id).IsNew; }
    bool IsAnyNewSkin() const;
    bool IsAnyNewCostume() const;
    void SetSkinIsNew(std::string_view id, bool isNew);
    void SetCostumeIsNew(std::string_view id, bool isNew);

    /// The item becomes owned and new, also when it was owned before. An id without a row throws and changes nothing.
    void AcquireSkin(std::string_view id);
    void AcquireCostume(std::string_view id);
    void RemoveAllAvatarItems();

    const std::string& EquippingSkinId() const { return _entity.EquippingSkinId; }
    const std::string& EquippingCostumeId() const { return _entity.EquippingCostumeId; }
    std::string EquippingCostumeCollectionId() const;

    /// Ignored for an item that is not owned. A piece of a complete set is worn like any other costume: who dresses the
    /// staff in the rest of the set listens to `OnChangeCostumeCollection`.
    void EquipSkin(std::string_view id);
    void EquipCostume(std::string_view id);
    void UnequipSkin();
    void UnequipCostume();

    /// Sums up the effects of all that is owned and worn.
    const AvatarEffectInfo& UpdateAvatarEffects();
    double GetAvatarEffects(UpgradeType type) const;

    Signal<int> OnAbilityLevelUp;

    /// Gives every owned id of the kind.
    Signal<AvatarType, const std::vector<std::string>&> OnAcquireAvatarItem;
    Signal<const std::string&> OnChangeSkin;
    Signal<const std::string&> OnChangeCostume;

    /// Gives the collection of the costume worn, when that costume changes and when any collection becomes complete.
    Signal<const std::string&> OnChangeCostumeCollection;
    Signal<> OnSkinIsNewStateChanged;
    Signal<> OnCostumeIsNewStateChanged;

    /// A worn skin or costume that the tables lack gives way to the default. For the save reader, before `Init`, which
    /// refuses an owned one.
    void MendUnknownItems();

private:
    void SetIsNew(AvatarInfo& item, bool isNew, const Signal<>& onChanged);
    void WearSkin(const std::string& id);
    void WearCostume(const std::string& id, const std::string& collectionId);

    AvatarEffectInfo _effects;
};

} // namespace velmora
