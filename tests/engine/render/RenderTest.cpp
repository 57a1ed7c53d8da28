/*
 * Checks what is drawn, at two depths. The tests named RenderTest read the draw list or the bounds
 * of a renderer, and those named RenderPicture have the device draw a frame and then look at its
 * pixels or its counts. Flag makes a sprite whose halves differ in colour, so one sample in each
 * half tells whether the right picture is there and the right way up. Several tests fill whole
 * pages of Texture::PageSize, because such pages share the layers of one array and could show each
 * other's content.
 */
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderScene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/GlyphCache.h"
#include "support/WorldTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class RenderTest : public WorldTest {
protected:
    /// A sprite one world unit wide, red above and blue below, at `topLeft` in a texture of its own.
    static Asset<Sprite> Flag(int textureSize, Vec2Int topLeft = {0, 0}) {
        Bitmap pixels({8, 8});
        // Row 0 is the top of the bitmap, so rows 0 to 3 become red and rows 4 to 7 blue, all
        // opaque.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) pixels.At(x, y)[y < 4 ? 0 : 2] = pixels.At(x, y)[3] = 255;
        const auto texture = std::make_shared<Texture>(Vec2Int(textureSize));
        texture->Write(topLeft, pixels);
        return std::make_shared<Sprite>(Sprite{"flag", texture, texture->UvOf(topLeft, {8, 8}), Vec2(100)});
    }

    SceneObject& PlaceSprites(const std::string& yaml, const Asset<Sprite>& sprite) {
        SceneObject& root = Place(yaml);
        for (const auto& renderer : root.GetComponentsInChildren<SpriteRenderer>()) renderer->SetSprite(sprite);
        return root;
    }

    static std::vector<int> PixelAt(const Bitmap& picture, Vec2 world) {
        // The picture has 128 pixels to a world unit, the world's origin at (360, 640) and rows
        // that count downwards. World (0, 0.25) is thus column 360, row 608. This holds only while
        // the fixture's camera stays at its default place and size.
        const std::uint8_t* pixel = picture.At(360 + RoundToInt(128 * world.x), 640 - RoundToInt(128 * world.y));
        return {pixel, pixel + 3};
    }

    // Green is in neither half of a flag, so a sprite that is missing or see-through shows up in
    // the second channel.
    Camera& camera = *Place("{ Camera: { background: '#00FF00' } }").GetComponent<Camera>();
};
using RenderPicture = RenderTest;

// The layer counts first, so order 99 on Field comes before everything and order -9 on Particle
// after it. A group takes part with its own order, 1, and what is inside is sorted only within it:
// neither order 50 nor the nested group's Particle layer gets out. The two sprites of order 2 are
// left to the hierarchy.
TEST_F(RenderTest, DrawsByLayerThenOrderThenHierarchyWithAGroupAsOne) {
    // Each sprite's x is its expected place.
    const SceneObject& root = PlaceSprites(R"(
children:
  - { position: [0.6, 0], SpriteRenderer: { sortingLayer: Particle, order: -9 } }
  - { position: [0.4, 0], SpriteRenderer: { order: 2 } }
  - { position: [0.5, 0], SpriteRenderer: { order: 2 } }
  - SortingGroup: { order: 1 }
    children:
      - { position: [0.3, 0], SpriteRenderer: { order: 50 } }
      - { SortingGroup: { order: 7 }, position: [0.2, 0], SpriteRenderer: { sortingLayer: Particle } }
  - { position: [0.1, 0], SpriteRenderer: { sortingLayer: Field, order: 99 } }
  - { name: Far, position: [40, 0], SpriteRenderer: }
  - { layer: UI, SpriteRenderer: }
)",
                                           Flag(8));
    DrawList list;
    RenderScene::Current().Collect(camera, list);
    std::vector<int> places;
    // Corner 0 is on the left edge, half a unit left of the sprite's x: a sprite at 0.3 has it at
    // -0.2, which gives -2 + 5 = 3. The sprite on layer UI would give 0 and the far one 400, so
    // the list also proves that both are left out.
    for (const auto& quad : list.Quads()) places.push_back(RoundToInt(10 * quad.corners[0].position.x + 5));
    EXPECT_THAT(places, ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_FALSE(root.Find("Far")->GetComponent<SpriteRenderer>()->IsVisible());
}

