#pragma once

#include <boost/describe/enum.hpp>

namespace velmora {

/// The kind of an object, by which cameras choose what they draw and colliders what they meet.
BOOST_DEFINE_ENUM_CLASS(Layer, Default, UI, Preview, Player, Unit, Obstacle, Zone, Item)

} // namespace velmora
