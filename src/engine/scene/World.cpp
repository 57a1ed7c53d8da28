/*
 * Runs one world from construction to teardown, with `current` as the single pointer that
 * `World::Current` hands out. `Step` drives a frame in a fixed order: input, fixed steps,
 * services, starts, updates, tweens and animation, starts again, late updates, layout, and the
 * freeing of destroyed objects. Systems join through their constructor and are dropped once their
 * reference is empty.
 */
#include "engine/scene/World.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/Input.h"
#include "engine/scene/Template.h"

namespace velmora {
namespace {

World* current = nullptr;

} // namespace

System::System() {
    World::Current()._systems.emplace_back(*this);
}

World::World(const WorldOptions& options) : _assets(options.assets), _screenSize(options.screenSize) {
    if (current) throw std::logic_error("There is already a world");
    current = this;
    Random() = RandomSource(options.seed);
    _root._isWorldRoot = true;
    _root._isActive = true;
}

World::~World() {
    _isEnding = true;
    try {
        OnQuit.Emit();
    } catch (...) {
        // An exception that left the destructor would end the program.
        Log::Exception(std::current_exception(), "while quitting");
    }
    // An object may leave another behind as it goes.
    while (_root.ChildCount() > 0) DestroyTopObjects(true);
    _destroyed.clear();
    EndRun();
    // Cleared last, so that whatever is destroyed above can still reach `World::Current`.
    current = nullptr;
}

World& World::Current() {
    if (!current) throw std::logic_error("There is no world");
    return *current;
}

bool World::Exists() {
    return current != nullptr;
}

void World::Step(double elapsed) {
    Time::Advance(elapsed);
    Input::BeginFrame();
    RunSystems(FramePhase::Input);
    RunFixedSteps();
    RunSystems(FramePhase::Services);

    _starts.CallAll();
    _updates.CallAll();
    _routines.Step(Wait::Moment::Update);
    RunSystems(FramePhase::Tweens);
    RunSystems(FramePhase::Animation);

    // What this frame has shown starts before it is first drawn.
    _starts.CallAll();
    _lateUpdates.CallAll();
    RunSystems(FramePhase::Layout);
    _routines.Step(Wait::Moment::EndOfFrame);
    _destroyed.clear();
}

void World::RunFixedSteps() {
    // Leftover time carries over: were `FixedDelta` 0.02, a delta of 0.05 would run two steps and
    // keep 0.01 for the next frame.
    for (_unsteppedTime += Time::Delta(); _unsteppedTime >= Time::FixedDelta; _unsteppedTime -= Time::FixedDelta) {
        _fixedUpdates.CallAll();
        RunSystems(FramePhase::Physics);
        _routines.Step(Wait::Moment::FixedUpdate);
    }
}

void World::RunSystems(FramePhase phase) {
    std::erase(_systems, nullptr);
    // Goes by index and reads the size anew, as `OnPhase` may make a system and so grow the
    // vector; the newcomer then works in this same phase.
    for (std::size_t i = 0; i < _systems.size(); ++i) {
        System* system = _systems[i].Get();
        if (!system) continue;
        // Taken beforehand, because the system may no longer exist when its exception is logged.
        const std::type_info& type = typeid(*system);
        try {
            system->OnPhase(phase);
        } catch (...) {
            Log::Exception(std::current_exception(), "in " + TypeName(type));
        }
    }
}

void World::LoadScene(std::string_view address) {
    std::string sceneAddress(address);
    auto scene = Template::LoadAsset(_assets, sceneAddress)->Build();
    DestroyTopObjects(false);
    _sceneAddress = std::move(sceneAddress);
    Add(std::move(scene));
}

void World::DestroyTopObjects(bool evenKept) {
    // Gathered first, since the child list must not be iterated while objects leave it.
    std::vector<SceneObject*> objects;
    for (SceneObject& object : _root.Children())
        if (evenKept || !object._isKept) objects.push_back(&object);
    // Kept services outlast the scene that uses them.
    std::ranges::stable_partition(objects, [](const SceneObject* object) { return !object->_isKept; });
    SceneObject::DestroyAll(objects);
}

void World::Enlist(Component& component) {
    // Each list turns away a component that ignores its handler.
    for (UpdateList* list : {&_starts, &_fixedUpdates, &_updates, &_lateUpdates}) list->Add(component);
}

} // namespace velmora
