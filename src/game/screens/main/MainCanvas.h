#pragma once

#include "game/foundation/Singleton.h"

namespace velmora {

class AdOfferButton;
class CommonButton;
class CurrencyDisplayGroup;
class IapOfferButton;
class Joystick;
struct EventRoomServiceRequested;

/// The screen over the hotel: the counters, the joystick, the buttons that open the popups or point the camera at
/// something (MainCanvas.cpp), and the timed offers (MainCanvasOffers.cpp).
class MainCanvas final : public SingletonComponent<MainCanvas> {
public:
    AdOfferButton& CashOffer() const { return *cashOffer; }
    AdOfferButton& MoveSpeedOffer() const { return *moveSpeedOffer; }

    /// Hiding also lets go of the joystick.
    void ShowElements(bool show);

    void ShowCashOffer(std::int64_t amount);
    void ShowMoveSpeedOffer();
    void ShowVipOffer(bool show);
    void ShowVipNavigationButton(bool show);

private:
    /// A button that a new player does not see yet.
    struct UnlockFeatureData {
        Ref<CommonButton> UnlockButton;
        /// Tells the tutorial; may be null.
        void (*SendMessageAfterUnlock)() = nullptr;
    };
    using FeatureGroup = std::vector<UnlockFeatureData>;

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void BindButtons();
    template <class Popup>
    void OpenOnClick(CommonButton& button);

    void InitButtonsState();
    template <class Event>
    void InitWithSubscribe(bool isUnlock, FeatureGroup group);
    Routine RevealRoutine(FeatureGroup group);

    void OnClickNavigationButton();
    void OnClickVipNavigationButton();
    void OnRoomServiceRequested(const EventRoomServiceRequested& request);
    void OnRoomServiceEnded();

    void OpenCashOffer(std::int64_t amount);
    void OpenMoveSpeedOffer();
    Routine UnlockRemoveAdsOfferRoutine();

    Ref<Joystick> joystick;
    Ref<CurrencyDisplayGroup> currencyDisplayGroup;
    Ref<CommonButton> dailyMissionButton;
    Ref<CommonButton> settingButton;
    Ref<CommonButton> shopButton;
    Ref<CommonButton> stageButton;
    Ref<CommonButton> abilityButton;
    Ref<CommonButton> costumeButton;
    Ref<CommonButton> navigationButton;
    Ref<CommonButton> roomServiceButton;
    Ref<CommonButton> vipNavigationButton;
    Ref<AdOfferButton> cashOffer;
    Ref<AdOfferButton> moveSpeedOffer;
    Ref<AdOfferButton> vipOffer;
    Ref<IapOfferButton> removeAdIapOffer;
    std::vector<Ref<SceneObject>> elementsToHide;

    BOOST_DESCRIBE_CLASS(MainCanvas, (SingletonComponent<MainCanvas>), (), (),
                         (joystick, currencyDisplayGroup, dailyMissionButton, settingButton, shopButton, stageButton,
                          abilityButton, costumeButton, navigationButton, roomServiceButton, vipNavigationButton,
                          cashOffer, moveSpeedOffer, vipOffer, removeAdIapOffer, elementsToHide))
};

} // namespace velmora
