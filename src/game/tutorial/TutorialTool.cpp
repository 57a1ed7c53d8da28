/*
 * Keeps a growing set of tutorial arrows, in which an arrow without a target counts as free.
 * Clearing a target is how an arrow is given back, and GetArrow takes such a one before it makes
 * another.
 */
#include "game/tutorial/TutorialTool.h"

#include "game/stage/MainCamera.h"
#include "game/tutorial/TutorialArrow.h"
#include "game/widgets/HUDCanvas.h"

namespace velmora {

TutorialArrow& TutorialTool::GetArrow() {
    for (const auto& arrow : _arrows)
        if (!arrow->Target()) return *arrow;

    const auto arrow = ResourceService::Instantiate<TutorialArrow>(arrowPrefab, HUDCanvas::Instance());
    arrow->Init(MainCamera::Instance()->Cam());
    return *_arrows.emplace_back(arrow);
}

void TutorialTool::ClearArrows() {
    for (const auto& arrow : _arrows) arrow->ClearTarget();
}

void TutorialTool::PointAt(const std::vector<Ref<Transform>>& targets, Vec2 startOffset) {
    // Stale arrows are freed first so that the loop below can take them: with arrows on A and B
    // and targets B and C, A's arrow goes to C.
    for (const auto& arrow : _arrows)
        if (std::ranges::find(targets, arrow->Target()) == targets.end()) arrow->ClearTarget();

    for (const auto& target : targets)
        if (std::ranges::none_of(_arrows, [&](const auto& arrow) { return arrow->Target() == target; }))
            GetArrow().FollowTarget(*target, startOffset);
}

} // namespace velmora
