#pragma once

#include "game/stage/WallDrop.h"

namespace velmora {

/// A room's two rows of back walls, which drop into place when the room appears.
class WallGroup final : public Component {
public:
    /// The left row falls first. The room runs it.
    Routine DropDownRoutine() const;

private:
    using Row = std::vector<Ref<SpriteRenderer>>;

    void DropDownReadyWalls(const Row& walls, const Ref<SpriteRenderer>& joint) const;
    Routine DropDownWallsRoutine(Row walls, Ref<SpriteRenderer> joint) const;

    Row leftWallSprites;
    Ref<SpriteRenderer> leftJoint;
    Row rightWallSprites;
    Ref<SpriteRenderer> rightJoint;
    Asset<WallDrop> drop;

    BOOST_DESCRIBE_CLASS(WallGroup, (Component), (), (),
                         (leftWallSprites, leftJoint, rightWallSprites, rightJoint, drop))
};

} // namespace velmora
