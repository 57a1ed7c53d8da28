#pragma once

#include "platform/Device.h"

#include <vector>

namespace velmora {

/// The device of a run without a window. It answers from its fields and records what it is asked to do.
class HeadlessDevice : public Device {
public:
    bool IsAndroid() const override { return isAndroid; }
    std::string SystemName() const override { return "Headless"; }
    SystemLanguage Language() const override { return language; }
    Rect SafeArea(Vec2 screenSize) const override { return {{0, bottomInset}, screenSize}; }

    /// Throws when none was given.
    std::filesystem::path DataDirectory() const override;
    void Vibrate(std::span<const std::int64_t>, int) override { ++vibrationCount; }
    void CopyToClipboard(const std::string& text) override { clipboard = text; }
    void Quit() override { hasQuit = true; }

    bool isAndroid = false;
    SystemLanguage language = SystemLanguage::English;
    float bottomInset = 0;
    std::filesystem::path dataDirectory;

    int vibrationCount = 0;
    std::string clipboard;
    std::vector<std::string> openedLinks;
    bool hasQuit = false;

private:
    void OpenAllowedLink(const std::string& url) override { openedLinks.push_back(url); }
};

} // namespace velmora
