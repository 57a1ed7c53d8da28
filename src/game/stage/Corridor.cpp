#include "game/stage/Corridor.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/effects/MaterialEffect.h"
#include "game/save/UserStageData.h"
#include "game/stage/OutsideWall.h"
#include "game/stage/Stage.h"

namespace velmora {
namespace {

constexpr float SpawnEffectSeconds = 0.8F;

} // namespace

VELMORA_COMPONENT(Corridor);

void Corridor::OnStart() {
    _cachedCellPositions = _stage->WallBuilder().GetFloorCellPositions(floorTilemap);
    SetActiveFloorTilemap(false);
    if (!IsUnlocked()) return unlockConditionBehaviour->OnUnlock.Connect(*this, &Corridor::Unlock);

    // The game may have ended between the payment and the opening.
    if (unlockConditionBehaviour) _stage->Record().UnlockArea(areaId.Name);
    _stage->WallBuilder().UpdateTilesToFloor(_cachedCellPositions, false);
}

void Corridor::Unlock() {
    unlockConditionBehaviour->OnUnlock.Disconnect(*this);
    _stage->Record().UnlockArea(areaId.Name);

    SetActiveFloorTilemap(true);
    _stage->WallBuilder().UpdateTilesToFloor(_cachedCellPositions, false, [self = Ref(*this)](const auto&... walls) {
        if (self) self->OnChangedWalls(walls...);
    });
    if (!tileMaterialEffect) return SetActiveFloorTilemap(false);

    // The corridor's own tiles stay until the flash is over, above the stage's floor that takes them over in the next
    // frame. They do not bounce: a tile map scaled about the hotel's origin would slide in from afar.
    tileMaterialEffect->ReadySpawnEffect();
    tileMaterialEffect->PlaySpawnEffect(nullptr, SpawnEffectSeconds);
    StartRoutine(HideFloorTilemapRoutine());
}

Routine Corridor::HideFloorTilemapRoutine() {
    co_await WaitForSeconds(SpawnEffectSeconds);
    SetActiveFloorTilemap(false);
}

void Corridor::SetActiveFloorTilemap(bool isActive) {
    for (const auto& tilemap : {noCopiedTilemap, floorTilemap})
        if (tilemap) tilemap->Object().SetActive(isActive);
}

void Corridor::OnChangedWalls(const AutoStageWallBuilder::WallGroups& rightTop,
                              const AutoStageWallBuilder::WallGroups& leftTop) {
    for (const auto* groups : {&leftTop, &rightTop}) {
        Walls row;
        for (const auto& [key, line] : *groups) row.insert(row.end(), line.begin(), line.end());
        for (const auto& wall : row) drop->Ready(wall->GetTransform(), {&wall->WallModel(), &wall->Joint()});
        StartRoutine(DropDownWallsRoutine(std::move(row)));
    }
}

Routine Corridor::DropDownWallsRoutine(Walls walls) {
    for (const auto& wall : walls) {
        if (!wall) continue;
        drop->Play(wall->GetTransform(), {&wall->WallModel(), &wall->Joint()});
        co_await drop->Pause();
    }
}

} // namespace velmora
