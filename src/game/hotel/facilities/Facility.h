#pragma once

#include "game/hotel/facilities/IFacility.h"
#include "game/stage/StageDrivenBehavior.h"

namespace velmora {

/// One usable thing in a facility room: a toilet, a machine, a sunbed, a seat.
class Facility : public StageDrivenBehavior, public IFacility {
public:
    /// A guest is on the way to it or is using it.
    bool IsReserved() const { return _isReserved; }
    void SetReserved(bool isReserved) { _isReserved = isReserved; }

    /// Where the guest stands to use it.
    Transform& UnitPlaceHolder() const { return *unitPlaceHolder; }

protected:
    /// The little scene that the guest plays here.
    virtual Routine AnimateOnUseRoutine(Ref<GuestUnit> guest);

    void PlaySound(std::string_view name) const;

    /// What is drawn of it.
    Ref<Transform> model;
    Ref<Transform> unitPlaceHolder;

private:
    bool _isReserved = false;

    BOOST_DESCRIBE_CLASS(Facility, (StageDrivenBehavior), (), (model, unitPlaceHolder), ())
};

} // namespace velmora
