#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Asset.h"
#include "game/flow/BootSteps.h"
#include "game/foundation/Singleton.h"

namespace velmora {

class LoadingPanel;
class Template;

/// Lives for the whole run: it boots the game, keeps the clocks and the save going, and switches stages.
class GameManager : public SingletonComponent<GameManager> {
public:
    static constexpr std::string_view BootScene = "Scenes/Boot";

    /// True once the game is being taken down.
    static bool IsQuitting();

    /// True until the boot has reached the stage.
    bool IsInitializing() const { return _isInitializing; }

    /// Replaces the stage, or reloads it, behind the loading panel.
    void LoadStage(std::string stageId);

    Signal<> OnEverySeconds;
    /// Raised within a second of the server's midnight, and after a start on a later day than the last.
    Signal<> OnDayChanged;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    Routine BootRoutine();
    /// Runs a step of the boot that works on what the save holds. Where it fails, the save counts as damaged: the boot
    /// goes on from the backup, or else from a new player, and runs the step again, so that no save stops every start
    /// in the same way.
    Routine FromSave(std::function<void()> step);
    /// What the boot has done with the save so far, done again for the tree of a fall-back.
    static void CatchUpWithSave();
    static void PreloadPicturesOfCurrentStage();
    static void UpdateIdleEarnings();
    Routine EverySecondRoutine();
    void CheckDayChange() const;
    void WarnOfFailingSaves();

    Routine LoadStageRoutine(std::string stageId);
    /// Lets the frames go on until the pages read ahead are on the device, so that the stage's first frame need not
    /// wait for them. This wait is the load that the bar shows: each frame of it moves the bar to `from` plus `span`
    /// times the seconds since it began, up to one, however many of the pages are up.
    static Routine LoadPicturesBehindTheBar(Ref<LoadingPanel> panel, float from, float span);
    LoadingPanel& CreateLoadingPanel() const;
    static void EnterStage(const std::string& stageId, LoadingPanel& panel);

    Asset<Template> loadingPanelTemplate;

    bool _isSaveLoaded = false;
    BootSteps::SaveFallback _saveFallback = BootSteps::SaveFallback::None;
    bool _areSavesFailing = false;
    bool _isInitializing = true;

    BOOST_DESCRIBE_CLASS(GameManager, (SingletonComponent<GameManager>), (), (), (loadingPanelTemplate))
};

} // namespace velmora
