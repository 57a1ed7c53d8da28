/*
 * Recycles copies of templates. `Take` delivers an inactive copy, either a spare or a newly built
 * one, and `Spawn` enables it once it is placed. `Despawn` disables it, moves it under the
 * inactive shelf and lists it as a spare of its template. `_copies` remembers where each copy came
 * from and its first placement.
 */
#include "engine/scene/Pool.h"

#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace velmora {

SceneObject& Pool::Spawn(const Asset<Template>& source, SceneObject* parent, bool worldPositionStays) {
    // Under the root first, so that `SetParent` can carry the world placement over to the real
    // parent. Otherwise the copy is already in place and `SetParent` returns early.
    SceneObject& object = PerRun<Pool>().Take(source, worldPositionStays ? nullptr : parent);
    object.SetParent(parent);
    object.SetActive(true);
    return object;
}

SceneObject& Pool::Spawn(const Asset<Template>& source, Vec3 position, Vec3 eulerAngles, SceneObject* parent) {
    SceneObject& object = PerRun<Pool>().Take(source, parent);
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetEulerAngles(eulerAngles);
    object.SetActive(true);
    return object;
}

SceneObject& Pool::Take(const Asset<Template>& source, SceneObject* parent) {
    if (!source) throw std::logic_error("Cannot spawn without a template");
    if (!parent) parent = &World::Current().Root();
    if (SceneObject* spare = TakeSpare(*source, *parent)) return *spare;

    auto built = source->Build();
    // Switched off before it joins the tree, or `AddChild` could wake it before the caller has
    // placed it.
    built->SetActive(false);
    const Transform& transform = built->GetTransform();
    _copies[built.get()] = {*built, source, transform.LocalPosition(), transform.LocalEulerAngles(),
                            transform.LocalScale()};
    return parent->AddChild(std::move(built));
}

SceneObject* Pool::TakeSpare(const Template& source, SceneObject& parent) {
    auto& spares = _spares[&source];
    // A spare can be destroyed while it is listed; its expired ref then equals null.
    std::erase(spares, nullptr);
    if (spares.empty()) return nullptr;

    // The oldest goes first, so a routine that has just given its object back does not meet it again.
    SceneObject& object = *spares.front();
    spares.erase(spares.begin());

    Copy& copy = _copies.at(&object);
    copy.isSpare = false;
    // Someone may have switched the spare on while the shelf hid it; moving it under an active
    // parent would then wake it too early.
    object.SetActive(false);
    object.SetParent(&parent, false);
    object.GetTransform().SetLocalPosition(copy.position);
    object.GetTransform().SetLocalEulerAngles(copy.angles);
    object.GetTransform().SetLocalScale(copy.scale);
    for (const auto& component : object.Components()) component->Call(&Component::OnRespawn);
    return &object;
}

void Pool::Despawn(SceneObject& object) {
    Pool& pool = PerRun<Pool>();
    const auto found = pool._copies.find(&object);
    // An expired ref means that the address now belongs to another object, which is not a pooled
    // copy.
    if (found == pool._copies.end() || !found->second.object) return object.Destroy();

    Copy& copy = found->second;
    // Marked before anything is disabled, so an `OnDisable` that despawns the object again returns
    // here.
    if (std::exchange(copy.isSpare, true)) return;
    object.SetActive(false);
    // A handler run by `SetActive` may have destroyed the object.
    if (object._isDestroyed) return;
    object.VisitSubtree([](SceneObject& each) { ++each._timesPooled; });

    if (!pool._shelf || pool._shelf->_isDestroyed) {
        pool._shelf = World::Current().CreateObject("Pool");
        pool._shelf->SetActive(false);
    }
    // Otherwise a copy once kept across scenes would carry the mark into its next use.
    object._isKept = false;
    object.SetParent(pool._shelf.Get(), false);
    pool._spares[copy.source.get()].emplace_back(object);
}

void Pool::Despawn(SceneObject& object, float delay) {
    if (delay <= 0) return Despawn(object);
    // The count tells one use of the copy from the next: if it was 3 here and the copy goes back
    // early, it becomes 4, and `OnPhase` drops this entry instead of taking the copy from its new
    // user.
    PerRun<Pool>()._delayed.push_back({object, object.TimesPooled(), Time::Now() + delay});
}

void Pool::OnPhase(FramePhase phase) {
    constexpr int FramesBetweenSweeps = 600;
    if (phase != FramePhase::Animation) return;

    // The list is moved out first, since handlers run by `Despawn` may add entries to `_delayed`.
    for (DelayedDespawn& entry : std::exchange(_delayed, {})) {
        if (!entry.object || entry.object->TimesPooled() != entry.timesPooled) continue;
        if (entry.time <= Time::Now())
            Despawn(*entry.object);
        else
            _delayed.push_back(std::move(entry));
    }
    if (Time::FrameCount() % FramesBetweenSweeps == 0) ForgetDestroyedCopies();
}

void Pool::ForgetDestroyedCopies() {
    std::erase_if(_copies, [](const auto& entry) { return !entry.second.object; });
}

} // namespace velmora
