#pragma once

#include "game/foundation/Translation.h"
#include "game/widgets/PopupManager.h"

#include <filesystem>

namespace velmora {

class GraphicsDevice;

struct GalleryOptions {
    std::filesystem::path folder;
    std::filesystem::path assets;
    Translation::ISOCode language{};
    Vec2Int screenSize{720, 1280};
    /// The name of one section; empty for all.
    std::string only;
};

/// Takes pictures of the real game's screens. Each section, a function that `VELMORA_GALLERY` defines, gets a freshly
/// booted game of its own, half-way through the first hotel and with no popup open.
class Gallery {
public:
    using Section = void (*)(Gallery&);

    /// A section that fails, and a text that does not fit its place, are logged as errors.
    static void Write(const GalleryOptions& options);
    static bool AddSection(std::string name, Section section);

    /// Opens the popup, has `setUp` fill it, writes "<class name><suffix>.png" once it is at rest, and takes it away.
    template <class Popup>
    void ShootPopup(const std::function<void(Popup&)>& setUp = {}, const std::string& suffix = {}) {
        Popup& popup = PopupManager::Open<Popup>();
        if (setUp) setUp(popup);
        Shoot(TypeName<Popup>() + suffix);
        ClosePopups();
    }

    /// Lets the game run for a moment and writes "<name>.png".
    void Shoot(const std::string& name, double afterSeconds = 1.5);
    static void ClosePopups();

    static void RunFor(double seconds);
    /// Throws when it takes longer than that.
    static void RunUntil(const std::function<bool()>& condition, double seconds = 20);
    /// Clicks the first button at or below the shown object of that name.
    static void Click(std::string_view name);

private:
    Gallery(const GalleryOptions& options, GraphicsDevice& graphics) : _options(options), _graphics(graphics) {}

    void Play(Section section);

    const GalleryOptions& _options;
    GraphicsDevice& _graphics;
};

} // namespace velmora

/// Begins the definition of a section, whose body has a `gallery`.
#define VELMORA_GALLERY(name)                                                                                          \
    static void Show##name(::velmora::Gallery& gallery);                                                               \
    [[maybe_unused]] static const bool is##name##Added = ::velmora::Gallery::AddSection(#name, Show##name);            \
    static void Show##name(::velmora::Gallery& gallery)
