#pragma once

#include "game/foundation/Singleton.h"

namespace velmora {

class UserCurrencyData;
class UserGrowthData;

/// Turns what happens in a stage into analytics events. The stage creates it, and it ends with that scene.
class AnalyticsEventListener : public SingletonTemplate<AnalyticsEventListener> {
private:
    void OnEnable() override;
    void OnDisable() override;

    /// The records listened to; others may be current by the time the listener ends.
    std::vector<Ref<UserCurrencyData>> _purses;
    Ref<UserGrowthData> _growth;
};

} // namespace velmora
