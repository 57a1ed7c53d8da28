/*
 * Finds what a test wants to look at or tap in a scene. `Named` gives an object, `PixelOf` turns
 * an object or component into the pixel at its middle, and `TextsThatSpill` reports texts by path
 * and string.
 */
#include "support/Interface.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"
#include "engine/render/Camera.h"

#include <deque>

namespace velmora {

Vec2 PixelOf(SceneObject& object) {
    return Canvas::ScreenCamera().WorldToScreen(RectTransform::Of(object).WorldRect().Center());
}

Vec2 PixelOf(const Component& component) {
    return PixelOf(component.Object());
}

SceneObject& Named(SceneObject& top, std::string_view name) {
    // Breadth first, and `top` itself is compared before its children, so a child wins over a
    // grandchild of the same name.
    for (std::deque queue{&top}; !queue.empty(); queue.pop_front()) {
        if (queue.front()->Name() == name) return *queue.front();
        for (SceneObject& child : queue.front()->Children()) queue.push_back(&child);
    }
    throw std::runtime_error(top.Path() + " holds no " + std::string(name));
}

std::vector<std::string> TextsThatSpill(const SceneObject& top) {
    std::vector<std::string> found;
    for (const Ref<Text>& text : top.GetComponentsInChildren<Text>())
        if (!text->Fits()) found.push_back(text->Object().Path() + ": " + text->String());
    return found;
}

} // namespace velmora
