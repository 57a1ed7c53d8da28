#pragma once

#include "game/widgets/BuffIconElement.h"

namespace velmora {

class UserTimeData;

/// The row of icons of the buffs that run on play time, in the order of the buff table.
class BuffIconElementGroup final : public ElementGroupBehavior<BuffIconElement> {
public:
    void UpdateBuffContents();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<UserTimeData> _timeData;

    BOOST_DESCRIBE_CLASS(BuffIconElementGroup, (ElementGroupBehavior<BuffIconElement>), (), (), ())
};

} // namespace velmora
