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
        ForEachTable([&]<class Table>(std::type_identity<Table>) {
            // Four lines of header come before the rows.
            int line = 4;
            for (const auto& row : Table::Instance()) {
                const std::string where = fmt::format("content/tables/{}.csv:{}", Table::FileName(), ++line);
                boost::mp11::mp_for_each<ColumnMembers<typename Table::Data>>([&]<class Member>(Member) {
                    if constexpr (std::is_same_v<ColumnValue<typename Table::Data, Member>, std::string>)
                        visit(where, Member::name, row.*Member::pointer);
                });
            }
        });
    }

    static bool IsTextKey(std::string_view key) { return LanguagesTable::Instance().TryGetDataByKey(key); }

    static std::set<std::string> PlaceholdersOf(const std::string& text) {
        static const std::regex placeholder(R"(\{\d[^}]*\}|<link=[^>]*>)");
        return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}};
    }
};

TEST_F(ContentTest, EveryTemplateSceneAndSettingsAssetBuilds) {
    for (const std::string& address : Assets().DocumentAddresses())
        EXPECT_NO_THROW(ComponentRegistry::CheckDocument(Assets(), address)) << address;
}

TEST_F(ContentTest, EveryTextKeyAndSpriteThatTheCodeNamesExists) {
    const std::regex textKey(R"re((?:Translation::Get\w*|SetKey|ToastMessage::\w+)\(\s*"(\w+)"[,)])re");
    const std::regex sprite(R"re("(\w+Atlas\[\w+\])")re");
    for (const char* extension : {".cpp", ".h"}) {
        for (const auto& file : Files::Find(SourceFolder() / "src/game", extension)) {
            const std::string code = Files::Read(file);
            for (std::sregex_token_iterator key(code.begin(), code.end(), textKey, 1), end; key != end; ++key)
                EXPECT_TRUE(IsTextKey(key->str())) << file << ": no text " << *key;
            for (std::sregex_token_iterator address(code.begin(), code.end(), sprite, 1), end; address != end;
                 ++address)
                EXPECT_NO_THROW(Assets().Load<Sprite>(address->str())) << file;
        }
    }
}

TEST_F(ContentTest, EveryTextIsCompleteInEveryLanguage) {
    using Row = LanguagesRow;
    const std::pair<std::string Row::*, FallbackFace> languages[]{
        {&Row::Default, FallbackFace::Japanese}, {&Row::KOR, FallbackFace::Korean},
        {&Row::JPN, FallbackFace::Japanese},     {&Row::TWN, FallbackFace::TraditionalChinese},
        {&Row::ESP, FallbackFace::Japanese},     {&Row::FRA, FallbackFace::Japanese},
        {&Row::DEU, FallbackFace::Japanese}};
    const auto isHangul = [](char32_t character) { return character >= U'가' && character <= U'힣'; };

    for (const auto& [column, face] : languages) {
        Fonts::Instance().SetFallback(face);
        for (const Row& row : LanguagesTable::Instance()) {
            const std::string& text = row.*column;
            EXPECT_FALSE(text.empty()) << row.Key;
            EXPECT_EQ(PlaceholdersOf(text), PlaceholdersOf(row.Default)) << row.Key << ": " << text;
            for (const char32_t character : DecodeUtf8(text))
                EXPECT_TRUE(character == U'\n' || Fonts::Instance().Find(character).index) << row.Key << ": " << text;
        }
    }
    // Korean comes before English in the sheet, which is easily got wrong.
    for (const Row& row : LanguagesTable::Instance())
        EXPECT_TRUE(row.KOR == row.Default || std::ranges::none_of(DecodeUtf8(row.Default), isHangul)) << row.Key;
}

} // namespace
} // namespace velmora
