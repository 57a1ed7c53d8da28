#pragma once

#include "game/stage/StageDrivenBehavior.h"

namespace velmora {

class Bill;
class PlayerUnit;
class SpriteRenderer;

/// The pile of bills beside something that earns. Its total is saved. A player who touches a bottom bill that has
/// landed collects its column, the upper layers first.
class BillStack final : public StageDrivenBehavior {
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

    Slot& ChooseSlot();
    static void Drop(Bill& bill, bool isMerged);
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
