#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Text;

/// A labelled marker on the bar of login days.
class BonusRewardPoint final : public Component {
public:
    void SetText(std::string_view label);

private:
    Ref<Text> text;

    BOOST_DESCRIBE_CLASS(BonusRewardPoint, (Component), (), (), (text))
};

} // namespace velmora