TEST_F(RenderTest, SpriteBoundsFollowTheParentTheSpriteAndTheFlip) {
    SceneObject& parent = PlaceSprites("{ children: [{ position: [1, 0], SpriteRenderer: }] }", Flag(8));
    SpriteRenderer& renderer = *parent.GetComponentInChildren<SpriteRenderer>();
    // Bounds are read after each change, so a value kept from an earlier read would be caught.
    const auto centerX = [&] { return renderer.Bounds()->Center().x; };
    EXPECT_FLOAT_EQ(centerX(), 1);

    parent.GetTransform().SetPosition(Vec2(2, 0));
    EXPECT_FLOAT_EQ(centerX(), 3);
    // With its pivot on its left edge, the sprite lies to the right of its object, or to the left when flipped.
    renderer.SetSprite(std::make_shared<Sprite>(Sprite{"edge", nullptr, {}, Vec2(100), Vec2(0, 0.5F)}));
    EXPECT_FLOAT_EQ(centerX(), 3.5F);
    renderer.SetFlipX(true);
    EXPECT_FLOAT_EQ(centerX(), 2.5F);
}

TEST_F(RenderPicture, SpritesAreUprightTintedAndFlashed) {
    // The same picture has to come out of a small texture of its own and out of a full page.
    for (const int textureSize : {8, Texture::PageSize}) {
        SceneObject& root = PlaceSprites(R"(
children:
  - { SpriteRenderer: }
  - { position: [2, 0], SpriteRenderer: { color: "#FFFFFF80" } }
  - { name: Flash, position: [-2, 0], SpriteRenderer: }
)",
                                         Flag(textureSize));
        root.Find("Flash")->GetComponent<SpriteRenderer>()->SetHitBlend(1);
        const Bitmap picture = Graphics().Capture();
        EXPECT_THAT(PixelAt(picture, {0, 0.25F}), ElementsAre(255, 0, 0));
        EXPECT_THAT(PixelAt(picture, {0, -0.25F}), ElementsAre(0, 0, 255));
        // An alpha of 0x80 is 128 of 255, so 128 of the red mixes with 127 of the green
        // background.
        EXPECT_THAT(PixelAt(picture, {2, 0.25F}), ElementsAre(128, 127, 0));
        EXPECT_THAT(PixelAt(picture, {-2, 0.25F}), ElementsAre(255, 255, 255));
        // Otherwise the next round would draw over these sprites and could pass on their pixels.
        root.Destroy();
    }
}

TEST_F(RenderPicture, ARenderTextureShowsWhatItsCameraSaw) {
    const auto target = std::make_shared<RenderTexture>(Vec2Int(64));
    // At x = 50 the flag is out of the main camera's view, so red at the origin can only have come
    // through the texture. One Capture has to draw this camera before the sprite that shows its
    // target. Red on top also proves that the texture is not upside down.
    PlaceSprites("{ position: [50, 0], Camera: { size: 0.5 }, SpriteRenderer: }", Flag(8))
        .GetComponent<Camera>()
        ->SetTargetTexture(target);
    PlaceSprites("{ SpriteRenderer: }", std::make_shared<Sprite>(Sprite{"view", target, {{0, 0}, {1, 1}}, Vec2(100)}));
    EXPECT_THAT(PixelAt(Graphics().Capture(), {0, 0.25F}), ElementsAre(255, 0, 0));
}

TEST_F(RenderPicture, PagesKeepTheirPicturesWhenMorePagesArrive) {
    PlaceSprites("{ scale: 0.5, SpriteRenderer: }", Flag(Texture::PageSize));
    // This first frame puts the page on its layer before the others exist. The sample at 0.125 is
    // the middle of the red half of a flag drawn at half size.
    EXPECT_THAT(PixelAt(Graphics().Capture(), {0, 0.125F}), ElementsAre(255, 0, 0));

    // More pages come at once, beside the first one.
    for (int page = 0; page < 4; ++page)
        PlaceSprites(fmt::format("{{ position: [{}, -1.5], scale: 0.5, SpriteRenderer: }}", page - 1.5),
                     Flag(Texture::PageSize));
    const Bitmap picture = Graphics().Capture();
    EXPECT_THAT(PixelAt(picture, {0, 0.125F}), ElementsAre(255, 0, 0));
    EXPECT_THAT(PixelAt(picture, {1.5F, -1.625F}), ElementsAre(0, 0, 255));
}

