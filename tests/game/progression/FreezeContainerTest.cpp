/*
 * Freezes a list of reward results, melts it in parts and as a whole, and records each change of a
 * held amount as key, old and new value.
 */
#include "game/progression/FreezeContainer.h"

#include "game/save/SaveTest.h"

namespace velmora {
namespace {

using FreezeContainerTest = SaveTest;

TEST_F(FreezeContainerTest, ResultsAreHeldBackByKeyAndMeltNoFurtherThanZero) {
    Watch("held", FreezeContainer::OnChangeAmount());
    const auto results = RewardResultExtension::Freeze({{ItemType::Currency, "Cash", 100, "Stage_002"},
                                                        {ItemType::Currency, "Gem", 0, ""},
                                                        {ItemType::Exp, "", 20, "Stage_002"}});
    // Nothing is held for Stage_001, so this raises no event. Stage_002 drops from 100 to 70, and
    // melting the full 100 afterwards stops at 0.
    RewardResultExtension::Melt(results, ItemType::Currency, "Cash", 30, "Stage_001");
    RewardResultExtension::Melt(results, ItemType::Currency, "Cash", 30, "Stage_002");
    RewardResultExtension::Melt(results);

    EXPECT_THAT(events, testing::ElementsAre("held [Currency]CashStage_002 0 100", "held [Exp] 0 20",
                                             "held [Currency]CashStage_002 100 70", "held [Currency]CashStage_002 70 0",
                                             "held [Exp] 20 0"));
}

} // namespace
} // namespace velmora
