#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/Enums.h"

namespace velmora {

class Animator;
class CostumeChanger;
class SortingGroup;

/// The drawn cat, as its unit sees it: poses, facing, face, and vibration when it is the player's.
class AnimalModel final : public Component {
public:
    /// The state of the first layer that `SetTriggerBurstTip` plays.
    static constexpr const char* BurstTipState = "BurstTip";

    /// Empty for a model that does not move.
    const Ref<Animator>& GetAnimator() const { return animator; }
    SortingGroup& GetSortingGroup() const { return *sortingGroup; }
    CostumeChanger& GetCostumeChanger() const { return *costumeChanger; }

    /// The cat is drawn facing left, so a flipped one faces right.
    void SetFlip(bool isFlip) { GetTransform().SetLocalScale(Vec3(isFlip ? -1 : 1, 1, 0)); }

    void SetIsRunning(bool isOn) { SetFlag("IsRunning", isOn); }
    void SetIsDead(bool isOn) { SetFlag("IsDead", isOn); }
    void SetIsCarrying(bool isOn) { SetFlag("IsCarrying", isOn); }
    void SetIsLyingDown(bool isOn) { SetFlag("IsLyingDown", isOn); }
    void SetIsWorking(bool isOn) { SetFlag("IsWorking", isOn); }
    void SetIsAngry(bool isOn) { SetFlag("IsAngry", isOn); }
    void SetIsSitting(bool isOn) { SetFlag("IsSitting", isOn); }
    void SetIsEating(bool isOn) { SetFlag("IsEating", isOn); }
    void SetIsWavingHand(bool isOn) { SetFlag("IsWavingHand", isOn); }
    void SetIsSwingArm(bool isOn) { SetFlag("IsSwingArm", isOn); }
    void SetIsSwingBody(bool isOn) { SetFlag("IsSwingBody", isOn); }
    void SetIsWiggling(bool isOn) { SetFlag("IsWiggling", isOn); }
    void SetTriggerWaveHand() { SetFlag("WaveHand", true); }
    void SetTriggerBurstTip() { SetFlag("BurstTip", true); }
    void SetTriggerSmile() { SetFlag("Smile", true); }

    void SetExpression(AnimalExpressionType expression);

    /// These do nothing on any model but the player's.
    void PlayHaptic(const std::string& id, float seconds) const;
    void PlayHapticOnce() const;
    void StopHaptic(const std::string& id) const;

private:
    void OnWake() override;
    void OnAnimationEvent(const std::string& expressionName);
    void SetFlag(std::string_view parameter, bool isOn);

    Ref<SortingGroup> sortingGroup;
    Ref<Animator> animator;
    Ref<CostumeChanger> costumeChanger;

    bool _isPlayerModel = false;

    BOOST_DESCRIBE_CLASS(AnimalModel, (Component), (), (), (sortingGroup, animator, costumeChanger))
};

} // namespace velmora
