#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Collider;
class SpriteRenderer;

/// One cell's length of the low wall along the floor's far edges.
class OutsideWall final : public Component {
public:
    SpriteRenderer& WallModel() const { return *wallModel; }
    /// The corner post.
    SpriteRenderer& Joint() const { return *joint; }
    Collider& GetCollider() const { return *col; }

    /// A flipped piece runs along y instead of x.
    void SetFlip(bool isFlip);
    void SetEnableJoint(bool enable);

    /// The cell of the floor tile map that it stands in.
    Vec2Int CellPosition{0};

private:
    Ref<SpriteRenderer> joint;
    Ref<SpriteRenderer> wallModel;
    Ref<Collider> col;

    BOOST_DESCRIBE_CLASS(OutsideWall, (Component), (), (), (joint, wallModel, col))
};

} // namespace velmora
