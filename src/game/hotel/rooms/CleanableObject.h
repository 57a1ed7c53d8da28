#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace velmora {

class AnimalUnit;
class Animator;
class HUDWaitingIndicator;
class ICleanableRoom;
class InteractableZone;
struct SOTweenPreset;

/// A piece of furniture that gets dirty. The player, or a cleaner who came for it, cleans it by standing still in its
/// zone. Dirt is not saved.
class CleanableObject : public Component {
public:
    /// The seconds of cleaning at work speed 1.
    static constexpr float Duration = 1.8F;

    bool IsDirty() const { return _isDirty; }
    void SetDirty(bool isDirty);
    void ForceDirty() { SetDirty(true); }
    /// Clean at once, without the gauge's farewell.
    void Clear();

    /// The room decides which daily mission the player's cleaning counts for.
    void SetRoom(Ref<ICleanableRoom> room) { _room = std::move(room); }

    /// Where a cleaner stands.
    Transform& UnitPlaceHolder() const { return *unitPlaceHolder; }
    Transform& HudPlaceHolder() const { return *hudPlaceHolder; }
    InteractableZone& GetInteractableZone() const { return *interactableZone; }

    /// Makes it unseen until `PlaySpawnEffect`.
    void ReadySpawnEffect();
    void PlaySpawnEffect();

    /// Raised by every `SetDirty`, also when nothing changed.
    Signal<bool> OnDirtinessChanged;

protected:
    /// An override calls these.
    void OnEnable() override;
    void OnDisable() override;

    void SetAnimatorBool(std::string_view name, bool value) const;

private:
    void OnStayZone(AnimalUnit& unit);
    bool MayBeCleanedBy(const AnimalUnit& unit) const;
    void CancelCleaning(AnimalUnit& unit);
    void CancelAllCleaning();
    Routine CleanRoutine(Ref<AnimalUnit> unit);
    void FinishCleaning(const AnimalUnit& unit);

    void ShowGauge();
    static Routine HideGaugeRoutine(Ref<HUDWaitingIndicator> gauge);
    std::string HapticKey() const;

    /// What is drawn of it.
    Ref<Transform> model;
    /// May be left out. It gets "IsDirty".
    Ref<Animator> animator;
    Ref<InteractableZone> interactableZone;
    Ref<Transform> hudPlaceHolder;
    Ref<Transform> unitPlaceHolder;
    Asset<SOTweenPreset> spawnScaleTweenPreset;

    Ref<ICleanableRoom> _room;
    bool _isDirty = false;
    /// From 0 to 1; an interrupted cleaning goes on from here.
    float _progress = 0;
    /// In the order of their arrival. One of them cleans and the others wait.
    std::vector<Ref<AnimalUnit>> _cleaningUnits;
    Ref<AnimalUnit> _activeUnit;
    RoutineHandle _cleanRoutine;
    Ref<HUDWaitingIndicator> _gauge;

    BOOST_DESCRIBE_CLASS(CleanableObject, (Component), (), (),
                         (model, animator, interactableZone, hudPlaceHolder, unitPlaceHolder, spawnScaleTweenPreset))
};

} // namespace velmora
