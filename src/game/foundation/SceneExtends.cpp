/*
 * Searches the hierarchy by name, and scrolls a view to a target whose end position is worked out
 * from world rects.
 */
#include "game/foundation/SceneExtends.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollView.h"
#include "engine/core/Time.h"

namespace velmora::CommonExtends {

Ref<SceneObject> FindRecursive(const SceneObject& parent, std::string_view childName) {
    for (SceneObject& child : parent.Children()) {
        if (child.Name() == childName) return child;
        if (const Ref<SceneObject> found = FindRecursive(child, childName)) return found;
    }
    return {};
}

float CalculateNormalizedPosition(const ScrollView& view, const RectTransform& target) {
    const Rect content = view.Content().WorldRect();
    // Content without height would divide by zero below, so it counts as being at the top.
    if (content.Height() <= 0) return 1;
    // With content 1000 high and the target's bottom edge 250 below its top, this gives 0.75.
    return Clamp01(1 - std::abs(target.WorldRect().min.y - content.max.y) / content.Height());
}

Routine ScrollToRoutine(Ref<ScrollView> view, Ref<RectTransform> target, float duration) {
    const float from = view->NormalizedPosition();
    const float to = CalculateNormalizedPosition(*view, *target);
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        view->SetNormalizedPosition(Lerp(from, to, elapsed / duration));
        co_await NextFrame();
    }
    // The loop ends without reaching `to`; a duration of 0 comes straight here.
    view->SetNormalizedPosition(to);
}

} // namespace velmora::CommonExtends
