/*
 * Builds SVG drawings into atlas pages and checks the index and the pixels that come out. Each
 * test writes its sources below `art/` in the temporary folder, runs the build there, and reads
 * back either the sprite's index entry or the errors. `Pixel` relies on `Entry` to find the page
 * and the place on it.
 */
#include "content_build/art/ArtStage.h"

#include "content_build/ContentBuilder.h"
#include "engine/core/Files.h"
#include "support/Test.h"

#include <cairo/cairo.h>

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ArtStageTest : public Test {
protected:
    // Red names no colour of its own and falls back on the default wall, #FF0000, while Blue
    // replaces it.
    ArtStageTest() { Write("palettes/paint.yaml", "default: {wall: '#FF0000'}\nRed: {}\nBlue: {wall: '#0000FF'}"); }

    void Write(const std::string& name, std::string_view text) { Files::Write(TempFolder() / "art" / name, text); }

    // A new builder each time over the same folders, so a second build in a test meets the output
    // of the first.
    ContentBuilder::Report Build() {
        ContentBuilder builder(TempFolder(), TempFolder() / "out");
        AddArtJobs(builder);
        return builder.Run();
    }

    /// The numbers of the sprite's line in the index of the group UI/icons.
    std::vector<double> Entry(const std::string& name) {
        std::istringstream index(Files::Read(TempFolder() / "out/atlases/UI/icons.index"));
        // Stops with the name itself already read, so that the numbers come next. A name that is
        // not there runs to the end and leaves the result empty.
        for (std::string word; index >> word && word != name;) {
        }
        // Reading ends at the first word that is no number, which is the next sprite's name, or at
        // the end of the index.
        return {std::istream_iterator<double>(index), {}};
    }

    /// ARGB at an offset from the sprite's top left corner.
    std::uint32_t Pixel(const std::string& name, int x, int y) {
        const auto entry = Entry(name);
        const auto file = TempFolder() / fmt::format("out/atlases/UI/icons.{:g}.png", entry.at(0));
        cairo_surface_t* page = cairo_image_surface_create_from_png(file.c_str());
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(page));
        // Pages are 2048 pixels wide. Entries 1 and 2 are the sprite's left and top, so offsets
        // below zero reach the border around it.
        const std::uint32_t pixel = pixels[static_cast<int>((entry[2] + y) * 2048 + entry[1] + x)];
        cairo_surface_destroy(page);
        return pixel;
    }
};

TEST_F(ArtStageTest, PacksVariantsAndOutlinesAndFollowsItsSources) {
    Write("World/props/shapes.svg", R"svg(<svg viewBox="0 0 1 1" data-palette="paint">
        <defs><rect id="wall" x="10" width="10" height="20" fill="var(--wall)"/></defs></svg>)svg");
    // At scale 2 the view box of 10 by 20 gives 20 by 40 pixels. The pivot 12 15 lies 2 of 10
    // units from the left, 0.2, and 15 of 20 from the top, which is 0.25 from the bottom.
    Write("UI/icons/all.svg", R"(<svg data-scale="2" data-include="../../World/props/shapes.svg">
        <symbol id="Wall" viewBox="10 0 10 20" data-palette="paint" data-pivot="12 15" data-border="1 2 3 4">
            <use href="#wall"/></symbol>
        <symbol id="Dot" viewBox="0 0 9 9" data-outlines="true"><rect width="9" height="9"/></symbol></svg>)");
    ASSERT_THAT(Build().errors, testing::IsEmpty());

    const auto wall = Entry("Wall_Blue");
    // The first three numbers, page and position, depend on the packing and are left out. The
    // border 1 2 3 4 comes back as 1, 4, 3, 2, and the last 4 before the coordinates counts the
    // outline's corners.
    EXPECT_THAT(std::vector(wall.begin() + 3, wall.end()),
                ElementsAre(20, 40, 0.2, 0.25, 2, 1, 4, 3, 2, 4, 0, 0, 20, 0, 20, 40, 0, 40));
    // Neither remainder can be negative, so a sum of zero means that both coordinates are
    // multiples of four.
    EXPECT_EQ(static_cast<int>(wall[1]) % 4 + static_cast<int>(wall[2]) % 4, 0);
    // The edge colour goes on for four pixels beyond the sprite. Its last pixel is 19, 39, so the
    // far corner of that border is 23, 43.
    EXPECT_EQ(Pixel("Wall_Blue", -4, -4), 0xFF0000FF);
    EXPECT_EQ(Pixel("Wall_Red", 23, 43), 0xFFFF0000);
    EXPECT_EQ(Pixel("Dot_Outline1", 3, 19), 0xFFFFFFFF);
    EXPECT_EQ(Pixel("Dot_Outline1", 19, 19), 0xFF000000);

    // Only the palette changes, not the drawings, and the sprites must be drawn anew all the same.
    Write("palettes/paint.yaml", "Blue: {wall: '#00FF00'}");
    Build();
    EXPECT_EQ(Pixel("Wall_Blue", 0, 0), 0xFF00FF00);
}

