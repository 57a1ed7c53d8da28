#pragma once

#include "game/progression/UnlockConditionBehaviour.h"

namespace velmora {

/// The conditions on which an unlock pad appears, taken from the pad's table row so that a scene need not repeat them.
class FootholdCondition final : public UnlockConditionBehaviour {
    void OnWake() override;

    SOTag idTag;

    BOOST_DESCRIBE_CLASS(FootholdCondition, (UnlockConditionBehaviour), (), (), (idTag))
};

} // namespace velmora
