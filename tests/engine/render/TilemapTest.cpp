/*
 * Checks how a Tilemap is filled from content, how it converts between cells and the world, and
 * what it draws. The first test reads the cells back, while the second looks for gaps in a picture
 * and adds up the area of the quads.
 */
#include "engine/render/Tilemap.h"

#include "engine/render/DrawList.h"
#include "support/WorldTest.h"

namespace velmora {
namespace {

using TilemapTest = WorldTest;
using TilemapPicture = WorldTest;

TEST_F(TilemapTest, ContentPaintsRectanglesThenPatchesThenRows) {
    Tilemap& map = *Place(R"(
        cell: [10, 0]
        Tilemap:
          tile: IngameAtlas[tile_path_Stage_001] IngameAtlas[tile_lobby_Stage_001]
          cells: [-2, -1, 4, 3]
          patches: [{tile: none, cells: [[-2, -1, 1, 3]]}]
          legend: {c: "IngameAtlas[tile_clear]"}
          origin: [20, 0]
          rows: [".c", "c."]
    )")
                        .GetComponent<Tilemap>();

    // The rectangle gives 4 * 3 = 12 tiles, the patch takes the 3 of column -2 away and the rows
    // add 2, which makes 11. The bounds shrink with the patch and end one past the last tile, at
    // (21, 1). The last row is the lowest, so "c." fills (20, 0).
    EXPECT_EQ(map.CellBounds(), (CellRect{{-1, -1}, {22, 2}}));
    EXPECT_EQ(map.Cells().size(), 11U);
    EXPECT_TRUE(map.HasTile({20, 0}) && map.HasTile({21, 1}));
    EXPECT_EQ(map.GetSprite({1, 1})->name, "tile_path_Stage_001");
    // The coordinates add up to 2 above and to -1 here, and the two tiles alternate. In C++ -1 % 2
    // is -1, so negative cells need care.
    EXPECT_EQ(map.GetSprite({-1, 0})->name, "tile_lobby_Stage_001");
    // Less the map's own (10, 0) this is (-0.5, -0.5), which has to round down; cutting off the
    // fraction would give (0, 0).
    EXPECT_EQ(map.WorldToCell(CellToPlane({9.5F, -0.5F})), Vec2Int(-1, -1));
    EXPECT_EQ(map.WorldToCell(map.CellCenterToWorld({3, -7})), Vec2Int(3, -7));

    map.ClearAllTiles();
    EXPECT_TRUE(map.CellBounds().IsEmpty());
    EXPECT_THROW(Place("Tilemap: {legend: {}, rows: [x]}"), ContentError);
}

TEST_F(TilemapPicture, ALargeFloorFillsTheViewWithoutSeamsAndDrawsLittleMore) {
    Place(R"(Camera: {background: "#000000"})");
    const Tilemap& map = *Place(R"(
        Tilemap:
          tile: IngameAtlas[tile_ground_Stage_001] IngameAtlas[tile_ground2_Stage_001] IngameAtlas[tile_ground_Stage_001]
          cells: [-100, -100, 200, 200]
          patches:
            - {tile: "IngameAtlas[tile_lobby_Stage_001]", cells: [-2, -2, 5, 5]}
            - {tile: "IngameAtlas[tile_corridor_Stage_001]", cells: [3, -1, 9, 3]}
            - {tile: "IngameAtlas[tile_path_Stage_001]", cells: [-1, -12, 2, 10]}
    )")
                              .GetComponent<Tilemap>();
    Step();
    const Bitmap picture = Screenshot("TileFloor");
    int darkPixels = 0;
    for (int y = 0; y < picture.size.y; ++y)
        for (int x = 0; x < picture.size.x; ++x) darkPixels += picture.At(x, y)[1] < 100;
    // The background is black, so any gap between tiles leaves a pixel with little green.
    EXPECT_EQ(darkPixels, 0);

    const Rect view = Rect::Around({0, 0}, {5.6F, 10});
    DrawList list;
    list.Begin(view, 128);
    map.Draw(list);
    float drawnArea = 0;
    for (const DrawList::Quad& quad : list.Quads()) {
        float twiceArea = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const Vec2 from = quad.corners[i].position, to = quad.corners[(i + 1) % 4].position;
            // The sum is twice the signed area, 2 or -2 for a unit square, depending on which way
            // its corners run.
            twiceArea += from.x * to.y - to.x * from.y;
        }
        drawnArea += std::abs(twiceArea) / 2;
    }
    EXPECT_LT(drawnArea, 1.45F * view.Width() * view.Height());
}

} // namespace
} // namespace velmora
