#include "playtest/player/WorkSign.h"

#include "game/hotel/money/Bill.h"
#include "game/hotel/money/UnlockFoothold.h"
#include "game/hotel/rooms/CleanableObject.h"
#include "game/hotel/units/CarrySlot.h"
#include "game/hotel/units/PlayerUnit.h"
#include "game/stage/Stage.h"
#include "game/widgets/HUDCanvas.h"
#include "game/widgets/HUDWaitingIndicator.h"
#include "playtest/player/Chore.h"

namespace velmora {
namespace {

/// A bill that has left its place by this much, in world units, is seen to fly: some ten pixels.
constexpr float FlightDistance = 0.08F;
/// A gauge this close to the furniture's badge place is its cleaning gauge.
constexpr float GaugeDistance = 0.3F;

std::function<bool()> PadSign(Ref<const UnlockFoothold> pad) {
    return [pad, before = pad->RemainingPrice()] { return !pad || pad->RemainingPrice() < before; };
}

/// The bill lay at the chore's spot. One that is caught goes back to the pool after its flight.
std::function<bool()> BillSign(Ref<const Bill> bill, Vec2 place) {
    return [bill, place] {
        return !bill || !bill->Object().IsActive() ||
               glm::distance(bill->GetTransform().Position2D(), place) > FlightDistance;
    };
}

std::function<bool()> StackSign() {
    const Ref<CarrySlot> stack = Stage::Instance()->TryGetStageDriven<PlayerUnit>()->GetCarrySlot();
    return [stack, before = stack->StockAmount()] { return !stack || stack->StockAmount() != before; };
}

bool IsGaugeFilling(const CleanableObject& furniture) {
    const Ref<HUDCanvas> hud = HUDCanvas::Instance();
    if (!hud) return false;
    const Vec2 badge = furniture.HudPlaceHolder().Position2D();
    return std::ranges::any_of(hud->Object().GetComponentsInChildren<HUDWaitingIndicator>(), [&](const auto& gauge) {
        return gauge->FillAmount() > 0 && glm::distance(gauge->GetTransform().Position2D(), badge) < GaugeDistance;
    });
}

std::function<bool()> CleaningSign(Ref<const CleanableObject> furniture) {
    return [furniture] { return !furniture || !furniture->IsDirty() || IsGaugeFilling(*furniture); };
}

} // namespace

std::function<bool()> WorkSign(const Chore& chore) {
    if (!chore.subject) return {};
    if (const auto pad = chore.subject.As<const UnlockFoothold>()) return PadSign(pad);
    if (const auto bill = chore.subject.As<const Bill>()) return BillSign(bill, chore.spot);
    if (chore.ground == Chore::Ground::StockPad) return StackSign();
    if (const auto furniture = chore.subject.As<const CleanableObject>()) return CleaningSign(furniture);
    return {};
}

} // namespace velmora
