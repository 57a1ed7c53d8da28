/*
 * Maintains the object tree, in which each parent owns its children, and derives from it which
 * objects are active. `_isActiveSelf` is an object's own switch, while `_isActive` also needs an
 * active parent. Changes of switch or parent end in `RefreshActivation`, which updates the flags
 * of the whole subtree before it calls any component. Destroyed objects are handed to the world's
 * list rather than freed on the spot, so references on the call stack stay valid for the moment.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace velmora {

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
    if (_isDestroyed || std::exchange(_isActiveSelf, active) == active) return;
    if (_parent) _parent->NoteChildrenChanged();
    RefreshActivation();
}

void SceneObject::RefreshActivation() {
    // Handlers may change the tree, so the components are gathered first and no handler runs
    // during the walk.
    std::vector<Component*> affected;
    SpreadActivation(_parent && _parent->_isActive, affected);
    // Stable, so that among equal priorities parents stay ahead of their children.
    std::ranges::stable_sort(affected, {}, &Component::Priority);

    // All routines stop before the first `OnDisable`, including those of components that are
    // switched off themselves.
    if (!_isActive)
        for (Component* component : affected) component->StopAllRoutines();
    for (Component* component : affected) component->Synchronize();
}

void SceneObject::SpreadActivation(bool isParentActive, std::vector<Component*>& affected) {
    const bool active = isParentActive && _isActiveSelf;
    // An unchanged object ends the walk: below a child whose own switch is off, nothing can
    // change.
    if (std::exchange(_isActive, active) == active) return;
    for (const auto& component : _components) affected.push_back(component.get());
    for (const auto& child : _children) child->SpreadActivation(active, affected);
}

void SceneObject::Destroy() {
    if (!_isDestroyed) DestroyAll(std::array{this});
}

void SceneObject::DestroyAll(std::span<SceneObject* const> objects) {
    // Deactivating first puts `OnDisable` ahead of `OnDestroy`.
    for (SceneObject* object : objects) object->SetActive(false);

    std::vector<SceneObject*> dying;
    for (SceneObject* object : objects)
        object->VisitSubtree([&](SceneObject& each) {
            // When a parent and its child are both passed in, the child is still listed once. The
            // flag also makes a `Destroy` call from `OnDestroy` do nothing.
            if (!std::exchange(each._isDestroyed, true)) dying.push_back(&each);
        });

    for (SceneObject* object : dying)
        for (const auto& component : object->_components) component->NotifyDestroy();

    // Refs expire only after the last `OnDestroy`, so the handlers can still reach one another.
    for (SceneObject* object : dying) {
        for (const auto& component : object->_components) component->ExpireRefs();
        object->_transform.ExpireRefs();
        object->ExpireRefs();
    }
    for (SceneObject* object : objects)
        if (object->_parent) World::Current()._destroyed.push_back(object->Detach());
}

void SceneObject::KeepAcrossScenes() {
    // Only the mark on the topmost object counts, so the object moves to the root first.
    SetParent(nullptr);
    _isKept = true;
}

bool SceneObject::IsKeptAcrossScenes() const {
    const SceneObject* top = this;
    while (top->Parent()) top = top->Parent();
    return top->_isKept;
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (!parent) parent = &World::Current().Root();
    if (parent == _parent || _isDestroyed) return;
    // An object without a parent has no place in the tree to be moved from, and going below itself
    // would close a loop.
    if (!_parent || parent->_isDestroyed || parent->IsAtOrBelow(*this))
        throw std::logic_error("Cannot put " + Path() + " under " + parent->Path());

    // Read before the move, because the world placement depends on the old parent.
    const Vec3 position = _transform.Position();
    const Vec3 angles = _transform.EulerAngles();
    Vec3 scale = _transform.LossyScale();
    parent->Attach(Detach());

    if (worldPositionStays) {
        const Vec3 parentScale = parent->_transform.LossyScale();
        // A world scale of 6 under a parent scaled by 2 becomes a local 3. Where the parent's
        // scale is 0 there is nothing to divide by, and the local scale stays.
        for (int axis = 0; axis < 3; ++axis)
            scale[axis] = parentScale[axis] == 0 ? _transform.LocalScale()[axis] : scale[axis] / parentScale[axis];
        _transform.SetPosition(position);
        _transform.SetEulerAngles(angles);
        _transform.SetLocalScale(scale);
    }
    // Last, so that handlers already see the final placement.
    RefreshActivation();
}

bool SceneObject::IsAtOrBelow(const SceneObject& other) const {
    return this == &other || (_parent && _parent->IsAtOrBelow(other));
}

std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + "/" + _name : _name;
}

SceneObject& SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
    SceneObject& added = *child;
    Attach(std::move(child));
    added.RefreshActivation();
    return added;
}

void SceneObject::Attach(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    child->_transform.Invalidate();
    _children.push_back(std::move(child));
    NoteChildrenChanged();
}

// Needs a parent. Ownership passes to the caller, and `_isActive` keeps its old value until the
// next `RefreshActivation`.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    auto self = std::move(*place);
    _parent->_children.erase(place);
    std::exchange(_parent, nullptr)->NoteChildrenChanged();
    return self;
}

void SceneObject::NoteChildrenChanged() {
    ++_childrenRevision;
    // Only active objects are ranked, so changes below an inactive one leave the ranks valid.
    if (_isActive) World::Current()._areRanksStale = true;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const auto slash = path.find('/');
    // The first child with the name decides; a later one of the same name is not tried, even if
    // the rest of the path fails.
    for (SceneObject& child : Children())
        if (child._name == path.substr(0, slash))
            return slash == std::string_view::npos ? Ref(child) : child.Find(path.substr(slash + 1));
    return {};
}

Ref<SceneObject> SceneObject::FindShown(std::string_view path) const {
    const std::string_view name = path.substr(0, path.find('/'));
    for (SceneObject& child : Children()) {
        if (!child.IsActive()) continue;
        if (child._name == path) return child;
        // Levels may be skipped: "Menu/Ok" finds an "Ok" at any depth below a shown "Menu". A
        // child that equals `name` here has a slash after it in `path`, as a path without one
        // matched above.
        if (Ref<SceneObject> found = child.FindShown(child._name == name ? path.substr(name.size() + 1) : path))
            return found;
    }
    return {};
}

int SceneObject::SiblingIndex() const {
    const Owned& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &Owned::value_type::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    SceneObject& parent = *_parent;
    index = std::clamp(index, 0, parent.ChildCount() - 1);
    if (index == SiblingIndex()) return;
    // Without `RefreshActivation`, so reordering calls no handlers.
    parent.Attach(Detach());
    // Moving A to 2 in A B C D: the re-attached list is B C D A, and rotating its tail gives B C A
    // D.
    std::rotate(parent._children.begin() + index, parent._children.end() - 1, parent._children.end());
}

int SceneObject::HierarchyRank() const {
    World& world = World::Current();
    // Ranks are recounted only when someone asks after a change, so many changes in a row cost one
    // walk.
    if (std::exchange(world._areRanksStale, false)) {
        int nextRank = 0;
        world.Root().RankSubtree(nextRank);
    }
    return _rank;
}

void SceneObject::RankSubtree(int& nextRank) {
    // Parents come before their children: a root with children A and B, and A1 below A, gives 0, A
    // 1, A1 2, B 3. Inactive branches are skipped and keep old numbers.
    _rank = nextRank++;
    for (const auto& child : _children)
        if (child->_isActive) child->RankSubtree(nextRank);
}

void SceneObject::VisitSubtree(const std::function<void(SceneObject&)>& visit) {
    visit(*this);
    for (const auto& child : _children) child->VisitSubtree(visit);
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    // Must come before `Synchronize`, which reads the object. On an active object `OnWake` has run
    // by the time this method returns.
    added._object = this;
    added.Synchronize();
    return added;
}

} // namespace velmora
