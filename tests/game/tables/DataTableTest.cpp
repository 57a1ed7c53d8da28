/*
 * Tests the game's typed tables and the lookups built on them. The first two tests read the tables
 * of the build and so guard the data itself. The others call Install with a few rows and then
 * query through the same Instance as the game does, which makes each expected value traceable to a
 * row in the test. Faults are expected as TableError, apart from an index out of range.
 */
#include "game/tables/AllTables.h"
#include "support/Test.h"

#include <regex>

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using DataTableTest = Test;

// Takes pointers to rows and keeps their order, so results can be compared as short lists of ids.
std::vector<std::string> IdsOf(const auto& rows) {
    std::vector<std::string> ids;
    for (const auto* row : rows) ids.push_back(row->Id);
    return ids;
}

TEST_F(DataTableTest, EveryTableLoadsFromTheBuild) {
    // The type_identity passes a table's type without creating a table. The first call of Instance
    // does the loading, so a broken file shows up here under its name.
    ForEachTable(
        []<class Table>(std::type_identity<Table>) { EXPECT_NO_THROW(Table::Instance()) << Table::FileName(); });
    EXPECT_EQ(CurrencyTable::Instance().GetDataByCurrencyType(CurrencyType::FishToken).Id, "FishToken");
    // A fixed count: adding or removing a stock item means changing it here too.
    EXPECT_EQ(StockItemTable::Instance().Count(), 38);
}

TEST_F(DataTableTest, EveryTextHasEveryLanguageWithTheSamePlaceholders) {
    // Stops before the closing brace, so "{0}" and "{0:N0}" both give "{0" and a language may
    // choose its own format.
    const std::regex placeholder(R"(\{\d+)");
    const auto placeholdersOf = [&](const std::string& text) {
        // A set, because a translation may repeat or reorder its placeholders but must neither
        // lose nor add one.
        return std::set<std::string>(std::sregex_token_iterator(text.begin(), text.end(), placeholder),
                                     std::sregex_token_iterator());
    };
    for (const auto& row : LanguagesTable::Instance())
        for (const auto& text : {row.Default, row.KOR, row.JPN, row.TWN, row.ESP, row.FRA, row.DEU}) {
            // Default is in the list as well, so an empty source text fails too.
            EXPECT_NE(text, "") << row.Key;
            EXPECT_EQ(placeholdersOf(text), placeholdersOf(row.Default)) << row.Key << ": " << text;
        }
}

TEST_F(DataTableTest, KeyFaultsNameTheTableAndTheKey) {
    BuffTable::Install({{.Id = "Speed"}});
    // Keys are case sensitive: the row is "Speed", so "speed" is unknown.
    EXPECT_THAT([] { BuffTable::Instance().GetDataById("speed"); },
                ThrowsMessage<TableError>(HasSubstr("Table Buff: no row has the key \"speed\"")));
    EXPECT_THROW(BuffTable::Instance()[1], std::out_of_range);
    EXPECT_THAT(
        [] {
            // The twin keys are refused by Install itself, not at some later lookup.
            CurrencyTable::Install({{CurrencyType::Gem}, {CurrencyType::Gem}});
        },
        ThrowsMessage<TableError>(HasSubstr("Table Currency: two rows have the key \"Gem\"")));
}

TEST_F(DataTableTest, DrawsReachEveryRow) {
    BuffTable::Install({{"a"}, {"b"}, {"c"}, {"d"}, {"e"}});
    const auto& table = BuffTable::Instance();
    std::set<std::string> drawn;
    // With even draws, the chance that 200 of them miss a given one of five rows is 0.8 to the
    // power of 200, so this does not fail by bad luck.
    for (int i = 0; i < 200; ++i) drawn.insert(table.GetRandom().Id);
    EXPECT_EQ(drawn.size(), 5U);

    // Asking for 9 of 5 rows gives each row once. The second argument is the seed: the same one
    // repeats the order, another changes it.
    EXPECT_THAT(IdsOf(table.GetShuffledData(9, 1)), testing::UnorderedElementsAreArray(drawn));
    EXPECT_EQ(table.GetShuffledData(3, 1), table.GetShuffledData(3, 1));
    EXPECT_NE(table.GetShuffledData(5, 1), table.GetShuffledData(5, 2));
    EXPECT_TRUE(table.GetShuffledData(-1).empty());
}

TEST_F(DataTableTest, LevelsFollowTheCurveOfThePrestige) {
    // The rows are out of order on purpose, with level 3 first. Each last number is the experience
    // at which its level ends, counted from the start of the stage and not from the level before.
    StageLevelTable::Install({{1, "S", 3, 0, 400},
                              {2, "S", 1, 0, 100},
                              {3, "S", 2, 0, 250},
                              {4, "S", 4, 1, 600},
                              {5, "S", 5, 1, 900},
                              {6, "Short", 1, 0, 10}});
    const auto& table = StageLevelTable::Instance();
    // A level ends when its cap is reached: 99 is still level 1, 100 is level 2 with the cap 250.
    // At 400 prestige 0 is used up, so the answer comes from the next curve, level 4. At 900 no
    // level follows, so it stays 5 while the cap reads 600, the first of that curve.
    const struct {
        int prestige, exp, level, cap;
    } cases[] = {{0, 0, 1, 100},   {0, 99, 1, 100}, {0, 100, 2, 250}, {0, 399, 3, 400},
                 {0, 400, 4, 600}, {1, 0, 4, 600},  {1, 899, 5, 900}, {1, 900, 5, 600}};
    for (const auto& [prestige, exp, level, cap] : cases) {
        EXPECT_EQ(table.GetLevelByExp("S", prestige, exp), level) << exp;
        EXPECT_EQ(table.GetMaxExpByCurrentExp("S", prestige, exp), cap) << exp;
    }
    // Without a prestige the curve of prestige 0 answers: 100 lies in level 2, which ends at 250.
    EXPECT_EQ(table.GetMaxExpByCurrentExp("S", 100), 250);
    EXPECT_EQ(table.GetMaxLevelDataAtCurrentPrestige("S", 0).Level, 3);
    EXPECT_THROW(table.GetMaxLevel("Unknown"), TableError);
    // The single level of "Short" ends at 10 and no curve follows, so there is no cap to return.
    EXPECT_THROW(table.GetMaxExpByCurrentExp("Short", 10), TableError);
}

