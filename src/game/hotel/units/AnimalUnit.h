#pragma once

#include "engine/tween/Ease.h"
#include "game/stage/StageDrivenBehavior.h"

#include <optional>

namespace velmora {

class AnimalModel;
class Bill;
class CarrySlot;
class MovementController;

/// A cat in the hotel: the player, a guest or a member of staff.
class AnimalUnit : public StageDrivenBehavior {
public:
    /// A burst makes one bill for so much of its amount.
    static constexpr int MaxTipAmountPerBill = 20;

    virtual bool IsPlayer() const { return false; }
    AnimalModel& GetAnimalModel() const { return *animalModel; }
    /// Empty for a unit that carries nothing.
    Ref<CarrySlot> GetCarrySlot() const;

    bool IsRunning() const { return _isRunning; }
    void SetIsRunning(bool isRunning) { _isRunning = isRunning; }

    /// Steers the mover that way, or stops it for a zero direction.
    void LookAt(Vec2 direction);

    /// Throws loose bills that add up to the amount. They land at `position`, or else around the unit.
    void BurstTips(std::int64_t amount, std::optional<int> maxBillCount = {}, std::optional<Vec3> position = {});
    /// Throws one bill, and ends with the throwing animation.
    Routine BurstTipsRoutine(std::int64_t amount, std::optional<Vec3> position = {});

    /// The smile and the hearts of a cat that has been served well.
    void ShowHappiness();

protected:
    Ref<AnimalModel> animalModel;
    Ref<MovementController> movementController;

private:
    void ThrowBill(std::int64_t amount, std::optional<Vec3> position);
    void SpinThrownBill(Bill& bill) const;

    float billBurstMovDuration = 0.5F;
    Ease billBurstMoveEase = Ease::Linear;
    float billBurstRotDuration = 0.7F;
    Ease billBurstRotEase = Ease::OutCirc;
    Vec3 billBurstRotEnd{-26.895F, 48.955F, -27.712F};
    /// In whole turns.
    Vec2 billBurstRotStartXRange{0.2F, 0.35F};
    Vec2 billBurstRotStartYRange{-0.7F, 0.7F};
    Vec2 billBurstRotStartZRange{-0.7F, 0.7F};
    float billBurstJumpDuration = 0.5F;
    Ease billBurstJumpEase = Ease::Linear;

    bool _isRunning = false;

    BOOST_DESCRIBE_CLASS(AnimalUnit, (StageDrivenBehavior), (), (animalModel, movementController),
                         (billBurstMovDuration, billBurstMoveEase, billBurstRotDuration, billBurstRotEase,
                          billBurstRotEnd, billBurstRotStartXRange, billBurstRotStartYRange, billBurstRotStartZRange,
                          billBurstJumpDuration, billBurstJumpEase))
};

} // namespace velmora
