#pragma once

#include "game/stage/AutoStageWallBuilder.h"
#include "game/stage/StageDrivenBehavior.h"
#include "game/stage/WallDrop.h"

namespace velmora {

class MaterialEffect;

/// A stretch of floor that joins the hotel when its area opens. Its own tile maps say where, and are shown only for the
/// flash of the opening.
class Corridor final : public StageDrivenBehavior {
public:
    Tag IdTag() const override { return areaId; }
    const Ref<Tilemap>& FloorTilemap() const { return floorTilemap; }

protected:
    void OnStart() override;

private:
    using Walls = std::vector<Ref<OutsideWall>>;

    void Unlock();
    void SetActiveFloorTilemap(bool isActive);
    Routine HideFloorTilemapRoutine();
    void OnChangedWalls(const AutoStageWallBuilder::WallGroups& rightTop,
                        const AutoStageWallBuilder::WallGroups& leftTop);
    Routine DropDownWallsRoutine(Walls walls);

    SOTag areaId;
    Ref<MaterialEffect> tileMaterialEffect;
    Ref<Tilemap> floorTilemap;
    /// Tiles that are never copied to the stage's floor.
    Ref<Tilemap> noCopiedTilemap;
    Asset<WallDrop> drop;

    std::vector<Vec2Int> _cachedCellPositions;

    BOOST_DESCRIBE_CLASS(Corridor, (StageDrivenBehavior), (), (),
                         (areaId, tileMaterialEffect, floorTilemap, noCopiedTilemap, drop))
};

} // namespace velmora
