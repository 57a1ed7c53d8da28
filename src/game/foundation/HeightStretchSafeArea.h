#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Makes a bottom bar taller by what the system's navigation area covers.
class HeightStretchSafeArea : public Component {
    void OnStart() override;

    BOOST_DESCRIBE_CLASS(HeightStretchSafeArea, (Component), (), (), ())
};

} // namespace velmora
