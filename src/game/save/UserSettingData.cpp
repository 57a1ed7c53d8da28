/*
 * Writes the player's settings into the saved entity and marks the save dirty in its setters; the
 * language also switches the locale.
 */
#include "game/save/UserSettingData.h"

namespace velmora {

UserSettingData::UserSettingData() {
    _entity.Language = Translation::GetISOCode3BySystemLanguage();
}

void UserSettingData::SetLanguage(Translation::ISOCode language) {
    _entity.Language = language;
    MarkDirty();
    Translation::SetLocale(language);
}

void UserSettingData::Set(bool& flag, bool value) {
    flag = value;
    MarkDirty();
}

} // namespace velmora
