/*
 * Keeps track of what can be drawn and turns it into a draw list for one camera. Collect culls the
 * renderers, gives each an item under its innermost sorting group, sorts the items and draws them
 * group by group. The items and group numbers are scratch data, valid only within one Collect.
 */
#include "engine/render/RenderScene.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace velmora {
namespace {

bool IsInView(const Renderer& renderer, const Camera& camera, const Rect& view) {
    if (!camera.Sees(renderer.Object().GetLayer())) return false;
    const auto bounds = renderer.Bounds();
    return bounds && bounds->Overlaps(view);
}

} // namespace

void RenderScene::Add(Renderer& renderer) {
    renderer._sceneIndex = _renderers.size();
    _renderers.push_back(&renderer);
}

// Fills the gap with the last renderer, so removal takes constant time but changes the order of
// the list. A renderer that is not registered is ignored, as the slot at its index does not hold
// it.
void RenderScene::Remove(Renderer& renderer) {
    const std::size_t index = renderer._sceneIndex;
    if (index >= _renderers.size() || _renderers[index] != &renderer) return;
    _renderers[index] = _renderers.back();
    _renderers[index]->_sceneIndex = index;
    _renderers.pop_back();
}

std::vector<Camera*> RenderScene::Cameras() const {
    std::vector<Camera*> cameras = _cameras;
    if (_isSceneHidden) std::erase_if(cameras, [](Camera* each) { return !each->Object().IsKeptAcrossScenes(); });
    // False sorts before true, so cameras that draw into textures come first and their pictures
    // are ready for the others. Depth decides within each half.
    std::ranges::stable_sort(cameras, {},
                             [](Camera* each) { return std::pair(!each->TargetTexture(), each->Depth()); });
    return cameras;
}

bool RenderScene::IsInAnyView(const Renderer& renderer) const {
    return std::ranges::any_of(_cameras, [&](Camera* camera) { return IsInView(renderer, *camera, camera->View()); });
}

void RenderScene::Collect(const Camera& camera, DrawList& list) {
    const Rect view = camera.View();
    list.Begin(view, static_cast<float>(camera.PixelSize().y) / view.Height());

    _items.clear();
    _groupNumbers.clear();
    for (const Renderer* renderer : _renderers) {
        if (!IsInView(*renderer, camera, view)) continue;
        const SceneObject& object = renderer->Object();
        if (_isSceneHidden && !object.IsKeptAcrossScenes()) continue;
        const int group = GroupAround(&object);
        _items.push_back(
            {group, renderer->GetSortingLayer(), renderer->SortingOrder(), object.HierarchyRank(), 0, renderer});
    }
    // The group number comes first, so each group's items end up side by side for DrawGroup to
    // find.
    std::ranges::stable_sort(
        _items, {}, [](const Item& item) { return std::tuple(item.group, item.layer, item.order, item.rank); });
    DrawGroup(0, list);
}

int RenderScene::GroupAround(const SceneObject* object) {
    while (object && !_groups.contains(object)) object = object->Parent();
    if (!object) return 0;

    const SortingGroup& group = *_groups.at(object);
    // Numbers start at 1, as 0 means outside all groups.
    const auto [entry, isNew] = _groupNumbers.try_emplace(&group, _groupNumbers.size() + 1);
    // Copied before the recursion below, which may insert into the map and invalidate `entry`.
    const int number = entry->second;
    if (isNew) {
        const int outer = GroupAround(object->Parent());
        _items.push_back({outer, group.GetSortingLayer(), group.SortingOrder(), object->HierarchyRank(), number, {}});
    }
    return number;
}

// Draws a nested group in full at the place of its own item. A renderer of order 100 in a group of
// order 5 is thus still drawn before an ungrouped one of order 6 in the same layer.
void RenderScene::DrawGroup(int number, DrawList& list) const {
    for (auto item = std::ranges::lower_bound(_items, number, {}, &Item::group);
         item != _items.end() && item->group == number; ++item) {
        if (item->renderer)
            item->renderer->Draw(list);
        else
            DrawGroup(item->number, list);
    }
}

} // namespace velmora
