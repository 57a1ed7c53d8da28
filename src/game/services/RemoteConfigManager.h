#pragma once

#include "engine/core/Routine.h"
#include "game/foundation/Singleton.h"

#include <optional>
#include <string>

namespace velmora {

/// Both versions have the form major.minor.patch.
struct RemoteConfigData {
    bool MustForceUpdate() const;
    /// Whether this is the version that the store is reviewing. Never on Android.
    bool IsReviewer() const;

    std::string ReviewerVersion;
    std::string ForceUpdateVersion;
};

/// Reads, once at start-up, which versions may run.
class RemoteConfigManager : public Singleton<RemoteConfigManager> {
public:
    /// When the fetch fails, the values of the last one that succeeded are read.
    Routine Init();

    /// Empty before `Init`, and when the configuration is unusable.
    const std::optional<RemoteConfigData>& Data() const { return _data; }
    bool IsReviewer() const { return _data && _data->IsReviewer(); }

private:
    std::optional<RemoteConfigData> _data;
};

} // namespace velmora
