/*
 * Keeps the sections that register themselves and plays them one after another in a single
 * offscreen window. For each section it boots a new game in a scratch folder, steps it until the
 * hotel is shown, closes the popups and hands over control. The section then drives the game
 * through the helpers here, which advance it in fixed steps of a sixtieth of a second, and saves
 * what is drawn as PNG files.
 */
#include "playtest/gallery/Gallery.h"

#include "app/Startup.h"
#include "engine/canvas/Text.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "game/flow/GameManager.h"
#include "game/save/UserData.h"
#include "game/widgets/LoadingPanel.h"
#include "platform/desktop/Window.h"
#include "playtest/ScratchFolder.h"
#include "playtest/gallery/SamplePlayer.h"

namespace velmora {
namespace {

constexpr double FrameTime = 1.0 / 60;

// A static inside a function is made on first use. Sections are added while other files' statics
// are being set up, when a plain global map might not exist yet. The map also fixes the order of
// play, by name.
std::map<std::string, Gallery::Section>& Sections() {
    static std::map<std::string, Gallery::Section> sections;
    return sections;
}

SceneObject& Root() {
    return World::Current().Root();
}

bool IsInTheHotel() {
    return !GameManager::Instance()->IsInitializing() && !Root().GetComponentInChildren<LoadingPanel>();
}

} // namespace

// False when the name is taken; the section added first then stays.
bool Gallery::AddSection(std::string name, Section section) {
    return Sections().emplace(std::move(name), section).second;
}

void Gallery::Write(const GalleryOptions& options) {
    if (!options.only.empty() && !Sections().contains(options.only))
        throw std::runtime_error("The gallery has no section named " + options.only);

    std::filesystem::create_directories(options.folder);
    Window window(Window::Mode::Offscreen);
    Gallery gallery(options, window.Graphics());
    for (const auto& [name, section] : Sections()) {
        if (!options.only.empty() && name != options.only) continue;
        try {
            // An exception ends only its own section; the loop goes on with the next one in a new
            // world.
            gallery.Play(section);
        } catch (...) {
            Log::Exception(std::current_exception(), "in the gallery's section " + name);
        }
    }
}

void Gallery::Play(Section section) {
    // Declared before the world, so it is destroyed after it and the folder outlasts the game that
    // uses it.
    const ScratchFolder data;
    const World world({.assets = _options.assets, .screenSize = _options.screenSize});
    const HeadlessOptions start{.dataDirectory = data.Path()};
    StartHeadlessGame(start);
    // Language and sample save are set before the first step is run, so the hotel comes up with
    // them.
    UserData::GetFromMain<UserSettingData>().SetLanguage(_options.language);
    MakeSamplePlayer(start.utcNow);

    RunUntil(IsInTheHotel);
    RunFor(1);
    ClosePopups();
    section(*this);
}

void Gallery::Shoot(const std::string& name, double afterSeconds) {
    RunFor(afterSeconds);
    const std::filesystem::path file = _options.folder / (name + ".png");
    _graphics.Capture().SavePng(file);
    fmt::print("{}\n", file.string());

    // Checked after the file is written, so the picture is there to look at when a text is
    // reported.
    for (const Ref<Text>& text : Root().GetComponentsInChildren<Text>())
        if (!text->Fits()) Log::Error("{}: \"{}\" does not fit {}", name, text->String(), text->Object().Path());
}

void Gallery::ClosePopups() {
    while (PopupManager::IsAnyOpenPopup()) {
        PopupBase& popup = *PopupManager::OpenPopups().back();
        // Cleared first, so that taking a popup away does not set off what its closing would
        // normally lead to.
        popup.OnClose.Clear();
        PopupManager::Release(popup);
    }
}

void Gallery::RunFor(double seconds) {
    // Runs whole frames and rounds up: 0.02 seconds take two steps of about 0.0167.
    for (double elapsed = 0; elapsed < seconds; elapsed += FrameTime) World::Current().Step(FrameTime);
}

void Gallery::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before each step, so one that already holds costs no frame.
    for (const double end = Time::UnscaledNow() + seconds; !condition(); RunFor(FrameTime))
        if (Time::UnscaledNow() > end) throw std::runtime_error("What the gallery waited for did not happen");
}

void Gallery::Click(std::string_view name) {
    // Climbs from each button through its parents, so the name may be that of the button or of an
    // object that holds it.
    for (const Ref<CommonButton>& button : Root().GetComponentsInChildren<CommonButton>())
        for (const SceneObject* object = &button->Object(); object; object = object->Parent())
            if (object->Name() == name) return button->Click(false);
    throw std::runtime_error(fmt::format("No button is shown at {}", name));
}

} // namespace velmora