TEST_F(RenderPicture, PagesThatAreNoLongerDrawnGiveUpTheirLayersAndComeBackWhole) {
    // Each set has more pages than the array is made with, so the first grows it and the second takes its layers.
    // Each flag stands at its own place on its page, so a page drawn from another's layer shows nothing.
    constexpr int Side = 4;
    std::array<std::vector<SceneObject*>, 2> sets;
    for (auto& set : sets)
        for (int page = 0; page < Side * Side; ++page)
            set.push_back(&PlaceSprites(fmt::format("{{ position: [{}, {}], scale: 0.5, SpriteRenderer: }}",
                                                    page % Side - 1.5, page / Side - 1.5),
                                        Flag(Texture::PageSize, {16 * page, 0})));
    const auto show = [&](int shown) {
        for (int set = 0; set < 2; ++set)
            for (SceneObject* object : sets[set]) object->SetActive(set == shown);
        return Graphics().Capture();
    };
    show(0);
    show(1);
    // By now the second set has been drawn with the first one hidden, so the first set's pages
    // have to be brought back in full.
    const Bitmap picture = show(0);
    for (int page = 0; page < Side * Side; ++page) {
        // Page 5, for example, is in column 1 and row 1, so its centre is (-0.5, -0.5), and its
        // flag starts at texel 80 of the page.
        const Vec2 centre(page % Side - 1.5F, page / Side - 1.5F);
        EXPECT_THAT(PixelAt(picture, centre + Vec2(0, 0.125F)), ElementsAre(255, 0, 0)) << page;
        EXPECT_THAT(PixelAt(picture, centre - Vec2(0, 0.125F)), ElementsAre(0, 0, 255)) << page;
    }
}

TEST_F(RenderPicture, APageReadAheadIsDrawnFromItsOwnLayer) {
    // One page is drawn, and another is read ahead meanwhile: each must show its own picture.
    const auto pageFile = [&](int number, int column) {
        Bitmap page{Vec2Int(Texture::PageSize)};
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) page.At(column + x, y)[y < 4 ? 0 : 2] = page.At(column + x, y)[3] = 255;
        const auto file = TempFolder() / fmt::format("page.{}.png", number);
        page.SavePng(file);
        const auto texture = std::make_shared<Texture>(Vec2Int(Texture::PageSize), file);
        return std::make_shared<Sprite>(Sprite{"flag", texture, texture->UvOf({column, 0}, {8, 8}), Vec2(100)});
    };
    const Asset<Sprite> drawn = pageFile(0, 0), readAhead = pageFile(1, 64);
    PlaceSprites("{ position: [-1, 0], scale: 0.5, SpriteRenderer: }", drawn);
    readAhead->texture->Preload();
    // These frames draw only the first page, which leaves the preloaded one time to arrive while
    // no sprite uses it. Placing its sprite earlier would test ordinary loading instead.
    for (int frame = 0; frame < 30; ++frame) Graphics().DrawFrame();

    PlaceSprites("{ position: [1, 0], scale: 0.5, SpriteRenderer: }", readAhead);
    const Bitmap picture = Graphics().Capture();
    for (const float x : {-1.0F, 1.0F}) {
        EXPECT_THAT(PixelAt(picture, {x, 0.125F}), ElementsAre(255, 0, 0)) << x;
        EXPECT_THAT(PixelAt(picture, {x, -0.125F}), ElementsAre(0, 0, 255)) << x;
    }
}

TEST_F(RenderPicture, OutlinedSpritesLeaveThePictureOfTheirWholeRectangles) {
    SceneObject& root = Place(R"(
children:
  - { position: [-1.2, 2], SpriteRenderer: { sprite: "IngameAtlas[tree_a_Stage_001]" } }
  - { position: [1.2, 2], SpriteRenderer: { sprite: "IngameAtlas[lobby_wall_Stage_001]", flipX: true } }
  - { position: [-1, -1], scale: 0.7, SpriteRenderer: { sprite: "IngameAtlas[bed_Stage_001_3s]", flipY: true } }
  - { position: [1, -1], rotation: 30, SpriteRenderer: { sprite: "IngameAtlas[tile_base_Stage_001]" } }
  - { name: Flash, position: [0, -3], SpriteRenderer: { sprite: "IngameAtlas[vending_Stage_001]", additive: true } }
)");
    root.Find("Flash")->GetComponent<SpriteRenderer>()->SetHitBlend(0.5F);
    const auto renderers = root.GetComponentsInChildren<SpriteRenderer>();
    // With four points or fewer, an outline could be the rectangle itself, and the two pictures
    // would agree without proving anything.
    for (const auto& renderer : renderers) ASSERT_GT(renderer->GetSprite()->outline.size(), 4U);
    const Bitmap outlined = Graphics().Capture();
    // Read now, as the next Capture replaces the figures of the last frame.
    const int outlinedQuads = Graphics().LastFrame().quads;

    for (const auto& renderer : renderers) {
        // The sprite is shared, so the full rectangle goes into a copy and leaves the atlas's own
        // sprite alone.
        auto whole = std::make_shared<Sprite>(*renderer->GetSprite());
        whole->outline = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        renderer->SetSprite(whole);
    }
    const Bitmap picture = Graphics().Capture();
    EXPECT_GT(outlinedQuads, Graphics().LastFrame().quads);
    int largestDifference = 0;
    for (std::size_t i = 0; i < picture.pixels.size(); ++i)
        largestDifference = std::max(largestDifference, std::abs(picture.pixels[i] - outlined.pixels[i]));
    // Interpolating over other triangles may round a channel the other way.
    EXPECT_LE(largestDifference, 1);
}

