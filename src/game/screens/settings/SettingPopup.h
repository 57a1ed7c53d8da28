#pragma once

#include "game/foundation/Translation.h"
#include "game/widgets/PopupBase.h"

namespace velmora {

class CommonButton;
class Text;
class Toggle;

/// The player's switches, language and cloud sign-in, and the way to the mailbox, the terms and the support page.
class SettingPopup final : public PopupBase {
public:
    static constexpr PathAttribute::Of<SettingPopup> Path{PopupFolder};

private:
    void OnEnable() override;
    void OnStart() override;

    void SetUpSwitches();
    void ShowPushPermission();
    void OnClickPushButton();
    void OnClickLanguageButton();
    void OnChooseLanguage(Translation::ISOCode language);
    void ShowCloudStatus();
    void OnClickLoginButton();

    Ref<Toggle> sfxToggle;
    Ref<Toggle> bgmToggle;
    Ref<Toggle> hapticToggle;
    /// Only shows the permission, which is the system's to change: `pushButton` lies over it.
    Ref<Toggle> pushToggle;
    Ref<CommonButton> pushButton;
    Ref<Text> versionText;
    Ref<CommonButton> languageButton;
    Ref<Text> languageText;
    Ref<SceneObject> gameServicesConnectedGroup;
    Ref<CommonButton> gameServicesLoginButton;
    Ref<Text> idText;
    Ref<CommonButton> idCopyButton;
    Ref<CommonButton> supportButton;
    Ref<CommonButton> mailButton;
    Ref<CommonButton> termsAndPrivacyButton;

    BOOST_DESCRIBE_CLASS(SettingPopup, (PopupBase), (), (),
                         (sfxToggle, bgmToggle, hapticToggle, pushToggle, pushButton, versionText, languageButton,
                          languageText, gameServicesConnectedGroup, gameServicesLoginButton, idText, idCopyButton,
                          supportButton, mailButton, termsAndPrivacyButton))
};

} // namespace velmora
