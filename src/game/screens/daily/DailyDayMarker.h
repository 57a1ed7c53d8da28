#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// A milestone on the bar of login days.
class DailyDayMarker final : public Component {
public:
    void SetChecked(bool isChecked) { checkIcon->SetActive(isChecked); }

private:
    Ref<SceneObject> checkIcon;

    BOOST_DESCRIBE_CLASS(DailyDayMarker, (Component), (), (), (checkIcon))
};

} // namespace velmora
