#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace velmora {

class Component;

/// Whether a search also looks at objects that are hidden.
enum class Inactive { Skip, Include };

/// A node of the hierarchy: a name, a transform, components, and the children that it owns.
class SceneObject final : public Referable {
public:
    /// A loose object, which nothing wakes until `AddChild` or `World::Add` places it.
    explicit SceneObject(std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }
    Transform& GetTransform() const { return _transform; }

    /// The object's own switch.
    bool IsActiveSelf() const { return _isActiveSelf; }
    /// In the world, and switched on together with everything above it.
    bool IsActive() const { return _isActive; }
    void SetActive(bool active);

    /// Disables the object and everything below it, calls `OnDestroy` and empties all references to them. The memory
    /// stays until the frame ends, so a caller that destroys itself can run to its end.
    void Destroy();

    /// Moves the object to the top of the hierarchy, where it survives the loading of scenes.
    void KeepAcrossScenes();
    /// Itself or the top object above it survives the loading of scenes.
    bool IsKeptAcrossScenes() const;

    /// Null at the top of the hierarchy.
    SceneObject* Parent() const { return _parent && !_parent->_isWorldRoot ? _parent : nullptr; }
    /// Becomes the last child of `parent`, or a top object when that is null.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    bool IsAtOrBelow(const SceneObject& other) const;
    /// The names from the top down to here, for messages.
    std::string Path() const;

    SceneObject& AddChild(std::unique_ptr<SceneObject> child);
    SceneObject& CreateChild(std::string name) { return AddChild(std::make_unique<SceneObject>(std::move(name))); }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(index); }
    /// Not to be iterated while children come or go.
    auto Children() const { return ObjectRange{_children}; }
    /// The direct child of that name, or the object at a path such as "Body/Title".
    Ref<SceneObject> Find(std::string_view path) const;
    /// The first shown object at a path such as "Popup/OkButton": each name is anywhere below the one before.
    Ref<SceneObject> FindShown(std::string_view path) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(_parent->ChildCount() - 1); }

    /// Orders the world's active objects depth first.
    int HierarchyRank() const;
    /// Changes when a child comes, goes, is reordered, shown or hidden.
    std::uint32_t ChildrenRevision() const { return _childrenRevision; }
    /// How often the object, or one above it, has gone back to the pool.
    std::uint32_t TimesPooled() const { return _timesPooled; }

    /// On an active object the component wakes at once.
    Component& AddComponent(std::unique_ptr<Component> component);
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The first component that is a `T`, which may be an interface.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : _components)
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        return {};
    }

    /// Looks at this object first, then below it, depth first.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        Ref<T> found = GetComponent<T>();
        for (auto child = _children.begin(); !found && child != _children.end(); ++child)
            if ((*child)->IsSearched(inactive)) found = (*child)->GetComponentInChildren<T>(inactive);
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        CollectComponents(inactive, found);
        return found;
    }

    /// Looks at this object first, then above it.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParent<T>();
    }

private:
    friend class Pool;
    friend class World;

    using Owned = std::vector<std::unique_ptr<SceneObject>>;

    /// Shows owned objects as plain references.
    struct ObjectRange {
        struct Iterator : Owned::const_iterator {
            SceneObject& operator*() const { return **base(); }
        };
        const Owned& objects;
        Iterator begin() const { return {objects.begin()}; }
        Iterator end() const { return {objects.end()}; }
    };

    template <class T>
    void CollectComponents(Inactive inactive, std::vector<Ref<T>>& found) const {
        for (const auto& component : _components)
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        for (const auto& child : _children)
            if (child->IsSearched(inactive)) child->CollectComponents(inactive, found);
    }

    bool IsSearched(Inactive inactive) const { return _isActiveSelf || inactive == Inactive::Include; }
    void VisitSubtree(const std::function<void(SceneObject&)>& visit);
    std::unique_ptr<SceneObject> Detach();
    void Attach(std::unique_ptr<SceneObject> child);
    void NoteChildrenChanged();
    void RefreshActivation();
    void SpreadActivation(bool isParentActive, std::vector<Component*>& affected);
    void RankSubtree(int& nextRank);
    static void DestroyAll(std::span<SceneObject* const> objects);

    std::string _name;
    mutable Transform _transform{*this};
    SceneObject* _parent = nullptr;
    Owned _children;
    std::vector<std::unique_ptr<Component>> _components;
    Layer _layer = Layer::Default;
    int _rank = 0;
    std::uint32_t _childrenRevision = 0;
    std::uint32_t _timesPooled = 0;
    bool _isActiveSelf = true;
    bool _isActive = false;
    bool _isKept = false;
    bool _isDestroyed = false;
    bool _isWorldRoot = false;
};

} // namespace velmora
