#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace velmora {

class Template;
class TutorialArrow;
class TutorialDialog;
class TutorialFocus;

/// What a sequence shows the way with.
class TutorialTool {
public:
    /// One that follows nothing, made if need be.
    TutorialArrow& GetArrow();
    void ClearArrows();
    const std::vector<Ref<TutorialArrow>>& Arrows() const { return _arrows; }

    /// Leaves one arrow on each of these and none elsewhere. An arrow that is in place already is not disturbed.
    void PointAt(const std::vector<Ref<Transform>>& targets, Vec2 startOffset = Vec2(0));

    Ref<TutorialFocus> Focus;
    Ref<TutorialDialog> Dialog;

private:
    Asset<Template> arrowPrefab;

    std::vector<Ref<TutorialArrow>> _arrows;

    BOOST_DESCRIBE_CLASS(TutorialTool, (), (Focus, Dialog), (), (arrowPrefab))
};

} // namespace velmora
