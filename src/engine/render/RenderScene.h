#pragma once

#include "engine/core/PerRun.h"
#include "engine/render/Renderer.h"

#include <unordered_map>

namespace velmora {

class Camera;

/// The enabled cameras, renderers and sorting groups. It culls and orders, and knows nothing of the graphics device.
class RenderScene {
public:
    static RenderScene& Current() { return PerRun<RenderScene>(); }

    void Add(Camera& camera) { _cameras.push_back(&camera); }
    void Remove(Camera& camera) { std::erase(_cameras, &camera); }
    void Add(SortingGroup& group) { _groups[&group.Object()] = &group; }
    void Remove(SortingGroup& group) { _groups.erase(&group.Object()); }
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

    /// While a cover hides the scene, only what is kept across scenes is drawn, so that the pages of the scene left
    /// give their layers up to those of the next one.
    void SetSceneHidden(bool isHidden) { _isSceneHidden = isHidden; }
    bool IsSceneHidden() const { return _isSceneHidden; }

    /// In the order they draw.
    std::vector<Camera*> Cameras() const;
    bool IsInAnyView(const Renderer& renderer) const;

    /// Fills the list with what the camera sees, back to front.
    void Collect(const Camera& camera, DrawList& list);

private:
    /// A visible renderer, or a group that holds one.
    struct Item {
        /// The number of the group around it; 0 outside all groups.
        int group;
        SortingLayer layer;
        int order;
        int rank;
        /// A group's own number, or 0 for a renderer.
        int number;
        const Renderer* renderer;
    };

    /// The number of the innermost group at or above the object, which becomes an item when it is first met.
    int GroupAround(const SceneObject* object);
    void DrawGroup(int number, DrawList& list) const;

    std::vector<Camera*> _cameras;
    bool _isSceneHidden = false;
    std::vector<Renderer*> _renderers;
    std::unordered_map<const SceneObject*, SortingGroup*> _groups;

    std::vector<Item> _items;
    std::unordered_map<const SortingGroup*, int> _groupNumbers;
};

} // namespace velmora
