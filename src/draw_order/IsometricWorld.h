#pragma once

#include "draw_order/IsometricMath.h"
#include "draw_order/IsometricSorter.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Keeps the scene's enabled boxes and numbers them back to front in every frame.
class IsometricWorld final : public Component {
public:
    /// The scene's world; one with the default settings is made when there is none.
    static IsometricWorld& Instance();
    static bool HasInstance();

    void AddIsometricObject(IsometricObject& object);
    void RemoveIsometricObject(IsometricObject& object);

    /// In the order of registration; with `isCull`, without those that ask to be ignored.
    std::vector<IsometricObject*> GetIsometricObjects(bool isCull = false) const;

    /// Sorts now, for a caller that has rearranged objects and needs their orders at once.
    void SortIsometricObjects();

    IIsometricSorter& IsometricSorter();
    void SetSorterType(IsometricSorterType type) { sorterType = type; }

    /// The diamond of one tile around the origin.
    Vector2Corners4 IsometricIdentityCorners() const;
    Vec2 IsoIdentityDirectionToRightTop() const { return Vec2(tileWidth, tileHeight) / 2.0F; }
    Vec2 IsoIdentityDirectionToLeftTop() const { return Vec2(-tileWidth, tileHeight) / 2.0F; }
    Vec2 IsoIdentityDirectionToLeftBottom() const { return -IsoIdentityDirectionToRightTop(); }
    Vec2 IsoIdentityDirectionToRightBottom() const { return -IsoIdentityDirectionToLeftTop(); }

    /// The outline of a box that grows from the bottom corner of the tile at `position`.
    Vector2Corners6 GetIsometricCubeWorldCorners(Vec2 position, Vec2 extends, float height, Vec2 scale = Vec2(1)) const;

    /// The sort comes after everything that moves objects or the camera in a late update.
    int Priority() const override { return 10'000; }

protected:
    void OnWake() override;

private:
    void OnLateUpdate() override { SortIsometricObjects(); }

    float tileWidth = TileSize.x;
    float tileHeight = TileSize.y;
    IsometricSorterType sorterType = IsometricSorterType::JobSystem;
    bool culling = true;

    std::unique_ptr<IIsometricSorter> _sorter;
    IsometricSorterType _sorterType = sorterType;
    /// A box leaves when it is disabled, which is always before it is destroyed.
    std::vector<IsometricObject*> _isometricObjects;

    BOOST_DESCRIBE_CLASS(IsometricWorld, (Component), (), (), (tileWidth, tileHeight, sorterType, culling))
};

} // namespace velmora
