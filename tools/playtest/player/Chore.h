#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string_view>

namespace velmora {

class Component;
class SceneObject;

/// Something to do in the hotel. Every job there is done by walking to a spot and standing on it.
struct Chore {
    /// What the cat stands on or at for the job, as a person sees it.
    enum class Ground { None, Pad, Pile, StockPad, Furniture };

    std::string_view verb;
    Ref<const Component> subject;
    Vec2 spot{0};
    /// Also true once somebody else has done it. Asked only while the subject exists.
    std::function<bool()> isDone;

    /// How much it matters; cleaning one piece of furniture is 1.
    float worth = 1;
    /// About how long it takes after the walk.
    float seconds = 0;
    /// For a pad that acts only as it is stepped on, so that whoever stands there already must step off first.
    bool needsEntering = false;
    /// For a pile of bills: it goes on the first step onto its mat, but a player still lets go of the stick there.
    bool endsWithStop = false;

    Ground ground = Ground::None;
    /// What is drawn of the ground: the pad, the pile, the stock pad or the piece of furniture. Empty for none.
    Ref<const SceneObject> drawn;
};

} // namespace velmora
