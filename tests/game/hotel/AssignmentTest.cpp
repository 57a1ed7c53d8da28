/*
 * Checks how waiters and porters share out work and how a porter plans a load. The functions work
 * on plain counts and loads, so no scene is needed. Each table row carries the rule it proves as
 * text, which is printed when the row fails.
 */
#include "game/hotel/staff/PorterAssignment.h"
#include "game/hotel/staff/WaiterAssignment.h"
#include "support/Test.h"

namespace velmora {
namespace {

using enum StockItemType;
using AssignmentTest = Test;

TEST_F(AssignmentTest, WaitersShareOrdersOut) {
    struct Case {
        const char* what;
        std::vector<ItemCounts> orders;
        int targetEntries;
        /// One for each idle waiter, all of capacity 2.
        std::vector<ItemCounts> carried;
        std::vector<ItemCounts> targets;
    };
    const ItemCounts none;
    const ItemCounts oneRice{{Rice, 1}};
    const ItemCounts twoRice{{Rice, 2}};
    const ItemCounts oneSoup{{Soup, 1}};
    const ItemCounts oneOfEach{{Rice, 1}, {Soup, 1}};
    // In the first row one rice goes to each waiter; the soup then meets a tie and goes to the
    // first. In the fifth row the rice lies beneath or beside soup nobody ordered, so the waiter
    // with empty hands gets it.
    const Case cases[]{
        {"in turns, the first on a tie", {twoRice, oneSoup}, 0, {none, none}, {oneOfEach, oneRice}},
        {"a demand of 0 yields one item", {ItemCounts{{Rice, 2}, {Soup, 1}}}, 2, {none}, {oneOfEach}},
        {"what is carried comes first", {ItemCounts{{Soup, 1}, {Rice, 1}}}, 0, {twoRice}, {oneOfEach}},
        {"it goes to whoever carries it", {oneRice}, 0, {none, oneRice}, {none, oneRice}},
        {"but not from under something else", {oneRice}, 0, {none, {{Soup, 1}, {Rice, 1}}}, {oneRice, none}},
        {"a stack is gone over again", {twoRice}, 0, {none, oneRice}, {none, twoRice}},
        {"never more than fits", {twoRice, twoRice, oneSoup}, 0, {none}, {twoRice}},
        {"nothing ordered", {none}, 0, {oneRice}, {none}},
    };
    for (const Case& test : cases) {
        std::vector<WaiterLoad> waiters;
        // The last field, the targets, starts empty and is filled in place by AssignOrders.
        for (const ItemCounts& carried : test.carried) waiters.push_back({2, carried, {}});
        AssignOrders(test.orders, test.targetEntries, waiters);
        for (std::size_t i = 0; i < waiters.size(); ++i) EXPECT_EQ(waiters[i].targets, test.targets[i]) << test.what;
    }
}

TEST_F(AssignmentTest, PortersShareFacilitiesOut) {
    struct Case {
        const char* what;
        std::vector<StockNeed> needs;
        std::vector<PorterLoad> porters;
        std::vector<std::size_t> chosen;
    };
    const StockNeed soap{Soap, 1};
    const PorterLoad idle{3, 0, {}};
    // A load holds the places, the targets already taken and the items carried. The result names a
    // porter by index for each need in order and ends where no one has room: with 2 places and 1
    // target taken, only the first of two needs is served.
    const Case cases[]{
        {"in turns, the first hired first", {soap, soap, soap, soap}, {idle, idle}, {0, 1, 0, 1}},
        {"fewest targets", {soap}, {{3, 1, {{Soap, 3}}}, idle}, {1}},
        {"then who carries the most", {soap}, {{3, 1, {{Soap, 1}, {Towel, 2}}}, {3, 1, {{Soap, 2}}}}, {1}},
        {"no more targets than places", {soap, soap}, {{2, 1, {}}}, {0}},
        {"no more bundles than places", {{Towel, 2}, soap}, {{2, 0, {}}}, {0}},
        {"nobody hired", {soap}, {}, {}},
    };
    for (const Case& test : cases) EXPECT_EQ(AssignNeeds(test.needs, test.porters), test.chosen) << test.what;
}

TEST_F(AssignmentTest, APorterPlansOneStackAndMakesRoomForIt) {
    const std::vector<StockNeed> needs{{Towel, 1}, {Shampoo, 1}, {Soap, 2}, {Beverage, 1}};
    // Takes one bundle per need in turn until the 3 places are full, so the second soap and the
    // beverage are left out.
    const ItemCounts plan = PlanRefill(needs, 3);
    EXPECT_EQ(plan, (ItemCounts{{Towel, 1}, {Shampoo, 1}, {Soap, 1}}));

    // The bin takes from the top, so the towel goes before the spare soap does.
    EXPECT_TRUE(LacksRoomFor(plan, {{Soap, 2}, {Towel, 1}}, 3));
    // One soap is in the plan and one is spare, leaving a single free place for both towel and
    // shampoo.
    EXPECT_TRUE(LacksRoomFor(plan, {{Soap, 2}}, 3));
    // The soap carried is part of the plan, and the two free places take the rest.
    EXPECT_FALSE(LacksRoomFor(plan, {{Soap, 1}}, 3));
}

} // namespace
} // namespace velmora
