/*
 * Collects the rectangles that need a layout and works through them in Flush, which runs in the
 * layout phase or whenever a caller needs sizes sooner.
 */
#include "engine/canvas/CanvasLayout.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/LayoutGroup.h"

#include <boost/scope_exit.hpp>

namespace velmora {
namespace {

int DepthOf(const SceneObject& object) {
    return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
}

} // namespace

void CanvasLayout::Schedule(RectTransform& root) {
    _dirtyRoots.emplace_back(root);
}

void CanvasLayout::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Layout) Flush();
}

void CanvasLayout::Flush() {
    // A flush asked for during layout returns at once; the outer one carries on until no root is
    // left.
    if (std::exchange(_isFlushing, true)) return;
    BOOST_SCOPE_EXIT_ALL(this) {
        _isFlushing = false;
    };

    // Canvases and groups are checked first, so that whatever they schedule is laid out in this
    // same flush.
    for (Canvas* canvas : _screenCanvases) canvas->FitToScreen();
    for (LayoutGroup* group : _groups) group->CheckChildren();
    while (!_dirtyRoots.empty()) LayOutDirtyRoots();
}

void CanvasLayout::LayOutDirtyRoots() {
    // Roots scheduled during this pass land in the emptied list and wait for the next round.
    auto roots = std::exchange(_dirtyRoots, {});
    std::erase(roots, nullptr);
    // The pass over an upper root also serves those below it.
    std::ranges::stable_sort(roots, {}, [](const Ref<RectTransform>& root) { return DepthOf(root->Object()); });
    for (const Ref<RectTransform>& root : roots) {
        if (!root->_isDirty) continue;
        ++_passCount;
        // Widths are settled throughout the subtree before heights, since a height may depend on
        // the width.
        for (const int axis : {0, 1}) root->LayOut(root->ParentRect(), axis);
    }
}

} // namespace velmora
