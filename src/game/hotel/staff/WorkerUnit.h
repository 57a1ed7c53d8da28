#pragma once

#include "engine/core/Signal.h"
#include "game/hotel/staff/IWorkerUnit.h"
#include "game/hotel/units/AnimalAIUnit.h"

namespace velmora {

class Collider;
class CostumeChanger;
class UserUnitData;

/// A member of staff. It stays hidden until its unlock condition hires it, and each level-up condition adds a level.
class WorkerUnit : public AnimalAIUnit, public virtual IWorkerUnit {
public:
    Tag IdTag() const override { return idTag; }
    /// Also catches up with pads that were paid just before the game was left.
    void OnInit(Stage& stage) override;

    /// 0 until hired.
    int Level() const { return _level; }
    float WorkSpeed() const override { return _workSpeed; }
    const SOUnitCategoryTag& UnitCategory() const override { return unitCategory; }

    /// Takes the speeds, the costume and, for a worker with a carry slot, its capacity from the level.
    void UpdateStats() override;
    void UpdateCostume();

    /// Shows the worker and starts `WorkRoutine`, or hides it and stops all its routines.
    void SetActive(bool isActive);

    /// Raised once, just before the worker starts working: when it is hired, or as it starts in a later session. An
    /// owner that takes the worker over connects when the stage binds it (`OnInitComplete`), before anything starts.
    Signal<> OnUnlockAction;

protected:
    /// An override calls this.
    void OnStart() override;
    virtual void OnUnlock();
    virtual Routine LevelUpRoutine();
    virtual Routine WorkRoutine() { return {}; }

    /// Where the worker starts, and goes back to when idle.
    Ref<Transform> waitingPosition;

private:
    int EarnedLevel() const;
    void OnConditionChanged();
    std::string CostumeName() const;

    SOTag idTag;
    SOWorkerCostumeTypeTag workerCostumeType;
    SOUnitCategoryTag unitCategory;
    std::vector<Ref<UnlockConditionBehaviour>> levelUpConditionBehaviours;
    Ref<CostumeChanger> costumeChanger;
    /// May be left out.
    Ref<Collider> bodyColl;

    Ref<UserUnitData> _userUnitData;
    int _level = 0;
    float _workSpeed = 0;
    bool _isAtWork = false;

    BOOST_DESCRIBE_CLASS(WorkerUnit, (AnimalAIUnit), (), (waitingPosition),
                         (idTag, workerCostumeType, unitCategory, levelUpConditionBehaviours, costumeChanger, bodyColl))
};

} // namespace velmora
