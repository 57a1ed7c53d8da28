#pragma once

#include "engine/physics/Collider.h"
#include "game/stage/StageDrivenBehavior.h"

namespace velmora {

class Bill;
class PlayerUnit;
class SpriteRenderer;

/// The pile of bills beside something that earns. Its total is saved. A player whose reach is anywhere on the stack's
/// own trigger, which covers the mat that the pile lies on, collects every bill that has landed, and so does one who
/// touches a bottom bill: the bills reach past the mat's corners, and a pile taken a column at a time there looks
/// stuck.
class BillStack final : public StageDrivenBehavior, public TriggerListener {
public:
    /// A charge arrives as this many bills.
    static constexpr int BillsPerCharge = 3;

    Tag IdTag() const override { return idTag; }
    /// Rebuilds the saved pile.
    void OnInit(Stage& stage) override;

    void CreateBillAndPush(Vec3 startPosition, std::int64_t totalAmount, int billCount = BillsPerCharge);
    /// When every slot is taken, the bill's amount is added to the smallest one.
    void Push(Bill& bill);

    std::int64_t TotalAmount() const;

private:
    struct Slot {
        /// Unseen; it gives the place and the draw order.
        Ref<SpriteRenderer> marker;
        Ref<Bill> bill;
    };

    void OnWake() override;
    void OnTriggerEnter(Collider& other) override { CollectAll(other); }
    /// Bills that land under a player who stands at the mat's edge, out of their own reach, are taken too.
    void OnTriggerStay(Collider& other) override { CollectAll(other); }

    Slot& ChooseSlot();
    static void Drop(Bill& bill, bool isMerged);
    void CollectAll(const Collider& other);
    void CollectAll(PlayerUnit& player);
    void CollectColumn(std::size_t bottom, PlayerUnit& player);
    void Pop(Slot& slot, PlayerUnit& player);
    void SaveTotal() const;

    SOTag idTag;
    /// From the bottom up. The children of each are its slots.
    std::vector<Ref<SceneObject>> layers;

    std::vector<Slot> _slots;
    std::size_t _countOfOneLayer = 0;
    /// Popped, and not yet credited to the player.
    std::int64_t _amountInFlight = 0;

    BOOST_DESCRIBE_CLASS(BillStack, (StageDrivenBehavior), (), (), (idTag, layers))
};

} // namespace velmora
