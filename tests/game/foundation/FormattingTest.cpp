/*
 * Checks the helpers that turn amounts, versions, stage ids, translation keys and durations into
 * text, together with a few that compare counts, shuffle or draw at random. Most cases hold a
 * table of inputs and expected strings and run it through static functions. The locale is state
 * that outlasts a call: a test sets it before it expects text in a given language, and listeners
 * hear of the change.
 */
#include "game/foundation/CommonExtends.h"
#include "game/foundation/CommonUtils.h"
#include "game/foundation/Translation.h"
#include "game/tables/LanguagesTable.h"
#include "support/Test.h"

namespace velmora {
namespace {

using Translation::ISOCode;

using FormattingTest = Test;

TEST_F(FormattingTest, AmountsAreCutToThreeDigits) {
    // Digits are cut off, not rounded, so 1999 stays 1.99K, and zeros at the end go, so 1001 is
    // plain 1K. B is the largest unit, which is why 1'234'567'890'123 shows four digits. INT64_MIN
    // has no positive counterpart in 64 bits, so simply negating it would overflow.
    const std::pair<std::int64_t, const char*> cases[] = {{0, "0"},
                                                          {999, "999"},
                                                          {1001, "1K"},
                                                          {1010, "1.01K"},
                                                          {1200, "1.2K"},
                                                          {1999, "1.99K"},
                                                          {10'000, "10K"},
                                                          {12'345, "12.3K"},
                                                          {100'000, "100K"},
                                                          {1'234'567, "1.23M"},
                                                          {999'999'999'999, "999B"},
                                                          {1'234'567'890'123, "1234B"},
                                                          {-999, "-999"},
                                                          {-1234, "-1.23K"},
                                                          {INT64_MIN, "-9223372036B"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(CommonExtends::GetLetterFormattedNumber(amount), text);

    // An amount equal to the price still counts as enough; only a smaller one wraps the price in
    // the colour tag.
    EXPECT_EQ(CommonExtends::GetColorPriceAmountText(5, 5), "5");
    EXPECT_EQ(CommonExtends::GetColorPriceAmountText(4, 1200), "<color=#FF0035FF>1.2K</color>");
}

TEST_F(FormattingTest, VersionsAndStageIdsRefuseWhatIsNoNumber) {
    // Each part weighs a thousand times the one after it: 1 * 1'000'000 + 20 * 1'000 + 3.
    EXPECT_EQ(CommonExtends::VersionStringToCode("1.20.3"), 1'020'003);
    // A part of 1000 spills into its neighbour, 1 * 1'000 + 1'000, which reports an error but
    // still yields a number.
    EXPECT_EQ(CommonExtends::VersionStringToCode("1.1000"), 2000);
    EXPECT_EQ(TakeErrors().size(), 1U);
    for (const char* version : {"", "1.", "1.x", "9.9.9.9"})
        EXPECT_ANY_THROW(CommonExtends::VersionStringToCode(version)) << version;

    // The number keeps its width of three digits when it carries over.
    EXPECT_EQ(StringUtils::GetNextStageId("Stage_009"), "Stage_010");
    EXPECT_ANY_THROW(StringUtils::GetNextStageId("Stage"));
}

TEST_F(FormattingTest, TextsFollowTheLanguageAndFallBackToTheirKey) {
    LanguagesTable::Install({{.Key = "Count", .KOR = "{1} 중 {0}", .Default = "{0} of {1}"}});
    const Referable listener;
    std::string heard;
    // Formatting inside the handler shows that the new locale already applies while listeners are
    // being told.
    Translation::OnChangedLocale().Connect(listener, [&](ISOCode) { heard = Translation::GetFormat("Count", 3, 5); });

    // Until a locale is set, even a key that has a row comes back as itself.
    EXPECT_EQ(Translation::GetText("Count"), "Count");
    Translation::SetLocale(ISOCode::KOR);
    EXPECT_EQ(heard, "5 중 3");
    // No language has the value 99, so the Default column is used.
    Translation::SetLocale(static_cast<ISOCode>(99));
    EXPECT_EQ(heard, "3 of 5");
    EXPECT_EQ(Translation::GetText("Missing"), "Missing");
}

TEST_F(FormattingTest, DurationsShowTheirLargestUnits) {
    Translation::SetLocale(ISOCode::Default);
    // Below an hour the long form is minutes and seconds, above it the two largest units: 93'600
    // is 86'400 + 7'200, hence 1d 02h.
    const std::tuple<int, const char*, const char*> cases[] = {
        {-5, "00:00", "-"},     {0, "00:00", "-"},          {59, "00:59", "59s"},    {90, "01:30", "1m"},
        {3661, "1h 01m", "1h"}, {86'399, "23h 59m", "23h"}, {93'600, "1d 02h", "1d"}};
    for (const auto& [seconds, twoUnits, oneUnit] : cases) {
        EXPECT_EQ(FormatUtil::GetFormattedTime(seconds), twoUnits);
        EXPECT_EQ(FormatUtil::GetLargestTimeUnitFormattedTime(seconds * TimeSpan::TicksPerSecond), oneUnit);
    }
}

TEST_F(FormattingTest, BindingRemovesFromTheEnd) {
    const auto walk = [](int before, int after) {
        std::string steps;
        // The status picks a letter by its value: K for an index in both counts, N for one only in
        // the new count, R for one only in the old. Removals run from the highest index down, so
        // erasing one doesn't shift those still to come.
        DataUtil::Bind(before, after,
                       [&](auto status, int i) { steps += fmt::format("{}{}", "KNR"[static_cast<int>(status)], i); });
        return steps;
    };
    EXPECT_EQ(walk(3, 1), "K0R2R1");
    EXPECT_EQ(walk(1, 3), "K0N1N2");
}

TEST_F(FormattingTest, DrawsAreFair) {
    std::array<int, 4> picks{};
    std::set<std::string> orders;
    for (int i = 0; i < 4000; ++i) {
        ++picks.at(CommonExtends::GetRandomIndexByProportion(std::array{1.0F, 0.0F, 3.0F, 0.0F}));
        std::string letters = "abc";
        orders.insert(CommonExtends::Shuffle(letters));
    }
    // Index 0 has 1 of 4 parts of the weight, so 1000 of 4000 draws; the margin of 120 is over
    // four standard deviations (about 27).
    EXPECT_NEAR(picks[0], 1000, 120);
    EXPECT_EQ(picks[0] + picks[2], 4000);
    // Three letters have 3! = 6 orders.
    EXPECT_EQ(orders.size(), 6U);
    EXPECT_EQ(CommonExtends::GetRandomIndexByProportion({}), -1);
}

} // namespace
} // namespace velmora
