#pragma once

#include "app/Startup.h"
#include "platform/HeadlessDevice.h"
#include "support/WorldTest.h"

namespace velmora {

/// The real game, booted without a window in a data directory of its own.
class GameTest : public WorldTest {
protected:
    /// Sets the game up; the boot begins with the next step. Until then the save's records and the services can still
    /// be changed. A second call is a new start of the program, with the files that the first one left.
    void StartGame();

    /// Runs the boot to its end, starting the game first if that has not been done. Throws when it does not get there.
    void BootGame();

    /// Boots, and then leaves only the services and an empty popup layer, so that nothing happens by itself.
    void BootWithoutHotel();

    /// Boots as a player who has been through the whole tutorial.
    void BootPastTutorial();

    /// Unlocks the hotel, enters it and lets its scene settle.
    void EnterHotel(const std::string& stageId);

    /// Quits, starts again and boots.
    void RestartGame();

    HeadlessDevice& TheDevice() const { return *_device; }

    /// The first shown object at a path such as "MessagePopup/OkButton": each name is anywhere below the one before.
    Ref<SceneObject> FindShown(std::string_view path);

    /// The middle of an object on a screen canvas.
    static Vec2 PixelOf(SceneObject& object);

    /// Taps the middle of the object at the path, once it is there and nothing covers it. Throws when that does not
    /// happen within a few seconds.
    void TapOn(std::string_view path);
    /// Taps it again a tenth of a second later, at the same place, as a hasty finger would.
    void DoubleTapOn(std::string_view path);

    /// Whether some label shows exactly the text of this language key.
    bool IsTextShown(std::string_view key) { return static_cast<bool>(FindText(key)); }

    /// Like `TapOn`, for the button whose label shows the text of this key.
    void TapText(std::string_view key);

    HeadlessOptions options{.dataDirectory = TempFolder() / "data"};

private:
    /// The last in the hierarchy, which is the newest popup's.
    Ref<SceneObject> FindText(std::string_view key);
    void TapWhenInReach(const std::function<Ref<SceneObject>()>& find, std::string_view name);

    HeadlessDevice* _device = nullptr;
};

} // namespace velmora