TEST_F(ArtStageTest, OutlinesTheVisiblePixelsWithAMarginAndCutsCornersWhereThatPays) {
    // The Speck spans 30 to 34 across and 5 to 9 down. Six pixels more give 24 to 40 and, as 5 - 6
    // lies above the sprite, 0 to 15.
    Write("UI/icons/shapes.svg", R"(<svg data-scale="1">
        <symbol id="Gem" viewBox="0 0 200 120"><path d="M100 20L180 60L100 100L20 60Z"/></symbol>
        <symbol id="Speck" viewBox="0 0 40 40"><rect x="30" y="5" width="4" height="4"/></symbol>
        <symbol id="Blank" viewBox="0 0 40 40"/></svg>)");
    ASSERT_THAT(Build().errors, testing::IsEmpty());

    // Corners in pixels from the sprite's top left, after the border.
    const auto outline = [&](const std::string& name) {
        const auto entry = Entry(name);
        std::vector<std::array<double, 2>> corners;
        // Entry 12 is the number of corners, and their coordinates follow in pairs.
        for (std::size_t i = 13; i + 1 < entry.size(); i += 2) corners.push_back({entry[i], entry[i + 1]});
        EXPECT_EQ(corners.size(), entry.at(12)) << name;
        return corners;
    };
    // A symbol that draws nothing still has an entry, with a corner count of zero.
    EXPECT_THAT(outline("Blank"), testing::IsEmpty());
    // Too small to pay for cut corners: a rectangle six pixels larger on every side, within the sprite.
    EXPECT_THAT(outline("Speck"), testing::UnorderedElementsAre(ElementsAre(24, 0), ElementsAre(40, 0),
                                                                ElementsAre(40, 15), ElementsAre(24, 15)));

    const auto gem = outline("Gem");
    ASSERT_EQ(gem.size(), 8U);
    // Sums the cross products of neighbouring corners, which gives twice the area, signed by the
    // direction of the outline. The rectangle it is measured against is the diamond's 160 by 80
    // with six pixels on every side: 172 by 92.
    double twiceArea = 0;
    for (std::size_t i = 0; i < gem.size(); ++i) {
        const auto [x, y] = gem[i];
        // The last corner pairs with the first, which closes the outline.
        const auto [nextX, nextY] = gem[(i + 1) % gem.size()];
        twiceArea += x * nextY - nextX * y;
        // The diamond's corners lie inside every side, by about the margin.
        for (const auto& [cornerX, cornerY] : {std::pair(100.0, 20.0), {180, 60}, {100, 100}, {20, 60}}) {
            // Divided by the side's length, this is the distance of the diamond's corner from that
            // side, positive on the inner side because the outline runs clockwise on the screen.
            // Five leaves a little room below the margin of six.
            const double cross = (nextX - x) * (cornerY - y) - (nextY - y) * (cornerX - x);
            EXPECT_GE(cross / std::hypot(nextX - x, nextY - y), 5) << i;
        }
    }
    // The diamond and its margin take well under the rectangle around them.
    EXPECT_LT(std::abs(twiceArea) / 2, 0.7 * 172 * 92);
}

TEST_F(ArtStageTest, NamesTheFileAndLineOfAFault) {
    // A sound drawing whose name the last case uses a second time; the error must name the file of
    // the second.
    Write("UI/other/Taken.svg", R"(<svg viewBox="0 0 1 1"/>)");
    const std::pair<const char*, const char*> cases[] = {
        {"<g></svg>", "mismatch"},
        {R"(<symbol id="A" data-palette="ink"/>)", "unknown palette"},
        {R"svg(<symbol id="A" data-palette="paint"><g fill="var(--roof)"/></symbol>)svg", "unknown slot"},
        {R"(<symbol id="A" data-palette="paint" data-variants="Pink"/>)", "unknown variant"},
        {R"(<symbol id="A" data-scale="300"/>)", "too large"},
        {R"(<symbol id="Taken"/>)", "also drawn"},
    };
    for (const auto& [markup, message] : cases) {
        Write("UI/icons/bad.svg", fmt::format("<svg viewBox=\"0 0 10 10\">\n{}\n</svg>", markup));
        EXPECT_THAT(Build().errors, ElementsAre(testing::AllOf(HasSubstr("bad.svg:2"), HasSubstr(message))));
    }
}

} // namespace
} // namespace velmora
