#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Signal.h"

#include <string_view>

namespace velmora {

class RectTransform;
class SceneObject;
class ScrollView;

/// The shared helpers that work on scene objects and the canvas.
namespace CommonExtends {

/// Makes the handler the only one of the event.
template <class Owner, class Handler, class... Args>
void SetListener(Signal<Args...>& event, Owner& owner, Handler handler) {
    event.Clear();
    event.Connect(owner, std::move(handler));
}

/// The first descendant of that name, depth first.
Ref<SceneObject> FindRecursive(const SceneObject& parent, std::string_view childName);

/// The position of a vertical view that matches how far down its content the target's bottom edge lies.
float CalculateNormalizedPosition(const ScrollView& view, const RectTransform& target);

/// Scrolls there at an even speed.
Routine ScrollToRoutine(Ref<ScrollView> view, Ref<RectTransform> target, float duration = 0.5F);

} // namespace CommonExtends
} // namespace velmora
