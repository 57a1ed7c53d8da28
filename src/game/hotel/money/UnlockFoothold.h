#pragma once

#include "game/hotel/facilities/Foothold.h"

namespace velmora {

class CanvasGroup;
class Image;
class Text;
class TranslationText;
class UserUnlockFootholdData;

/// The pad on which something is bought. It takes cash from the player who stands still on it, and unlocks its record
/// when the whole price has landed.
class UnlockFoothold final : public Foothold {
public:
    Tag IdTag() const override { return idTag; }
    void OnInit(Stage& stage) override;

    std::int64_t Price() const;
    std::int64_t RemainingPrice() const;
    /// Shown, open for payment, and not finished.
    bool IsUnlockable() const { return IsUnlocked() && _isPayUnlock && !_isFootholdUnlock; }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnExitInteractableZone(AnimalUnit& unit) override;

    void ShowLabel();
    void ShowProgress();
    void SetUpPayCondition();
    void ActivatePay(bool isActive);

    void OnConditionChanged();
    Routine AppearRoutine();

    void OnEnterInteractableZone(AnimalUnit& unit);
    Routine PayRoutine(Ref<AnimalUnit> player);
    void PayInstalment(const AnimalUnit& player, float shareOfPrice);
    Routine PutRoutine(Vec3 from, std::int64_t amount);
    void OnBillLanded(std::int64_t amount);
    void UnlockIfAllLanded();

    void OnRecordUnlocked();
    Routine UnlockRoutine();
    void OnUnlockFinish();
    void LogUnlock() const;

    Ref<SceneObject> root;
    Ref<CanvasGroup> canvasGroup;
    SOTag idTag;
    Ref<Image> iconImage;
    Ref<TranslationText> nameText;
    Ref<Text> priceText;
    Ref<Image> priceIcon;
    Ref<Image> fillImage;
    Ref<SceneObject> payGroup;
    /// Shown in place of `payGroup` until the pay condition is met.
    Ref<SceneObject> payConditionGroup;
    Ref<TranslationText> payConditionText;
    /// May be left out.
    Ref<UnlockConditionBehaviour> payUnlockConditionBehaviour;

    Ref<UserUnlockFootholdData> _record;
    /// Until the next instalment. It keeps its value between visits.
    float _payDelay = 0;
    RoutineHandle _payRoutine;
    bool _isUnlocking = false;
    bool _isFootholdUnlock = false;
    /// From the pad's appearing until the physics has reported a player who already stood there.
    bool _isOnInitTime = false;
    bool _isPayUnlock = false;

    BOOST_DESCRIBE_CLASS(UnlockFoothold, (Foothold), (), (),
                         (root, canvasGroup, idTag, iconImage, nameText, priceText, priceIcon, fillImage, payGroup,
                          payConditionGroup, payConditionText, payUnlockConditionBehaviour))
};

} // namespace velmora
