#pragma once

#include "game/foundation/Enums.h"

#include <tsl/ordered_map.h>

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// What skins and costumes add to the abilities, by being owned and by being worn.
struct AvatarEffectInfo {
    struct Description {
        /// The address of the ability's sprite.
        std::string IconPath;
        std::string Text;
    };

    /// What one item gives. For a costume that includes its collection's effect, once the player owns all of it.
    static AvatarEffectInfo GetAvatarEffectInfo(AvatarType type, std::string_view id);
    static AvatarEffectInfo GetSkinEffectInfo(std::string_view id);
    static AvatarEffectInfo GetCostumeEffectInfo(std::string_view id);

    /// A value of 0 adds no entry.
    void Add(AvatarEffectType kind, UpgradeType ability, float value);
    void Clear() { EffectValues.clear(); }

    /// Adds what owning the skin, costume or collection of that row gives.
    void AddPossession(const auto& row) {
        Add(AvatarEffectType::Possession, row.PossessionEffectType, row.PossessionEffectValue);
    }

    /// One line for each effect, in the current language.
    std::vector<Description> GetDescriptions() const;

    tsl::ordered_map<AvatarEffectType, tsl::ordered_map<UpgradeType, float>> EffectValues;
};

} // namespace velmora
