#pragma once

#include "engine/core/Signal.h"
#include "game/widgets/BackKeyManager.h"
#include "game/widgets/PopupFrame.h"

namespace velmora {

/// The folder of the popups' templates, each of which has the name of its class.
inline constexpr std::string_view PopupFolder = "Prefabs/Common/UI/Popup/";

/// The base of every dialog. `PopupManager` opens it; its close button, a tap beside it and the back key close it.
/// Popups are pooled, so each resets its contents in `OnEnable`, after calling the handler here.
class PopupBase : public Component, public IBackKeyListener {
public:
    void Open();
    /// Ignored while it opens or closes.
    void Close();
    /// For a popup whose business is done: it closes now, or else as soon as it has opened.
    void CloseWhenOpened();

    /// A popup that is held, as while it waits for an ad, cannot be closed.
    void SetHeld(bool isHeld) { _isHeld = isHeld; }
    /// Held or on its way out, so that its buttons must do nothing.
    bool IsBusy() const { return _isHeld || _isLeaving; }

    bool IsAnimating() const { return _isAnimating; }
    /// From the start of its close animation on, it no longer covers the popups under it.
    bool IsClosing() const { return _isClosing; }
    const PopupFrame& Frame() const { return *GetComponent<PopupFrame>(); }

    /// A popup that something lies over shows nothing but its dimmer until it is on top again: its body, and any other
    /// part marked `PopupTopPart`, are neither drawn nor take the pointer.
    void SetCovered(bool isCovered);

    /// Whether it must be seen even while the loading panel covers the screen.
    virtual bool ShowsOverLoading() const { return false; }

    void OnPressedBackKey() override { Close(); }

    /// Raised once, when the close animation has ended, and then cleared.
    Signal<> OnClose;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual Routine OpenAnimation();
    virtual Routine CloseAnimation();

    bool closeOnClickOutside = true;

private:
    Routine PlayOpenProcess();
    Routine PlayCloseProcess();
    void SetBodyTakesPointer(bool takesPointer) const;

    bool _isAnimating = false;
    bool _isHeld = false;
    bool _isLeaving = false;
    bool _isClosing = false;

    BOOST_DESCRIBE_CLASS(PopupBase, (Component), (), (closeOnClickOutside), ())
};

} // namespace velmora
