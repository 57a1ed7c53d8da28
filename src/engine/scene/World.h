#pragma once

#include "engine/core/RoutineScheduler.h"
#include "engine/core/Signal.h"
#include "engine/scene/AssetStore.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/System.h"
#include "engine/scene/UpdateList.h"

namespace velmora {

struct WorldOptions {
    std::filesystem::path assets;
    std::uint64_t seed = 1;
    Vec2Int screenSize{720, 1280};
};

/// One run of the game: the hierarchy of objects and the frame that steps it. There is one at a time. It needs no
/// window; whoever owns it posts input, calls `Step`, and draws when there is something to draw on.
class World {
public:
    /// Throws when the assets folder is missing or damaged.
    explicit World(const WorldOptions& options);
    /// Destroys every object, then ends the run (see PerRun.h).
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool Exists();

    /// Runs one frame, `elapsed` seconds after the last.
    void Step(double elapsed);

    /// Builds the scene whole, destroys every object that is not kept, and then wakes the new scene. When the scene
    /// cannot be built it throws and the old one stays.
    void LoadScene(std::string_view address);
    const std::string& SceneAddress() const { return _sceneAddress; }

    /// The unnamed object above all top objects: search the world from here.
    SceneObject& Root() { return _root; }
    SceneObject& Add(std::unique_ptr<SceneObject> object) { return _root.AddChild(std::move(object)); }
    SceneObject& CreateObject(std::string name) { return _root.CreateChild(std::move(name)); }

    AssetStore& Assets() { return _assets; }

    /// In pixels.
    Vec2Int ScreenSize() const { return _screenSize; }
    void SetScreenSize(Vec2Int size) { _screenSize = glm::max(size, 1); }

    /// Asks the owner to stop stepping.
    void RequestQuit() { _isQuitRequested = true; }
    bool IsQuitRequested() const { return _isQuitRequested; }
    /// True while the world is being taken down.
    bool IsEnding() const { return _isEnding; }

    /// True when the application goes to the background, false when it comes back.
    Signal<bool> OnPause;
    /// Just before the world is taken down, with everything still in place.
    Signal<> OnQuit;

private:
    friend class Component;
    friend class SceneObject;
    friend class System;

    void Enlist(Component& component);
    void RunFixedSteps();
    void RunSystems(FramePhase phase);
    void DestroyTopObjects(bool evenKept);

    AssetStore _assets;
    SceneObject _root{""};
    std::vector<std::unique_ptr<SceneObject>> _destroyed;
    std::vector<Ref<System>> _systems;
    RoutineScheduler _routines;
    UpdateList _starts{UpdateList::Handler::Start};
    UpdateList _fixedUpdates{UpdateList::Handler::FixedUpdate};
    UpdateList _updates{UpdateList::Handler::Update};
    UpdateList _lateUpdates{UpdateList::Handler::LateUpdate};
    std::string _sceneAddress;
    Vec2Int _screenSize;
    double _unsteppedTime = 0;
    bool _areRanksStale = true;
    bool _isQuitRequested = false;
    bool _isEnding = false;
};

} // namespace velmora
