/*
 * Counts stock items by type and animates their way onto and off a carry stack. Give creates an
 * item and flies it to a slot, while Swallow flies one away from it and destroys it on landing.
 */
#include "game/hotel/facilities/ItemHandling.h"

#include "engine/tween/Tweens.h"
#include "game/effects/ParticleManager.h"
#include "game/foundation/ResourceService.h"
#include "game/hotel/staff/IWorkerUnit.h"
#include "game/hotel/units/AnimalUnit.h"
#include "game/hotel/units/CarrySlot.h"
#include "game/hotel/units/StockItem.h"

namespace velmora::ItemHandling {
namespace {

constexpr float SwallowDuration = 0.37F;
constexpr float BounceDuration = 0.8F;

} // namespace

bool IsCarrier(const AnimalUnit& unit) {
    // Guests have a carry slot too, so it is the cast that leaves them out.
    return unit.GetCarrySlot() && dynamic_cast<const IWorkerUnit*>(&unit);
}

int Total(const ItemCounts& counts) {
    int total = 0;
    for (const auto& [type, count] : counts) total += count;
    return total;
}

int CountOf(const ItemCounts& counts, StockItemType type) {
    return counts.contains(type) ? counts.at(type) : 0;
}

void Lower(ItemCounts& counts, StockItemType type, int amount) {
    // A missing type is first created at 0, then falls to 0 or below and is erased again. Lowering
    // 3 by 2 leaves 1, and lowering 2 by 5 removes the entry.
    if ((counts[type] -= amount) <= 0) counts.erase(type);
}

ItemCounts Carried(const CarrySlot& slot) {
    ItemCounts counts;
    for (const auto& item : slot.Items()) ++counts[item->GetStockItemType()];
    return counts;
}

const StockItem& Prototype(const Asset<Template>& itemPrefab) {
    return *itemPrefab->Prototype().GetComponent<StockItem>();
}

RoutineHandle Give(const Asset<Template>& itemPrefab, const Transform& source, CarrySlot& slot) {
    const Ref<StockItem> item = ResourceService::Instantiate<StockItem>(itemPrefab, source.Position());
    return slot.ReceiveItem(*item, source.Position(), HandOverDuration);
}

void Swallow(Component& receiver, CarrySlot& slot, StockItem& item, Vec3 from, Transform& to,
             std::function<void()> onLanded) {
    item.Object().SetParent(&receiver.Object());
    Tweens::Kill(item.GetTransform());
    // Lasts as long as the flight below, so the item has shrunk to nothing when it lands.
    Tweens::Scale(item.GetTransform(), 0.0F, SwallowDuration).SetEase(Ease::InBack);

    // Runs after Swallow has returned, so it holds its own references and callback.
    auto land = [item = Ref(item), to = Ref(to), onLanded = std::move(onLanded)] {
        ResourceService::Destroy(item);
        ParticleManager::Instance()->ShowParticle("SmallPoof", to->Position());
        onLanded();
    };
    receiver.StartRoutine(slot.ItemMoveRoutine(from, to, item, std::move(land), SwallowDuration));
}

void Bounce(Transform& model, float fromScale) {
    // A drop during an earlier wobble starts a fresh one from fromScale instead of competing with
    // it.
    Tweens::Kill(model);
    Tweens::Scale(model, 1.0F, BounceDuration).From(Vec3(fromScale)).SetEase(Ease::OutElastic);
}

} // namespace velmora::ItemHandling
