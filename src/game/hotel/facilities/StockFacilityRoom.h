#pragma once

#include "game/hotel/facilities/FacilityRoom.h"

namespace velmora {

class StockFacility;

/// A room of toilets or machines. It binds each to its saved stock, and charges a guest who is sent to one.
class StockFacilityRoom : public FacilityRoom {
public:
    void OnInit(Stage& stage) override;

    const std::vector<Ref<StockFacility>>& Facilities() const { return facilities; }

    bool IsAnyOutOfStock() const;
    void SetRestockAll();
    void SetOutOfStockAll();

protected:
    static bool IsFree(const StockFacility& facility);

private:
    void OnUnlockFinish() override;
    Routine UnlockRoutine() override;
    Ref<Facility> FindFreeFacility() const override;
    void OnChooseFacility(Facility& facility, GuestUnit& guest) override;

    /// The saved stocks go by the places in this list.
    std::vector<Ref<StockFacility>> facilities;

    BOOST_DESCRIBE_CLASS(StockFacilityRoom, (FacilityRoom), (), (), (facilities))
};

} // namespace velmora
