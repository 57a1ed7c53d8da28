/*
 * Fills placeholders with values of several types, lays out numbers by pattern, and checks that
 * bad formats throw. The table of numbers calls FormatValue directly, while the other tests go
 * through Format.
 */
#include "engine/core/Format.h"

#include "support/Test.h"

namespace velmora {
namespace {

BOOST_DEFINE_ENUM_CLASS(Fruit, Mango, Melon)

TEST(Format, FillsPlaceholders) {
    // Doubled braces stand for one brace, so the last part is a brace, argument 0 and a brace. The
    // unused third argument is ignored.
    EXPECT_EQ(Format("{1}{0}{1} {{{0}}}", "a", std::string("b"), "spare"), "bab {a}");
    EXPECT_EQ(Format("Stage_{0:000}|{1,4}|{1,-4}|{2}", 2, "x", Fruit::Melon), "Stage_002|   x|x   |Melon");
    EXPECT_EQ(Format("{0:yyyy-MM-dd HH:mm}", DateTime(2025, 3, 4, 5, 6)), "2025-03-04 05:06");
    EXPECT_EQ(Format("no placeholder"), "no placeholder");
}

TEST(Format, LaysOutNumbers) {
    // Halves round away from zero on the decimal digits as printed: 1.005F is stored slightly
    // below 1.005 and still gives 1.01. A value that rounds to zero loses its minus sign.
    const std::tuple<FormatArgument, const char*, const char*> cases[] = {
        {0.1F, "", "0.1"},
        {2.0, "", "2"},
        {0.1 + 0.2, "", "0.30000000000000004"},
        {5, "00", "05"},
        {-123, "00", "-123"},
        {1.5F, "0.##", "1.5"},
        {2.0, "0.##", "2"},
        {1.005F, "0.##", "1.01"},
        {0.004, "0.##", "0"},
        {0.005, "0.##", "0.01"},
        {2.5, "0.", "3"},
        {99.96F, "0.0", "100.0"},
        {-0.04, "0.0", "0.0"},
        {100.0 / 3, "F2", "33.33"},
        {0.125, "F", "0.13"},
        {1e20, "F0", "100000000000000000000"},
        {-1234567, "N0", "-1,234,567"},
        {7, "D3", "007"},
        {10, "X2", "0A"},
        {1234.5, "x#,0.0 s", "x1,234.5 s"},
    };
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(FormatValue(value, pattern), text) << pattern;
}

TEST(Format, RefusesABadFormat) {
    for (const char* format :
         {"{", "}", "{0", "{}", "{1}", "{-1}", "{a}", "{0,}", "{0:Q}", "{0:D}", "{0:F99999999999}"})
        EXPECT_THROW(Format(format, 1.5), FormatError) << format;
}

} // namespace
} // namespace velmora
