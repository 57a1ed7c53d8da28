/*
 * Holds the player's sound, haptic, push permission and language settings in one saved entity,
 * read through plain getters and changed through setters that mark the save dirty.
 */
#pragma once

#include "game/foundation/Translation.h"
#include "game/save/UserDataBase.h"

namespace velmora {

struct SettingDataEntity {
    bool IsBgmOn = true;
    bool IsSfxOn = true;
    bool IsHapticOn = true;
    bool TriedPushPermission = false;
    // Stands only until the constructor of `UserSettingData` puts the device's language in its
    // place.
    Translation::ISOCode Language = Translation::ISOCode::Default;
};
BOOST_DESCRIBE_STRUCT(SettingDataEntity, (), (IsBgmOn, IsSfxOn, IsHapticOn, TriedPushPermission, Language))

/// The player's switches and language.
class UserSettingData : public UserDataBase<SettingDataEntity> {
public:
    /// Starts in the device's language.
    UserSettingData();

    bool IsBgmOn() const { return _entity.IsBgmOn; }
    bool IsSfxOn() const { return _entity.IsSfxOn; }
    bool IsHapticOn() const { return _entity.IsHapticOn; }
    bool TriedPushPermission() const { return _entity.TriedPushPermission; }
    Translation::ISOCode Language() const { return _entity.Language; }

    void SetBgmOn(bool isOn) { Set(_entity.IsBgmOn, isOn); }
    void SetSfxOn(bool isOn) { Set(_entity.IsSfxOn, isOn); }
    void SetHapticOn(bool isOn) { Set(_entity.IsHapticOn, isOn); }
    void SetPushPermissionTried() { Set(_entity.TriedPushPermission, true); }

    /// Also switches every text on screen.
    void SetLanguage(Translation::ISOCode language);

private:
    // Takes a reference to a field of `_entity`, so the switches share one path; it marks the save
    // dirty even when the value stays the same.
    void Set(bool& flag, bool value);
};

} // namespace velmora
