#pragma once

#include "game/widgets/PopupBase.h"

namespace velmora {

class IdleEarningsCollectedElement;

/// Welcomes the player back with what the hotel has earned meanwhile, and closes once that is collected.
class IdleRewardsPopup final : public PopupBase {
public:
    static constexpr PathAttribute::Of<IdleRewardsPopup> Path{PopupFolder};

    void Init(std::string_view stageId);

private:
    Ref<IdleEarningsCollectedElement> idleEarningsCollected;

    BOOST_DESCRIBE_CLASS(IdleRewardsPopup, (PopupBase), (), (), (idleEarningsCollected))
};

} // namespace velmora