TEST_F(DataTableTest, PadsBuildTheirConditionsAndLinkWhatTheyOpen) {
    FootholdTable::Install({
        {.Id = "1", .StageId = "S", .FootholdId = "Pad_1", .FootholdType = FootholdType::Area, .LinkedId = "Bath"},
        {.Id = "2",
         .StageId = "S",
         .FootholdId = "Pad_2",
         .LinkedId = "Bed",
         .ConditionType2 = ConditionType::Tutorial,
         .UnlockValue2 = "Shop"},
        {.Id = "3", .StageId = "S", .FootholdId = "Pad_3", .LinkedId = "Bed"},
    });
    RoomTable::Install({{"Bath", "S", "Bath_0"}, {"Bed", "S", "Bed_0"}});

    const auto& rooms = RoomTable::Instance();
    // Compares addresses, so the result must be the table's own row and not a copy.
    EXPECT_EQ(rooms.GetUnlockableDataByFootholdId("S", "Pad_2"), &rooms[1]);
    // Pad_1 opens an area and not a room, Pad_3 links a bed that Pad_2 already has, "2" is a row
    // id and not a pad, and the empty name must match nothing.
    for (const char* pad : {"Pad_1", "Pad_3", "2", ""})
        EXPECT_EQ(rooms.GetUnlockableDataByFootholdId("S", pad), nullptr) << pad;

    EXPECT_TRUE(FootholdTable::Instance()[0].UnlockConditions.empty());
    // Only the second condition of the row is filled in. The list closes the gap and holds one
    // entry, which takes its stage from the row.
    const auto& conditions = FootholdTable::Instance()[1].UnlockConditions;
    ASSERT_EQ(conditions.size(), 1U);
    EXPECT_EQ(std::tie(conditions[0]->ConditionType, conditions[0]->Value, conditions[0]->StageId),
              std::tuple(ConditionType::Tutorial, "Shop", "S"));
}

TEST_F(DataTableTest, ABundleGivesItsRewardsInItsOwnOrder) {
    RewardTable::Install({{"gems", ItemType::Currency, "Gem", 5}, {"exp", ItemType::Exp, "", 7}});
    // The bundle names exp before gems, the reverse of the reward table, so the result shows whose
    // order counts. "Broken" can be installed and fails only when its rewards are asked for.
    RewardBundleTable::Install({{"1", "Pack", "", "exp"}, {"2", "Broken", "", "nothing"}, {"3", "Pack", "", "gems"}});
    EXPECT_THAT(RewardBundleTable::Instance().GetRewardsByGroup("Pack"),
                ElementsAre(Reward(ItemType::Exp, 7), Reward(ItemType::Currency, "Gem", 5)));
    EXPECT_THROW(RewardBundleTable::Instance().GetRewardsByGroup("Broken"), TableError);
}

TEST_F(DataTableTest, StoreIdsMatchOnlyTheCurrentPlatform) {
    // The first product has no store ids, so a search for an empty id could match it by mistake.
    ShopTable::Install({{.Id = "free"}, {.Id = "pack", .PlayStoreId = "play", .AppStoreId = "app"}});
    EXPECT_EQ(ShopTable::Instance().GetByStoreProductId("play"), &ShopTable::Instance()[1]);
    EXPECT_EQ(ShopTable::Instance().GetByStoreProductId("app"), nullptr);
    EXPECT_EQ(ShopTable::Instance().GetByStoreProductId(""), nullptr);
}

TEST_F(DataTableTest, CostumePartsAreFoundByNameAndCollectionsKeepTheirOrderInATie) {
    CostumePartsTable::Install({{.CostumeName = "Chef", .Costume_Hat = "toque"}});
    const auto& parts = CostumePartsTable::Instance();
    EXPECT_EQ(parts.GetPartSpriteNameByCostumeNameAndPart("Chef", UnitCostumePart::Costume_Hat), "toque");
    // An unknown costume gives an empty name for the face but throws for the tail, so callers
    // cannot rely on the empty name for every part.
    EXPECT_EQ(parts.GetPartSpriteNameByCostumeNameAndPart("Nobody", UnitCostumePart::Face), "");
    EXPECT_THROW(parts.GetPartSpriteNameByCostumeNameAndPart("Nobody", UnitCostumePart::Tail), TableError);

    // "b" and "c" share the order 1 and keep the sequence of their rows. "a" comes first in the
    // table but last in the result.
    CostumeCollectionTable::Install(
        {{.Id = "a", .DisplayOrder = 2}, {.Id = "b", .DisplayOrder = 1}, {.Id = "c", .DisplayOrder = 1}});
    EXPECT_THAT(IdsOf(CostumeCollectionTable::Instance().GetOrderedDatas()), ElementsAre("b", "c", "a"));
}

} // namespace
} // namespace velmora
