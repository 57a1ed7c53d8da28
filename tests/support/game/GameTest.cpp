/*
 * Starts the game headless, brings it to the state a test needs and taps its interface.
 * `StartGame` steps no frame, so a test can alter the save before `BootGame` runs the boot. Taps
 * by path and by language key both end in `TapWhenInReach`, which waits in game time until the
 * target can be hit.
 */
#include "support/game/GameTest.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/PointerSystem.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/WallClock.h"
#include "engine/render/Camera.h"
#include "game/flow/GameManager.h"
#include "game/foundation/Translation.h"
#include "game/save/UserData.h"
#include "game/tutorial/TutorialManager.h"

namespace velmora {
namespace {

/// Longer than any popup takes to open.
constexpr double SettlingTime = 0.4;
/// Long enough for a hotel's first pads and rooms to have come in.
constexpr double SceneSettlingTime = 2;

} // namespace

void GameTest::StartGame() {
    if (_device) {
        // Read before the old world goes. The next start begins no earlier than the time reached
        // so far, while a later time set by the test, such as a day ahead, is kept.
        options.utcNow = std::max(options.utcNow, WallClock::UtcNow());
        RestartWorld();
    }
    _device = &StartHeadlessGame(options);
}

void GameTest::BootGame() {
    if (!_device) StartGame();
    if (!RunUntil([] { return !GameManager::Instance()->IsInitializing(); }))
        throw std::runtime_error("The boot did not reach the stage");
}

void GameTest::BootWithoutHotel() {
    BootGame();
    GetWorld().LoadScene("Prefabs/Common/UI/PopupCanvas");
}

void GameTest::BootPastTutorial() {
    BootGame();
    TutorialManager::Instance()->ForceCompleteAllTutorials();
}

void GameTest::EnterHotel(const std::string& stageId) {
    UserData::Main().UnlockStage(stageId);
    UserData::Main().EnterStage(stageId);
    GetWorld().LoadScene("Scenes/" + stageId);
    RunFor(SceneSettlingTime);
}

void GameTest::RestartGame() {
    StartGame();
    BootGame();
}

Ref<SceneObject> GameTest::FindShown(std::string_view path) {
    return GetWorld().Root().FindShown(path);
}

Vec2 GameTest::PixelOf(SceneObject& object) {
    return Canvas::ScreenCamera().WorldToScreen(RectTransform::Of(object).WorldRect().Center());
}

void GameTest::TapOn(std::string_view path) {
    TapWhenInReach([&] { return FindShown(path); }, path);
}

void GameTest::DoubleTapOn(std::string_view path) {
    // The pixel is kept from before the first tap, which may close or move the object. The object
    // must therefore be shown already when this is called.
    const Vec2 pixel = PixelOf(*FindShown(path));
    TapOn(path);
    RunFor(0.1);
    Tap(pixel);
}

void GameTest::TapText(std::string_view key) {
    const auto findButton = [&] {
        const Ref<SceneObject> label = FindText(key);
        // A missing label or handler gives null, which counts as not in reach yet, so the wait
        // goes on.
        const auto button = label ? label->GetComponentInParent<PointerHandler>().As<Component>() : nullptr;
        return button ? &button->Object() : nullptr;
    };
    TapWhenInReach(findButton, key);
}

Ref<SceneObject> GameTest::FindText(std::string_view key) {
    const std::string wanted = Translation::GetText(key);
    Ref<SceneObject> found;
    // No early exit: a later match replaces an earlier one.
    for (const auto& text : GetWorld().Root().GetComponentsInChildren<Text>())
        if (text->String() == wanted) found = text->Object();
    return found;
}

void GameTest::TapWhenInReach(const std::function<Ref<SceneObject>()>& find, std::string_view name) {
    const auto isInReach = [&] {
        const Ref<SceneObject> target = find();
        const SceneObject* hit = target ? PointerSystem::ObjectAt(PixelOf(*target)) : nullptr;
        // The topmost hit may be a part of the target, such as the label on a button. Anything
        // else at that pixel covers it.
        return hit && hit->IsAtOrBelow(*target);
    };
    // A target in reach may still be moving with its popup, so another 24 frames pass and the
    // reach is tested afresh. The target is also looked up again for the tap, as the object found
    // earlier may be gone.
    if (RunUntil(isInReach, 5)) RunFor(SettlingTime);
    if (!isInReach()) throw std::runtime_error(fmt::format("{} cannot be tapped", name));
    Tap(PixelOf(*find()));
}

} // namespace velmora
