/*
 * Shows the player's settings and applies each change at once. OnStart fills the texts and wires
 * the buttons, while the cloud status is checked again on every enabling. A switch writes the
 * saved choice and then the live audio or haptic state, so the two agree. Answers to the
 * permission and login requests come back through callbacks, which hold a Ref and test it because
 * the popup may be gone by then.
 */
#include "game/screens/settings/SettingPopup.h"

#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "game/effects/AudioManager.h"
#include "game/effects/Haptic.h"
#include "game/foundation/GameEnvironment.h"
#include "game/save/UserData.h"
#include "game/screens/mail/MailBoxPopup.h"
#include "game/screens/settings/LanguagePopup.h"
#include "game/screens/settings/SupportPage.h"
#include "game/screens/settings/TermsAndPrivacyPopup.h"
#include "game/services/CloudManager.h"
#include "game/services/PushManager.h"
#include "game/widgets/CommonButton.h"
#include "game/widgets/MessagePopup.h"
#include "game/widgets/PopupManager.h"
#include "game/widgets/ToastMessage.h"
#include "game/widgets/Toggle.h"
#include "platform/Platform.h"

namespace velmora {

VELMORA_COMPONENT(SettingPopup);

namespace {

UserSettingData& Choices() {
    return UserData::GetFromMain<UserSettingData>();
}

// One switch governs both effect channels. The saved value means on and the mute means off, hence
// the negation.
void SwitchEffects(bool isOn) {
    Choices().SetSfxOn(isOn);
    AudioManager::SetMute(AudioType::SfxDefault, !isOn);
    AudioManager::SetMute(AudioType::SfxUI, !isOn);
}

void SwitchMusic(bool isOn) {
    Choices().SetBgmOn(isOn);
    AudioManager::SetMute(AudioType::Bgm, !isOn);
}

void SwitchVibration(bool isOn) {
    Choices().SetHapticOn(isOn);
    Haptic::SetIsOn(isOn);
    // Played after Haptic is switched on, so that the player can feel what was just chosen.
    if (isOn) Haptic::PlayOnce();
}

} // namespace

void SettingPopup::OnEnable() {
    PopupBase::OnEnable();
    ShowCloudStatus();
}

void SettingPopup::OnStart() {
    const auto& profile = UserData::GetFromMain<UserProfileData>();
    const std::string version = profile.AppVersion() + "(" + GameEnvironment::GetBuildNumber() + ")";
    // Copied, so that the click actions below hold their own text and need neither the profile nor
    // the popup.
    const std::string pid = profile.Pid();
    versionText->SetText(" Version: " + version);
    idText->SetText(" ID: " + pid);
    languageText->SetText(Translation::GetLocalLanguageTextByISOCode(Choices().Language()));
    SetUpSwitches();

    idCopyButton->SetOnClickAction([pid] {
        CurrentDevice().CopyToClipboard(pid);
        ToastMessage::Spawn("CopiedToClipboard");
    });
    supportButton->SetOnClickAction([version, pid] { SupportPage::Open(version, pid); });
    mailButton->SetOnClickAction([] { PopupManager::Open<MailBoxPopup>(); });
    termsAndPrivacyButton->SetOnClickAction([] { PopupManager::Open<TermsAndPrivacyPopup>(); });
    languageButton->OnClickButton.Connect(*this, &SettingPopup::OnClickLanguageButton);
    gameServicesLoginButton->OnClickButton.Connect(*this, &SettingPopup::OnClickLoginButton);
}

void SettingPopup::SetUpSwitches() {
    const auto setUp = [this](Toggle& toggle, bool isOn, void (*onChange)(bool)) {
        // The saved value is set before the handler is connected. The other way round, showing an
        // enabled vibration switch could set off a pulse.
        toggle.SetToggle(isOn, 0, false);
        toggle.OnChangeValue.Connect(*this, onChange);
    };
    setUp(*sfxToggle, Choices().IsSfxOn(), SwitchEffects);
    setUp(*bgmToggle, Choices().IsBgmOn(), SwitchMusic);
    setUp(*hapticToggle, Choices().IsHapticOn(), SwitchVibration);

    ShowPushPermission();
    // The toggle only displays the permission; the button receives the press, since the outcome is
    // not the game's to decide.
    pushButton->OnClickButton.Connect(*this, &SettingPopup::OnClickPushButton);
    // The permission may be changed in the system's settings while the game is paused.
    World::Current().OnPause.Connect(*this, &SettingPopup::ShowPushPermission);
}

void SettingPopup::ShowPushPermission() {
    pushToggle->SetToggle(PushManager::Instance()->HasPushPermission(), 0, false);
}

void SettingPopup::OnClickPushButton() {
    const auto push = PushManager::Instance();
    // Once permission is granted, the press opens the push settings instead of asking again.
    if (push->HasPushPermission()) return push->RedirectToPushSettings();

    push->RequestPermission([self = Ref(*this)](bool isGranted) {
        if (self) self->ShowPushPermission();
        // Runs even when the popup is gone, as it concerns the manager alone.
        if (isGranted) PushManager::Instance()->ResendNotifications();
    });
}

void SettingPopup::OnClickLanguageButton() {
    // LanguagePopup only reports the choice, so it is saved here.
    PopupManager::Open<LanguagePopup>().OnClickLanguageButton.Connect(*this, &SettingPopup::OnChooseLanguage);
}

void SettingPopup::OnChooseLanguage(Translation::ISOCode language) {
    Choices().SetLanguage(language);
    languageText->SetText(Translation::GetLocalLanguageTextByISOCode(language));
}

void SettingPopup::ShowCloudStatus() {
    const bool isLoggedIn = CloudManager::Instance()->IsLoggedIn();
    // Exactly one of the two is switched on: the connected group or the login button.
    gameServicesConnectedGroup->SetActive(isLoggedIn);
    gameServicesLoginButton->Object().SetActive(!isLoggedIn);
}

void SettingPopup::OnClickLoginButton() {
    // Stays disabled until the answer arrives, so a second login cannot be started meanwhile.
    // Success and failure both enable it again.
    gameServicesLoginButton->SetEnabled(false);
    CloudManager::Instance()->LogIn([self = Ref(*this)](bool isLoggedIn) {
        if (!self) return;
        self->gameServicesLoginButton->SetEnabled(true);
        self->ShowCloudStatus();
        // A failed login ends here, without the message or the conflict check.
        if (!isLoggedIn) return;
        PopupManager::Open<MessagePopup>().SetMessage("Connected");
        CloudManager::Instance()->CheckConflict(true);
    });
}

} // namespace velmora
