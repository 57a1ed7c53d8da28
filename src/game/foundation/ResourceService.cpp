/*
 * Checks the documents under a key one a frame and remembers the finished keys for the run, so a
 * repeated preload throws until the key is released. Pictures take a separate path, through the
 * atlas groups of the stage and the shared ones.
 */
#include "game/foundation/ResourceService.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"

#include <set>

namespace velmora::ResourceService {
namespace {

struct PreloadedKeys : std::set<std::string> {};

/// The groups of the atlases that every stage is drawn with, besides its own.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> SharedPictureGroups{{
    {"IngameAtlas", "common"},
    {"IngameAtlas", "cats"},
    {"UIAtlas", "kit"},
    {"UIAtlas", "icons"},
}};

} // namespace

void PreloadPicturesOf(std::string_view stageId) {
    // The stage's id doubles as the name of its group in the atlas.
    Sprite::PreloadGroup(Assets(), "IngameAtlas", stageId);
    for (const auto& [atlas, group] : SharedPictureGroups) Sprite::PreloadGroup(Assets(), atlas, group);
}

Routine Preload(std::string key, std::function<void(float)> onLoading) {
    if (PerRun<PreloadedKeys>().contains(key)) throw std::logic_error(fmt::format("\"{}\" is already preloaded", key));

    const double start = Time::RealtimeSinceStartup();
    const std::vector<std::string> addresses = Assets().Locate(key);
    for (std::size_t i = 0; i < addresses.size(); ++i) {
        ComponentRegistry::CheckDocument(Assets(), addresses[i]);
        // Four documents report 0.25, 0.5, 0.75 and 1; a key that locates none reports nothing.
        if (onLoading) onLoading(static_cast<float>(i + 1) / static_cast<float>(addresses.size()));
        co_await NextFrame();
    }

    const double milliseconds = (Time::RealtimeSinceStartup() - start) * 1000;
    Log::Info("Preload ElapsedMilliseconds : {:.0f}, Count : {}", milliseconds, addresses.size());
    // Recorded only after the last document, so a preload that throws part-way leaves the key free
    // for another try.
    PerRun<PreloadedKeys>().insert(std::move(key));
}

void Release(std::string_view key) {
    PerRun<PreloadedKeys>().erase(std::string(key));
}

void ReleaseAll() {
    Assets().ReleaseAll();
    PerRun<PreloadedKeys>().clear();
}

} // namespace velmora::ResourceService
