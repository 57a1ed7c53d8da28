/*
 * Collects the ability bonuses of one skin or costume from the table rows and turns them into
 * display lines. The static getters each build a fresh info through Add, which sums values by kind
 * of effect and then by ability. GetDescriptions later walks those sums, so effects that share a
 * kind and an ability appear as one line.
 */
#include "game/save/AvatarEffectInfo.h"

#include "engine/core/Format.h"
#include "game/foundation/Translation.h"
#include "game/save/UserData.h"
#include "game/tables/AbilityInfoTable.h"
#include "game/tables/CostumeCollectionTable.h"
#include "game/tables/CostumeTable.h"
#include "game/tables/SkinTable.h"

namespace velmora {

AvatarEffectInfo AvatarEffectInfo::GetAvatarEffectInfo(AvatarType type, std::string_view id) {
    return type == AvatarType::Skin ? GetSkinEffectInfo(id) : GetCostumeEffectInfo(id);
}

AvatarEffectInfo AvatarEffectInfo::GetSkinEffectInfo(std::string_view id) {
    AvatarEffectInfo info;
    info.AddPossession(SkinTable::Instance().GetDataById(id));
    return info;
}

AvatarEffectInfo AvatarEffectInfo::GetCostumeEffectInfo(std::string_view id) {
    const auto& costume = CostumeTable::Instance().GetDataByCostumeId(id);
    AvatarEffectInfo info;
    info.AddPossession(costume);
    info.Add(AvatarEffectType::Equip, costume.EquipEffectType, costume.EquipEffectValue);
    // The collection's bonus is a possession effect too, so it adds to the costume's own when both
    // raise the same ability: 5 and 3 give one entry of 8.
    if (UserData::GetFromMain<UserGrowthData>().HasWholeCollectionOfCostume(id))
        info.AddPossession(CostumeCollectionTable::Instance().GetDataById(costume.CostumeCollection));
    return info;
}

void AvatarEffectInfo::Add(AvatarEffectType kind, UpgradeType ability, float value) {
    // The indexing creates missing entries, starting at 0, so the test must come first to keep
    // zero effects out of the map.
    if (value != 0) EffectValues[kind][ability] += value;
}

std::vector<AvatarEffectInfo::Description> AvatarEffectInfo::GetDescriptions() const {
    std::vector<Description> lines;
    for (const auto& [kind, values] : EffectValues) {
        const char* key = kind == AvatarEffectType::Equip ? "AvatarEquipEffectDesc" : "AvatarPossessionEffectDesc";
        for (const auto& [type, value] : values) {
            // Add skips zeros, but a sum can still come to 0, as with 5 and -5.
            if (value == 0) continue;
            const auto& ability = AbilityInfoTable::Instance().GetDataByUpgradeType(type);
            lines.push_back({ability.IconPath, Translation::GetFormat(key, Translation::GetText(ability.Description),
                                                                      FormatValue(value, "0.##"))});
        }
    }
    return lines;
}

} // namespace velmora
