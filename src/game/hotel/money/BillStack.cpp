/*
 * Keeps a pile of bills on fixed slots and its worth in the stage record. OnWake gathers the
 * slots, and OnInit refills them from the saved total, so the slots must exist first. Push puts a
 * bill into an empty slot or merges it into the smallest one. A player touching a bottom bill sets
 * off CollectColumn, whose bills leave their slots at once but stay in the saved amount until
 * their flight ends.
 */
#include "game/hotel/money/BillStack.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/hotel/money/Bill.h"
#include "game/hotel/units/PlayerUnit.h"
#include "game/progression/UnlockConditionBehaviour.h"
#include "game/save/UserStageData.h"
#include "game/stage/Stage.h"

namespace velmora {

VELMORA_COMPONENT(BillStack);

namespace {

constexpr std::int64_t AmountPerRestoredBill = 10;
constexpr Vec3 DropHeight{0, 0.4F, 0};
constexpr float DropDuration = 0.4F;
constexpr float FadeInDuration = 0.3F;

} // namespace

void BillStack::OnWake() {
    for (const Ref<SceneObject>& layer : layers) {
        for (const SceneObject& place : layer->Children()) {
            const Ref<SpriteRenderer> marker = place.GetComponent<SpriteRenderer>();
            marker->SetAlpha(0);
            _slots.push_back({marker, {}});
        }
    }
    // Layers lie one after another in `_slots`, so a column is every slot this many steps apart.
    // This holds only while all layers have as many children as the first, in the same order.
    _countOfOneLayer = layers.empty() ? 0 : layers.front()->ChildCount();
}

void BillStack::OnInit(Stage& stage) {
    StageDrivenBehavior::OnInit(stage);
    const std::int64_t saved = stage.Record().GetBillStackAmountById(idTag.Name);
    if (saved <= 0) return;
    // Less than one bill's worth still lies there as one bill, or the next push would write it off.
    const std::int64_t bills = std::max<std::int64_t>(saved / AmountPerRestoredBill, 1);
    // A saved 57 gives 5 bills, 7 gives 1, and a huge total is spread over as many bills as there
    // are slots. `saved` has to be read beforehand, because each Push overwrites the record with
    // the sum so far.
    const std::int64_t count = std::min<std::int64_t>(bills, std::ssize(_slots));
    CreateBillAndPush(GetTransform().Position(), saved, static_cast<int>(count));
}

void BillStack::CreateBillAndPush(Vec3 startPosition, std::int64_t totalAmount, int billCount) {
    for (int i = 0; i < billCount; ++i)
        Push(Bill::CreateForStack(startPosition, Bill::ShareOf(totalAmount, billCount, i)));
}

void BillStack::Push(Bill& bill) {
    // Without slots, ChooseSlot would dereference the end of an empty vector.
    if (_slots.empty()) return;
    Slot& slot = ChooseSlot();
    const std::size_t index = &slot - _slots.data();
    const bool isMerged = static_cast<bool>(slot.bill);
    if (isMerged)
        bill.MergeInto(*slot.bill);
    else
        slot.bill = bill;
    SaveTotal();

    // Only the bottom layer reacts to the player; the bills above are reached through its index.
    if (!isMerged && index < _countOfOneLayer)
        bill.OnCollisionEnterPlayer = [this, index](Bill&, PlayerUnit& player) { CollectColumn(index, player); };
    bill.Object().SetParent(slot.marker->Object().Parent(), false);
    bill.GetTransform().SetLocalScale(1);
    bill.GetTransform().SetLocalPosition(slot.marker->GetTransform().LocalPosition());
    bill.GetSpriteRenderer().SetSortingOrder(slot.marker->SortingOrder());
    Drop(bill, isMerged);
}

// Among equals the first wins, so empty slots fill from the bottom up. With all slots full and
// amounts 30, 10, 10, the slot at index 1 is chosen.
BillStack::Slot& BillStack::ChooseSlot() {
    // An empty slot counts as smaller than any bill.
    return *std::ranges::min_element(
        _slots, {}, [](const Slot& slot) { return slot.bill ? slot.bill->GetBillData().Amount : INT64_MIN; });
}

void BillStack::Drop(Bill& bill, bool isMerged) {
    Transform& transform = bill.GetTransform();
    // Read before the tween starts, since From lifts the bill above its place.
    const Vec3 place = transform.LocalPosition();
    bill.SetEnableCollider(false);
    Tweens::Kill(transform);
    Tweens::Fade(bill.GetSpriteRenderer(), 1, FadeInDuration).From(0.0F).SetEase(Ease::OutQuart);
    Tweens::LocalMove(transform, place, DropDuration)
        .From(place + DropHeight)
        .SetEase(Ease::OutExpo)
        .OnComplete([&bill, isMerged] {
            // A merged bill's worth already lies in the slot's bill, so its object goes once it
            // has landed.
            if (isMerged)
                ResourceService::Destroy(bill);
            else
                bill.SetEnableCollider(static_cast<bool>(bill.OnCollisionEnterPlayer));
        });
}

void BillStack::CollectColumn(std::size_t bottom, PlayerUnit& player) {
    // With 6 slots to a layer and `bottom` 2, slots 8 and 14 are popped, then 2. The step can't be
    // zero, because the handler exists only for indices below it.
    for (std::size_t i = bottom + _countOfOneLayer; i < _slots.size(); i += _countOfOneLayer) Pop(_slots[i], player);
    Pop(_slots[bottom], player);
    SaveTotal();
}

void BillStack::Pop(Slot& slot, PlayerUnit& player) {
    // Emptied first, so that a new bill can take the slot while this one flies.
    const Ref<Bill> bill = std::exchange(slot.bill, {});
    if (!bill) return;

    // Saved as still lying here until it is credited, so that a game left meanwhile loses nothing.
    const std::int64_t amount = bill->GetBillData().Amount;
    _amountInFlight = AddUpToTheEnd(_amountInFlight, amount);
    bill->FlyTo(player.GetTransform(), [stack = Ref(*this), amount] {
        if (!stack) return;
        stack->_amountInFlight -= amount;
        stack->SaveTotal();
    });
}

std::int64_t BillStack::TotalAmount() const {
    std::int64_t total = 0;
    for (const Slot& slot : _slots)
        if (slot.bill) total = AddUpToTheEnd(total, slot.bill->GetBillData().Amount);
    return total;
}

void BillStack::SaveTotal() const {
    // With 40 lying and 30 flying, 70 is saved.
    _stage->Record().SetBillStackAmount(idTag.Name, AddUpToTheEnd(TotalAmount(), _amountInFlight));
}

} // namespace velmora
