#pragma once

#include "engine/text/TextLayout.h"
#include "game/widgets/PopupBase.h"

namespace velmora {

class TextHyperLink;
class TranslationText;

/// The general message box, set up by chained calls. Every text is a key; one that the table lacks is shown as it is.
/// The back key does not close it.
class MessagePopup : public PopupBase {
public:
    static constexpr PathAttribute::Of<MessagePopup> Path{PopupFolder};
    using Action = std::function<void()>;

    /// A titled box whose one button calls `onClick` and leaves the box open.
    static MessagePopup& ShowDefaultPreset(std::string title, std::string desc, Action onClick);

    MessagePopup& ShowTitle(bool show);
    MessagePopup& SetTitle(std::string title);
    MessagePopup& SetMessage(std::string message, Alignment alignment = Alignment::Center);
    /// With neither action, OK closes the box. Otherwise the actions close it themselves.
    MessagePopup& SetButtons(bool showCancelButton, Action onClickCancelButton = {}, Action onClickOkButton = {});
    MessagePopup& SetButtonTexts(std::string okButtonLangCode, std::string cancelButtonLangCode);
    MessagePopup& SetEnableHyperLink(bool isEnabled);
    void ResetValues();

    CommonButton& OkButton() const { return *okButton; }
    CommonButton& CancelButton() const { return *cancelButton; }

    bool ShowsOverLoading() const override { return true; }
    void OnPressedBackKey() override {}

protected:
    void OnEnable() override;

private:
    /// The title with what it is written on.
    Ref<SceneObject> titleRoot;
    /// Takes the title's place when there is none.
    Ref<SceneObject> untitledOrnament;
    Ref<TranslationText> titleText;
    Ref<TranslationText> messageText;
    Ref<CommonButton> cancelButton;
    Ref<CommonButton> okButton;
    Ref<TranslationText> cancelButtonText;
    Ref<TranslationText> okButtonText;
    Ref<TextHyperLink> hyperlink;

    BOOST_DESCRIBE_CLASS(MessagePopup, (PopupBase), (), (),
                         (titleRoot, untitledOrnament, titleText, messageText, cancelButton, okButton, cancelButtonText,
                          okButtonText, hyperlink))
};

/// The box that asks for agreement to the terms at the first launch.
class AgreementPopup final : public MessagePopup {
public:
    static constexpr PathAttribute::Of<AgreementPopup> Path{PopupFolder};

    BOOST_DESCRIBE_CLASS(AgreementPopup, (MessagePopup), (), (), ())
};

/// The box that asks whether the player would like to review the game.
class InAppReviewRequestPopup final : public MessagePopup {
public:
    static constexpr PathAttribute::Of<InAppReviewRequestPopup> Path{PopupFolder};

    BOOST_DESCRIBE_CLASS(InAppReviewRequestPopup, (MessagePopup), (), (), ())
};

} // namespace velmora
