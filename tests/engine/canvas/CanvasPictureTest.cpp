/*
 * Renders canvases to bitmaps and checks them by sampling pixels, by looking for texts that spill
 * out of their rectangles, or by looking up glyphs. The first two tests use pure red shapes on a
 * dark ground, so one colour channel tells whether a point is covered. The last two lay out whole
 * panels and paragraphs, where the layout is what gets checked.
 */
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Text.h"
#include "support/Interface.h"
#include "support/WorldTest.h"

namespace velmora {
namespace {

class CanvasPicture : public WorldTest {
protected:
    /// `y` counts from the bottom.
    static bool IsRed(const Bitmap& picture, int x, int y) {
        // Bitmap rows count from the top, so y is turned over: in a picture 1280 high, y = 0 reads
        // row 1279.
        const std::uint8_t* pixel = picture.At(x, picture.size.y - 1 - y);
        return pixel[0] > 200 && pixel[1] < 50;
    }
};

TEST_F(CanvasPicture, FillsClipsAndHolesCoverWhatTheyShould) {
    Place(R"(
Canvas:
Image: {color: "#203040"}
children:
  - {Rect: {anchor: BottomLeft, size: 200}, Image: {color: "#FF0000", fill: Radial, fillAmount: 0.625}}
  - {Rect: {anchor: BottomRight, size: 200}, Image: {color: "#FF0000", fillAmount: 0.25}}
  - {Rect: {size: 100}, ClipMask: , children: [{Rect: {size: 300}, Image: {color: "#FF0000"}}]}
  - Rect: {anchor: Top, size: 400}
    InverseMask: {color: "#FF0000", shape: "UIAtlas[white_circle]", hole: Hole}
    children: [{name: Hole, Rect: {size: 200}}])");
    const Bitmap picture = Screenshot("CanvasShapes");
    // The radial fill runs clockwise from the top and 0.625 of a turn is 225 degrees: seen from
    // the middle at 100, 100, the point 80, 20 lies at about 194 degrees and is covered, 20, 80 at
    // about 256 and is not. The bar fills from 520 to 570. The clip mask ends at x = 410. The
    // point 450, 1170 is about 127 from the hole's middle, outside a circle of radius 100 but
    // inside its 200 square, so it shows that the hole is round.
    const std::tuple<int, int, bool> points[] = {{150, 150, true},   {150, 50, true},   {80, 20, true},
                                                 {20, 80, false},    {50, 150, false},  {560, 100, true},
                                                 {580, 100, false},  {405, 640, true},  {415, 640, false},
                                                 {360, 1080, false}, {450, 1170, true}, {170, 900, true}};
    for (const auto& [x, y, isRed] : points) EXPECT_EQ(IsRed(picture, x, y), isRed) << x << ", " << y;
}

TEST_F(CanvasPicture, ACanvasInsideAnotherIsClippedFadedAndHiddenAsTheRestOfIt) {
    // One world unit is 128 pixels of the window, so a unit of this canvas is one pixel and its middle is the window's.
    Place(R"(Camera: {background: "#203040"})");
    Place(R"(
scale: 0.0078125
Canvas: {space: World}
Rect: {anchor: Center, size: [720, 1280]}
children:
  - Rect: {size: 200, at: [-200, 0]}
    ClipMask:
    children: [{Canvas: {space: World, order: 1}, Rect: {size: 400}, Image: {color: "#FF0000"}}]
  - Rect: {size: 200, at: [0, 300]}
    CanvasGroup: {alpha: 0.5}
    children: [{Canvas: {space: World, order: 1}, Rect: {size: 200}, Image: {color: "#FF0000"}}]
  - Rect: {size: 200, at: [200, 0]}
    CanvasGroup: {alpha: 0}
    children: [{Canvas: {space: World, order: 1}, Rect: {size: 200}, Image: {color: "#FF0000"}}])");
    Step();
    const Bitmap picture = Screenshot("NestedCanvases");
    const auto red = [&](int x, int y) { return int{picture.At(x, picture.size.y - 1 - y)[0]}; };
    // The mask spans x 60 to 260 and y 540 to 740, while the red canvas in it would reach from -40
    // to 360 and from 440 to 840. The two points outside the mask therefore would be red if the
    // inner canvas escaped the clipping.
    EXPECT_GT(red(160, 640), 200) << "inside the mask";
    EXPECT_LT(red(40, 640), 50) << "outside the mask, inside the canvas under it";
    EXPECT_LT(red(160, 780), 50) << "above the mask";
    // Half of 255 over half of the background's 32 is about 144; the range leaves room for
    // rounding and blending.
    EXPECT_THAT(red(360, 940), testing::AllOf(testing::Gt(110), testing::Lt(180))) << "half faded";
    EXPECT_LT(red(560, 640), 50) << "faded out";
}

TEST_F(CanvasPicture, APanelWithAScrollingGrid) {
    SceneObject& canvas = Place(R"(
Canvas:
Image: {color: "#8FCB9B"}
children:
  - Image: {sprite: pattern_paws, mode: Tile, color: "#FFFFFF40"}
  - Rect: {size: [620, 800]}
    Image: panel
    children:
      - Rect: {margin: [40, 80, 40, 50]}
        Image: inset
        ScrollView: {content: Content}
        children:
          - name: Content
            Rect: {anchor: FillTop}
            Grid: {cell: 160, spacing: 12, padding: 14}
            children:
              - each: 20
                Image: reward_card_blue
                ShineEffect:
                children:
                  - {Rect: {size: 96, at: [0, 16]}, Image: icon_shop_product_gem$(index % 6 + 1)}
                  - {Rect: {anchor: FillBottom, size: [0, 64]}, Text: {style: Outlined, text: <size=70%>x</size>$(index * 25)}}
      - Rect: {anchor: Top, pivot: 0.5, size: [460, 96]}
        Image: ribbon_red
        children: [{Rect: {at: [0, 10]}, Text: {style: Title, text: Treasures}}])");
    // The grid has three columns, so 20 cards make seven rows, 1220 units high in a view of 670.
    // An offset of 70 cuts through the first row, which puts clipped cards into the picture.
    canvas.GetComponentInChildren<ScrollView>()->SetOffset(70);
    RunFor(0.3);
    Screenshot("ScrollingGrid");
    EXPECT_THAT(TextsThatSpill(canvas), testing::IsEmpty());
}

TEST_F(CanvasPicture, OneParagraphInSevenLanguages) {
    SceneObject& canvas = Place(R"(
Canvas:
Image: {color: "#FFF6E3"}
Column: {padding: 40, spacing: 14}
children:
  - each:
      - "Welcome to the <color=#F0483F>cat hotel</color>! Tidy the <s>dirty</s> rooms and <u>greet</u> every guest."
      - "고양이 호텔에 오신 것을 환영합니다! 객실을 정리하고 모든 손님을 맞이하세요."
      - "ねこホテルへようこそ！お部屋をきれいにして、すべてのお客さまをお迎えしましょう。"
      - "歡迎來到貓咪旅館！把客房整理乾淨，「微笑」迎接每一位遠道而來的客人。"
      - "¡Te damos la bienvenida al hotel gatuno! Ordena las habitaciones y saluda a cada huésped."
      - "Bienvenue à l’hôtel des chats\u00A0! Rangez les chambres et accueillez chacun de bon cœur."
      - "Willkommen im Katzenhotel! Räume die Zimmer auf und begrüße jeden Gast."
    Column:
    children: [{Text: {text: $item}}, {Text: {style: Outlined, text: $item}}])");
    Screenshot("SevenLanguages");
    EXPECT_THAT(TextsThatSpill(canvas), testing::IsEmpty());
    // Parsing removes the tags, so just the characters to be drawn are looked up. Glyph index 0 is
    // the font's mark for a missing character.
    for (const Ref<Text>& text : canvas.GetComponentsInChildren<Text>())
        for (const char32_t character : RichText::Parse(text->String()).characters)
            EXPECT_NE(Fonts::Instance().Find(character).index, 0U) << text->String();
}

} // namespace
} // namespace velmora
