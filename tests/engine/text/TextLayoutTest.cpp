/*
 * Checks how markup becomes styled characters, how these are broken into lines and shrunk to fit a
 * box, and how glyphs are found and cached. Most layout tests measure a sample text and use its
 * width for the box, so that the expectations do not depend on the measures of the font. Parsing
 * comes first, then measuring or arranging, and a placed glyph refers back to its character by
 * index. The last tests work on the shared Fonts and GlyphCache instances.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/GlyphCache.h"
#include "engine/text/Utf8.h"
#include "support/WorldTest.h"

#include <random>

namespace velmora {
namespace {

using testing::ElementsAre;

class TextLayoutTest : public WorldTest {
protected:
    static constexpr float FontSize = 20;

    /// The lines of the text in a box that is as wide as `widthOf`.
    static std::vector<std::string> Lines(std::string_view markup, std::string_view widthOf,
                                          Alignment alignment = Alignment::Left) {
        const RichText text = RichText::Parse(markup);
        const float width = TextLayout::Measure(RichText::Parse(widthOf), FontSize).x;
        // The height of 1000 is far more than these few lines need, which leaves the width to
        // decide the breaks.
        const TextLayout layout =
            TextLayout::Arrange(text, {.fontSize = FontSize, .alignment = alignment}, {{0, 0}, {width, 1000}});
        std::vector<std::string> lines;
        // No glyph has an infinite baseline, so the first one opens the first line and back() is
        // never called on an empty list.
        float baseline = INFINITY;
        for (const auto& placed : layout.glyphs) {
            // A glyph whose baseline differs from the one before it begins a new line.
            if (std::exchange(baseline, placed.pen.y) != placed.pen.y) lines.emplace_back();
            // The placed character is an index into the parsed text, not a code point.
            lines.back() += EncodeUtf8({&text.characters[placed.character], 1});
        }
        return lines;
    }
};

TEST_F(TextLayoutTest, TagsStyleWhatTheyEnclose) {
    // The color closes before the size that was opened inside it, so the tags overlap: c has both,
    // d only the size. The link's address holds an equals sign of its own and has to stay whole.
    const auto text =
        RichText::Parse(R"(a<color=#FF000080>b<size=50%>c</color>d</size><s><link="http://x?a=b">e</link></s>f)");
    ASSERT_EQ(text.characters, U"abcdef");
    EXPECT_FALSE(text.styles[0].color);
    EXPECT_EQ(text.styles[2].color, Color::Parse("#FF000080"));
    EXPECT_FALSE(text.styles[3].color);
    EXPECT_EQ(text.styles[3].scale, 0.5F);
    EXPECT_TRUE(text.styles[4].isStruck);
    EXPECT_EQ(text.links.at(text.styles[4].link.value()), "http://x?a=b");
    EXPECT_TRUE(!text.styles[5].link && !text.styles[5].isStruck && text.styles[5].scale == 1);
}

TEST_F(TextLayoutTest, FaultyMarkupStaysReadable) {
    // A closing tag with nothing to close disappears, and an unclosed <s> still works. Unknown,
    // malformed or unfinished tags are shown as typed. Each of the three bytes that are not valid
    // UTF-8 becomes one replacement character.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"</size>1 <size=70%>(2)</size>", U"1 (2)"}, {"1 < 2 <s>x", U"1 < 2 x"},
        {"<blink>x</blink>", U"<blink>x</blink>"},   {"<color=#12>x<size=>", U"<color=#12>x<size=>"},
        {"x<color=#FF0000", U"x<color=#FF0000"},     {"a\xFF\xE3\x81z", U"a\uFFFD\uFFFD\uFFFDz"}};
    for (const auto& [markup, shown] : cases) EXPECT_EQ(RichText::Parse(markup).characters, shown) << markup;
}

TEST_F(TextLayoutTest, AnyMixOfPiecesIsLaidOutInAnyBox) {
    const std::string_view pieces[] = {"<",    ">",        "</size>", "<size=900%>", "<link=", "</link>", "\n", " ",
                                       "\xF0", "\xED\xA0", "猫",      "고양이",      "word",   "<br>",    "\r", "。"};
    // The fixed seed gives the same sequence of numbers on each run, so a failing round can be
    // repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 2000; ++round) {
        std::string markup;
        // Takes 0 to 11 pieces, so empty markup occurs too.
        for (auto count = random() % 12; count > 0; --count) markup += pieces[random() % std::size(pieces)];
        const RichText text = RichText::Parse(markup);
        // Sides run from 0 to 79, which includes boxes without any width or height.
        const Rect box{{0, 0}, Vec2(random() % 80, random() % 80)};
        // The sum is finite only if both coordinates are, so one test covers the two.
        for (const auto& placed : TextLayout::Arrange(text, {.minScale = 0.5F}, box).glyphs)
            ASSERT_TRUE(placed.character < text.styles.size() && std::isfinite(placed.pen.x + placed.pen.y));
    }
}

TEST_F(TextLayoutTest, EachScriptWrapsByItsOwnRules) {
    // The box has room for part of "hotel", but a Latin word moves down whole. The newline always
    // breaks.
    EXPECT_THAT(Lines("a cosy hotel\nfor cats", "a cosy hote"), ElementsAre("a cosy", "hotel", "for cats"));
    // Korean breaks at the space and not between syllables, though three syllables of the second
    // word would still fit.
    EXPECT_THAT(Lines("고양이 호텔입니다", "고양이 호텔입"), ElementsAre("고양이", "호텔입니다"));
    // The full stop may not begin a line, so the character before it moves down too, although the
    // box has room for it.
    EXPECT_THAT(Lines("ねこです。はい", "ねこです"), ElementsAre("ねこで", "す。はい"));
    // An opening bracket may not end a line, so it goes down to the text it opens.
    EXPECT_THAT(Lines("歡迎來到「貓」", "歡迎來到「"), ElementsAre("歡迎來到", "「貓」"));
    // A word without any place to break is split where the line is full.
    EXPECT_THAT(Lines("mmmmm", "mmm"), ElementsAre("mmm", "mm"));
}

TEST_F(TextLayoutTest, JapaneseStartsNoLineWithASmallKanaOrTheLongMark) {
    const struct {
        std::string_view text;
        std::string_view widthOf;
        std::vector<std::string> lines;
    } cases[] = {
        {"メールボックス", "メールボ", {"メール", "ボックス"}},
        {"コーヒーをどうぞ", "コーヒ", {"コー", "ヒーを", "どうぞ"}},
        {"ちょっとまって", "ちょっとま", {"ちょっと", "まって"}},
    };
    for (const auto& [text, widthOf, lines] : cases) EXPECT_EQ(Lines(text, widthOf), lines) << text;
}

TEST_F(TextLayoutTest, ALabelShrinksBeforeItWraps) {
    const RichText label = RichText::Parse("規約とポリシー");
    const Vec2 size = TextLayout::Measure(label, FontSize);
    const auto arrange = [&](float widthShare, bool shrinksFirst) {
        const TextFormat format{.fontSize = FontSize, .minScale = 0.5F, .shrinksBeforeWrapping = shrinksFirst};
        // The height is enough for three lines, so the width alone forces the choice between
        // shrinking and wrapping.
        return TextLayout::Arrange(label, format, {{0, 0}, {size.x * widthShare, size.y * 3}});
    };
    EXPECT_EQ(arrange(0.9F, false).lineCount, 2);
    const TextLayout shrunk = arrange(0.9F, true);
    EXPECT_EQ(shrunk.lineCount, 1);
    // A share of 0.9 calls for a size of about 18, and the check allows 1 either way.
    EXPECT_NEAR(shrunk.fontSize, FontSize * 0.9F, FontSize * 0.05F);
    // Past the smallest size that still reads as a label, it wraps at its own size.
    const TextLayout wrapped = arrange(0.6F, true);
    // Fitting one line would take a scale of about 0.6, which the format's minScale of 0.5 would
    // permit. Shrinking before wrapping thus stops at a higher limit than minScale.
    EXPECT_EQ(wrapped.lineCount, 2);
    EXPECT_EQ(wrapped.fontSize, FontSize);
}

TEST_F(TextLayoutTest, CentredLinesAreEvenlyLong) {
    // Five words would fit on the first line and leave one alone on the second. Centred text is
    // split three and three instead.
    EXPECT_THAT(Lines("cat cat cat cat cat cat", "cat cat cat cat cat", Alignment::Top),
                ElementsAre("cat cat cat", "cat cat cat"));
}

TEST_F(TextLayoutTest, ALongWordShrinksBeforeItIsSplit) {
    const RichText text = RichText::Parse("Benachrichtigungen");
    // The box has 0.7 of the word's width, so one line needs a size of at most about 14.
    const Rect box{{0, 0}, {TextLayout::Measure(text, FontSize).x * 0.7F, 100}};
    const auto layout = TextLayout::Arrange(text, {.fontSize = FontSize, .minScale = 0.5F}, box);
    EXPECT_TRUE(layout.fits);
    EXPECT_EQ(layout.lineCount, 1);
    EXPECT_NEAR(layout.fontSize, FontSize * 0.68F, FontSize * 0.025F);
    // With minScale 0.9 the size may not go below 18, which is still too wide, so the layout has
    // to report that it does not fit.
    EXPECT_FALSE(TextLayout::Arrange(text, {.fontSize = FontSize, .minScale = 0.9F}, box).fits);
}

TEST_F(TextLayoutTest, SharedCharactersTakeTheFormOfTheLanguage) {
    Fonts& fonts = Fonts::Instance();
    const auto shapeIn = [&](FallbackFace face) {
        fonts.SetFallback(face);
        // These characters need a glyph whichever fallback is set, so changing the language never
        // loses one.
        for (const char32_t c : std::u32string_view(U"ñœß¿€한あ貓★")) EXPECT_NE(fonts.Find(c).index, 0U);
        // This character has one code point for both languages but is drawn differently in each,
        // so the rasterized coverage shows which face was used.
        return fonts.Rasterize(fonts.Find(U'直'), 32, 0).coverage;
    };
    EXPECT_NE(shapeIn(FallbackFace::Japanese), shapeIn(FallbackFace::TraditionalChinese));
}

TEST_F(TextLayoutTest, AFullGlyphPageLivesOnlyWhileItsPicturesAreHeld) {
    const auto find = [](char32_t c) { return GlyphCache::Instance().Find(Fonts::Instance().Find(c), 256, 0); };
    GlyphCache::Picture held = find(U'猫');
    // A weak pointer watches the page without keeping it alive.
    const std::weak_ptr firstPage = held.page;
    // Asks for 120 different large glyphs, so that the cache has to move on from its first page.
    for (char32_t c = U'가'; c < U'가' + 120; ++c) find(c);

    // A new page for the same glyph shows that the cache itself has let the first one go, while
    // the held picture still keeps it alive.
    EXPECT_NE(find(U'猫').page, held.page);
    // Gives up the last holder, after which the page has to be freed.
    held = {};
    EXPECT_TRUE(firstPage.expired());
}

} // namespace
} // namespace velmora
