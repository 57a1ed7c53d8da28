#pragma once

#include "game/foundation/Enums.h"
#include "playtest/player/Chore.h"

#include <optional>
#include <vector>

namespace velmora {

class CarrySlot;
class CleanableObject;
class PlayerUnit;
class Stage;
class StockItemRack;

/// Looks over the hotel as it is now and picks the chore that is worth most for the time that it takes.
class ChorePlanner {
public:
    explicit ChorePlanner(const Stage& stage);

    /// Only among the chores that pass the filter, when there is one.
    std::optional<Chore> Best(const std::function<bool(const Chore&)>& among = {}) const;

private:
    void AddMoney();
    void AddCollecting(std::int64_t lacking);
    void AddReception();
    void AddCleaning();
    void AddStalls();
    void AddRestocking();
    void AddServing();
    void AddRoomService();

    /// Adds the delivery, or else what has to come before it: the rack, or the bin when the stack is full.
    void AddDelivery(Chore delivery, StockItemType type, int amount);
    void AddDiscarding(float worth, float seconds);
    Ref<StockItemRack> NearestRack(StockItemType type) const;

    const Stage& _stage;
    PlayerUnit& _cat;
    Ref<CarrySlot> _stack;
    std::vector<Chore> _chores;
};

} // namespace velmora
