// Checks what the content build cannot know: that every name in the content names something.

#include "engine/core/Files.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/text/Fonts.h"
#include "engine/text/Utf8.h"
#include "game/tables/AllTables.h"
#include "support/WorldTest.h"

#include <regex>

namespace velmora {
namespace {

class ContentTest : public WorldTest {
protected:
    /// Calls `visit(where, column, text)` for every text cell of every table.
    static void
    ForEachTextCell(const std::function<void(const std::string&, std::string_view, const std::string&)>& visit) {
        // The tag carries only the table's type, so the lambda can name its static members without
        // an object.
        ForEachTable([&]<class Table>(std::type_identity<Table>) {
            // Four lines of header come before the rows.
            int line = 4;
            for (const auto& row : Table::Instance()) {
                const std::string where = fmt::format("content/tables/{}.csv:{}", Table::FileName(), ++line);
                boost::mp11::mp_for_each<ColumnMembers<typename Table::Data>>([&]<class Member>(Member) {
                    // The test has to be made at compile time, because a member of another type
                    // could not be passed to visit as a string.
                    if constexpr (std::is_same_v<ColumnValue<typename Table::Data, Member>, std::string>)
                        visit(where, Member::name, row.*Member::pointer);
                });
            }
        });
    }

    static bool IsTextKey(std::string_view key) { return LanguagesTable::Instance().TryGetDataByKey(key); }

    static std::set<std::string> PlaceholdersOf(const std::string& text) {
        // Matches braces that begin with a digit, such as {0} or {0:N0}, and the whole opening tag
        // of a link, address included.
        static const std::regex placeholder(R"(\{\d[^}]*\}|<link=[^>]*>)");
        // A set ignores order and repetition, so a translation may move its placeholders around or
        // use one twice.
        return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}};
    }

    /// Every address and text key that a table names and that does not exist, each with its place.
    std::vector<std::string> MissingNamesInTables() {
        std::vector<std::string> missing;
        ForEachTextCell([&](const std::string& where, std::string_view column, const std::string& text) {
            // An ad's name and description are notes for the designer.
            if (text.empty() || where.find("/Ads.csv") != std::string::npos) return;
            // A path without a closing bracket at its end is the address of a document.
            if (column.ends_with("Path") && !text.ends_with(']')) {
                if (!Assets().HasDocument(text)) missing.push_back(where + ": no asset " + text);
            } else if (column.ends_with("Path")) {
                // A path that ends in a bracket names a sprite and may hold a placeholder for the
                // stage, so it is filled in and tried for every stage. The format is known only at
                // run time, which fmt has to be told.
                for (const auto& stage : StageInfoTable::Instance())
                    if (!HasSprite(fmt::format(fmt::runtime(text), stage.Id))) missing.push_back(where + ": " + text);
            } else if (IsTextColumn(column) && !IsTextKey(text)) {
                missing.push_back(where + ": no text " + text);
            }
        });
        // These keys are built from ids and not read from a text cell, so a fault has no file and
        // line to give.
        const auto expectKey = [&](const std::string& key) {
            if (!IsTextKey(key)) missing.push_back("no text " + key);
        };
        for (const auto& skin : SkinTable::Instance()) expectKey(skin.Id);
        for (const auto& costume : CostumeTable::Instance()) expectKey(costume.CostumeId);
        // The code forms this key itself: Stage_003 needs the text Stage_003_Name.
        for (const auto& stage : StageInfoTable::Instance()) expectKey(stage.Id + "_Name");
        return missing;
    }

    /// What is wrong with one language's texts: an empty cell, placeholders other than the English ones, or a
    /// character that no font draws.
    static std::vector<std::string> FaultsInLanguage(std::string LanguagesRow::*column, FallbackFace face) {
        std::vector<std::string> faults;
        // The fallback is set on the shared fonts and decides which glyphs are found below, so it
        // has to come before the loop.
        Fonts::Instance().SetFallback(face);
        for (const LanguagesRow& row : LanguagesTable::Instance()) {
            const std::string& text = row.*column;
            if (text.empty()) faults.push_back(row.Key + ": empty");
            // An empty translation of a text with placeholders is reported twice, as empty and for
            // its placeholders.
            if (PlaceholdersOf(text) != PlaceholdersOf(row.Default)) faults.push_back(row.Key + ": placeholders");
            // A newline is never drawn, so it needs no glyph.
            for (const char32_t character : DecodeUtf8(text))
                if (character != U'\n' && !Fonts::Instance().Find(character).index) {
                    faults.push_back(
                        fmt::format("{}: no glyph U+{:04X}", row.Key, static_cast<std::uint32_t>(character)));
                    // One missing glyph for each text is enough; a text in the wrong script would
                    // otherwise fill the report.
                    break;
                }
        }
        return faults;
    }

private:
    // Only these columns are taken to hold text keys. A new column of keys goes unchecked until
    // its name is added here.
    static bool IsTextColumn(std::string_view column) {
        return column == "Name" || column == "Description" || column == "StageName" || column == "UpgradeName" ||
               column == "RoomCategory" || column == "UnitCategory";
    }

