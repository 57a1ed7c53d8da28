#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "game/foundation/Enums.h"

#include <tsl/ordered_map.h>

namespace velmora {

class AnimalUnit;
class CarrySlot;
class StockItem;
class Template;

/// How many items of each type, in the order in which the types first came up.
using ItemCounts = tsl::ordered_map<StockItemType, int>;

/// What racks, bins, facilities and staff all do with stock items.
namespace ItemHandling {

inline constexpr float HandOverDuration = 0.4F;

/// Whether items are taken from the unit: the player, a waiter or a porter, but never a guest.
bool IsCarrier(const AnimalUnit& unit);

int Total(const ItemCounts& counts);
/// 0 for a type that has no entry.
int CountOf(const ItemCounts& counts, StockItemType type);
/// Lowers an entry, and removes it when nothing is left.
void Lower(ItemCounts& counts, StockItemType type, int amount);
/// From the bottom of the stack up.
ItemCounts Carried(const CarrySlot& slot);

/// The item that a template makes, as it is authored.
const StockItem& Prototype(const Asset<Template>& itemPrefab);

/// Makes an item and flies it onto the stack. The handle ends when it has landed.
RoutineHandle Give(const Asset<Template>& itemPrefab, const Transform& source, CarrySlot& slot);

/// Shrinks an item that has been taken off the stack into a bin or a machine, with a puff, and gives it back to the
/// pool. The flight runs on `receiver`, so it lands even when the carrier walks off.
void Swallow(Component& receiver, CarrySlot& slot, StockItem& item, Vec3 from, Transform& to,
             std::function<void()> onLanded);

/// The wobble of something into which an item has dropped.
void Bounce(Transform& model, float fromScale);

} // namespace ItemHandling
} // namespace velmora
