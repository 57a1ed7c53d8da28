#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace velmora {

/// The languages that a device can be told apart by.
enum class SystemLanguage { Other, English, Korean, Japanese, ChineseTraditional, Spanish, French, German };

/// What the game asks of the machine that it runs on.
class Device {
public:
    virtual ~Device() = default;

    virtual bool IsAndroid() const = 0;

    /// The operating system's name, such as "Linux".
    virtual std::string SystemName() const = 0;
    virtual SystemLanguage Language() const = 0;

    /// The part of a screen of this size that no notch or system bar covers, in pixels from the lower left corner.
    virtual Rect SafeArea(Vec2 screenSize) const = 0;

    /// The folder of the save, the log and the services' files. It exists.
    virtual std::filesystem::path DataDirectory() const = 0;

    /// The pattern alternates between waiting and vibrating, in milliseconds. It repeats from the index, or not at -1.
    virtual void Vibrate(std::span<const std::int64_t> pattern, int repeatFrom) = 0;

    virtual void CopyToClipboard(const std::string& text) = 0;

    /// Opens a web or mail address or one of the game's own pages; anything else is refused with a logged error.
    void OpenLink(const std::string& url);

    /// Ends the program after this frame.
    virtual void Quit() = 0;

private:
    virtual void OpenAllowedLink(const std::string& url) = 0;
};

} // namespace velmora
