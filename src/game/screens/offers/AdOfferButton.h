#pragma once

#include "engine/scene/Asset.h"
#include "game/foundation/Timer.h"
#include "game/screens/offers/OfferButton.h"

namespace velmora {

class Image;
class Text;
struct Sprite;

/// An offer that goes when its gauge has drained. The gauge also stands still while the main screen is hidden, and
/// while a finger is on the button, so that a tap begun on a shown offer is never lost to its time running out.
class AdOfferButton final : public OfferButton {
public:
    /// Shows the button with a full gauge.
    void Init(std::string_view text, float durationSec, Asset<Sprite> icon, std::function<void()> onClick);
    void Hide() { Object().SetActive(false); }
    bool IsShowing() const { return Object().IsActiveSelf(); }

    void TimerPause() { _isPaused = true; }
    void TimerResume() { _isPaused = false; }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnClickOfferButton() override;

    Ref<Image> timeGaugeFill;
    Ref<Image> cashIcon;
    Ref<Text> amountText;

    std::function<void()> _onClick;
    Timer _timer;
    bool _isPaused = false;
    bool _isLeaving = false;
    bool _isHeld = false;

    BOOST_DESCRIBE_CLASS(AdOfferButton, (OfferButton), (), (), (timeGaugeFill, cashIcon, amountText))
};

} // namespace velmora
