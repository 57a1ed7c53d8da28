#pragma once

#include "engine/scene/Component.h"

namespace velmora {

struct TestGlobalMessage {
    std::string context;
};

/// Logs the test records that travel on the event bus.
class GlobalEventTest final : public Component {
public:
    static void SendTest();

protected:
    void OnEnable() override;
    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(GlobalEventTest, (Component), (), (), ())
};

} // namespace velmora
