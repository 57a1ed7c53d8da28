#pragma once

#include "platform/Answer.h"
#include "platform/desktop/overlays/Overlay.h"

#include <map>

namespace velmora {

class Image;
class Text;

/// An overlay that ends with yes or no. The game is paused beneath it, as it is under a screen of a phone's system.
class Dialog : public Overlay {
public:
    static Dialog& Show(std::string_view name, Answer<bool /*is accepted*/> answer);

    /// Fills one of the template's `texts`.
    Dialog& SetText(const std::string& name, const std::string& text);

    /// As the dialog ends, while its objects can still be read.
    Signal<> OnAccepted;

private:
    void OnWake() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnPressedBackKey() override;

    void End(bool isAccepted);

    /// Either may be absent.
    Ref<OverlayButton> acceptButton;
    Ref<OverlayButton> declineButton;
    /// A question that must be answered ignores the back key.
    bool isRequired = false;
    std::map<std::string, Ref<Text>> texts;

    /// With a bar, the dialog accepts by itself after so many seconds, and the bar shows how far that is.
    Ref<Image> timeBar;
    float seconds = 0;

    Answer<bool> _answer;
    float _secondsShown = 0;

    BOOST_DESCRIBE_CLASS(Dialog, (Overlay), (), (), (acceptButton, declineButton, isRequired, texts, timeBar, seconds))
};

} // namespace velmora
