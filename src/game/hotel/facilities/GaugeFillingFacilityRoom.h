#pragma once

#include "engine/scene/Asset.h"
#include "game/hotel/facilities/FacilityRoom.h"

namespace velmora {

class GaugeFillingFacility;
class Template;

/// The room of a stall. Guests move from its own line into the stall's as that has room.
class GaugeFillingFacilityRoom final : public FacilityRoom {
public:
    GaugeFillingFacility& GetFacility() const { return *facility; }

private:
    void OnStart() override;
    Ref<Facility> FindFreeFacility() const override;
    void OnChooseFacility(Facility& stall, GuestUnit& guest) override;

    Ref<GaugeFillingFacility> facility;
    /// What the stall sells.
    Asset<Template> stockItemPrefab;

    BOOST_DESCRIBE_CLASS(GaugeFillingFacilityRoom, (FacilityRoom), (), (), (facility, stockItemPrefab))
};

} // namespace velmora