TEST_F(RenderPicture, GlyphsAddedLaterLeaveThePixelsOfThoseBeforeAtBothSizesAndThePageKeepsItsLayer) {
    // Each glyph goes up alone, as the page keeps no copy: beside one of odd width, a new one must not touch its
    // neighbour's pixels at the half size either, which the quarter-size drawings show.
    std::vector<SceneObject*> glyphs;
    const auto place = [&](std::u32string_view text, float y) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const GlyphCache::Picture glyph = GlyphCache::Instance().Find(Fonts::Instance().Find(text[i]), 27, 0);
            for (const float scale : {1.0F, 0.25F}) {
                // A sprite's size counts 100 to a world unit and the screen has 128 pixels to one,
                // so dividing by 1.28 gives each texel one pixel. A glyph 16 texels wide becomes
                // 12.5, or 0.125 units, which is 16 pixels, and 4 at the quarter size.
                const Vec2 pixels = glyph.uv.Size() * static_cast<float>(Texture::PageSize) * scale;
                glyphs.push_back(&PlaceSprites(
                    fmt::format("{{ position: [{}, {}], SpriteRenderer: }}", 0.4F * i - 2.5F + 3 * (1 - scale), y),
                    std::make_shared<Sprite>(Sprite{"glyph", glyph.page, glyph.uv, pixels / 1.28F})));
            }
        }
    };
    // The glyphs of the lower half of the screen are those placed first.
    const auto lowerHalf = [](const Bitmap& picture) {
        // Rows run from the top, so the second half of the data is the lower half of the screen,
        // where y is negative.
        return std::vector(picture.pixels.begin() + picture.pixels.size() / 2, picture.pixels.end());
    };
    place(U"Wilmå", -2);
    const auto first = lowerHalf(Graphics().Capture());
    // The background has only channels of 0 and 255, so values in between come from the soft edges
    // of glyphs. Without them, the comparisons below would hold for an empty screen.
    ASSERT_GT(std::ranges::count_if(first, [](std::uint8_t channel) { return channel > 0 && channel < 255; }), 100);

    place(U"fjœ", 2);
    EXPECT_TRUE(lowerHalf(Graphics().Capture()) == first) << "the glyphs added later changed those before";

    // More pages than the array holds are drawn while the glyphs are not, and the glyph page must stay whole.
    for (int page = 0; page < 16; ++page) PlaceSprites("{ scale: 0.5, SpriteRenderer: }", Flag(Texture::PageSize));
    // Glyphs and flags are switched in opposite ways, so just one kind is drawn at a time. Objects
    // without a sprite, such as the camera, are left alone, as nothing would be drawn without it.
    const auto showGlyphs = [&](bool isShown) {
        for (SceneObject& object : GetWorld().Root().Children())
            if (object.GetComponent<SpriteRenderer>())
                object.SetActive((std::ranges::find(glyphs, &object) != glyphs.end()) == isShown);
    };
    showGlyphs(false);
    Graphics().Capture();
    showGlyphs(true);
    EXPECT_TRUE(lowerHalf(Graphics().Capture()) == first) << "the glyph page came back without its glyphs";
}

// The orders run from 0 to 299 in each of the five sets, so the sorted list changes page from one
// sprite to the next: the first five quads already come from five pages. One call for all 1500 is
// possible only if a change of page does not end a batch.
TEST_F(RenderPicture, ManySpritesOfSeveralPagesAreOneDrawCall) {
    for (int page = 0; page < 5; ++page)
        PlaceSprites("{ children: [{ each: 300, scale: 0.1, SpriteRenderer: { order: $index } }] }",
                     Flag(Texture::PageSize));
    Graphics().Capture();
    EXPECT_EQ(Graphics().LastFrame().quads, 1500);
    EXPECT_EQ(Graphics().LastFrame().drawCalls, 1);
    EXPECT_THAT(Graphics().LastFrame().drawCallsByCamera, ElementsAre(testing::Pair(&camera, 1)));
}

} // namespace
} // namespace velmora
