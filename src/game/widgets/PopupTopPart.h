#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Marks a part of a popup that shows only while no other popup lies over it, such as a cat that looks over the
/// panel's edge: in a stack of popups, each one's would show behind the next.
class PopupTopPart final : public Component {
    BOOST_DESCRIBE_CLASS(PopupTopPart, (Component), (), (), ())
};

} // namespace velmora