    // Loading is the test for existence, and any exception counts as a missing sprite.
    bool HasSprite(const std::string& address) {
        try {
            Assets().Load<Sprite>(address);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
};

using Row = LanguagesRow;
// Pairs each column of the sheet with the fallback face its texts are checked against. A language
// that is not listed here is not checked.
const std::pair<std::string Row::*, FallbackFace> Languages[]{
    {&Row::Default, FallbackFace::Japanese}, {&Row::KOR, FallbackFace::Korean},
    {&Row::JPN, FallbackFace::Japanese},     {&Row::TWN, FallbackFace::TraditionalChinese},
    {&Row::ESP, FallbackFace::Japanese},     {&Row::FRA, FallbackFace::Japanese},
    {&Row::DEU, FallbackFace::Japanese}};

TEST_F(ContentTest, EveryTemplateSceneAndSettingsAssetBuilds) {
    // Each failure is recorded and the loop goes on, so one run names every broken document.
    for (const std::string& address : Assets().DocumentAddresses())
        EXPECT_NO_THROW(ComponentRegistry::CheckDocument(Assets(), address)) << address;
}

TEST_F(ContentTest, EveryTextKeyAndSpriteThatTheCodeNamesExists) {
    // Finds keys written as a literal first argument, as in SetKey("Some_Key"). The quote has to
    // be followed by a comma or a closing bracket, so a key put together at run time is passed
    // over. The raw string needs its own delimiter because the pattern contains a bracket followed
    // by a quote.
    const std::regex textKey(R"re((?:Translation::Get\w*|SetKey|ToastMessage::\w+)\(\s*"(\w+)"[,)])re");
    // Only complete addresses match, such as "UIAtlas[name]"; one with a placeholder in it does
    // not.
    const std::regex sprite(R"re("(\w+Atlas\[\w+\])")re");
    for (const char* extension : {".cpp", ".h"}) {
        for (const auto& file : Files::Find(SourceFolder() / "src/game", extension)) {
            const std::string code = Files::Read(file);
            // The iterator points into the code, which therefore has to be a named string that
            // outlives the loop. Group 1 is the key without its surroundings.
            for (std::sregex_token_iterator key(code.begin(), code.end(), textKey, 1), end; key != end; ++key)
                EXPECT_TRUE(IsTextKey(key->str())) << file << ": no text " << *key;
            for (std::sregex_token_iterator address(code.begin(), code.end(), sprite, 1), end; address != end;
                 ++address)
                EXPECT_NO_THROW(Assets().Load<Sprite>(address->str())) << file;
        }
    }
}

TEST_F(ContentTest, EveryAddressAndTextKeyInATableExists) {
    EXPECT_THAT(MissingNamesInTables(), testing::IsEmpty());
}

TEST_F(ContentTest, EveryTextIsCompleteInEveryLanguage) {
    for (const auto& [column, face] : Languages) EXPECT_THAT(FaultsInLanguage(column, face), testing::IsEmpty());
    // Korean comes before English in the sheet, which is easily got wrong.
    const auto isHangul = [](char32_t character) { return character >= U'가' && character <= U'힣'; };
    // Hangul in the English column means the two were swapped. Rows where both columns hold the
    // same text are left out, since a swap would change nothing there.
    for (const Row& row : LanguagesTable::Instance())
        EXPECT_TRUE(row.KOR == row.Default || std::ranges::none_of(DecodeUtf8(row.Default), isHangul)) << row.Key;
}

TEST_F(ContentTest, TheTextChecksNameEachFault) {
    // Works on a copy of the real rows, so that each fault reported below comes from a row changed
    // here.
    std::vector<Row> rows = LanguagesTable::Instance().GetDatas();
    std::erase_if(rows, [](const Row& row) { return row.Key == "Stage_003_Name"; });
    // Every column but the German one holds the English text, so only German can show a fault.
    const auto withGerman = [](std::string key, std::string english, std::string german) {
        return Row{.Key = key,
                   .KOR = english,
                   .Default = english,
                   .JPN = english,
                   .TWN = english,
                   .ESP = english,
                   .FRA = english,
                   .DEU = german};
    };
    rows.push_back(withGerman("Fixture_Empty", "Cats", ""));
    rows.push_back(withGerman("Fixture_Lost", "{0} cats", "Katzen"));
    // The German placeholders reduce to {1} alone, against {0} and {1} in English. Counting them
    // would find two on each side and miss the fault.
    rows.push_back(withGerman("Fixture_Renumbered", "{0} cats in {1}", "{1} Katzen in {1}"));
    rows.push_back(withGerman("Fixture_Link", "Read <link=terms>this</link>", "Lies das"));
    // Sinhala, which none of the fonts draws.
    rows.push_back(withGerman("Fixture_Glyph", "Cat", "Katze \u0DB6"));
    // A correct row, which must not appear among the faults.
    rows.push_back(withGerman("Fixture_Sound", "{0} cats", "{0} Katzen"));
    // The checks read the installed table, so the changed rows have to be in place before they are
    // called.
    LanguagesTable::Install(rows);

    EXPECT_THAT(FaultsInLanguage(&Row::DEU, FallbackFace::Japanese),
                testing::ElementsAre("Fixture_Empty: empty", "Fixture_Lost: placeholders",
                                     "Fixture_Renumbered: placeholders", "Fixture_Link: placeholders",
                                     "Fixture_Glyph: no glyph U+0DB6"));
    // The same rows are sound in French, so a fault in one language is not blamed on another.
    EXPECT_THAT(FaultsInLanguage(&Row::FRA, FallbackFace::Japanese), testing::IsEmpty());
    // The removed key is missed twice: by the table cell that names it, and as the name formed
    // from the stage's id.
    EXPECT_THAT(MissingNamesInTables(),
                testing::ElementsAre(
                    testing::AllOf(testing::HasSubstr("StageInfo.csv"), testing::EndsWith("no text Stage_003_Name")),
                    "no text Stage_003_Name"));
}

} // namespace
} // namespace velmora
