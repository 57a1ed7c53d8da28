#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Text;

/// Makes a label's font smaller with each character beyond a threshold.
class SmoothFontSize : public Component {
    void OnUpdate() override;

    Ref<Text> textMesh;
    float maxFontSize = 0.18F;
    float minFontSize = 0.08F;
    int threshold = 5;

    BOOST_DESCRIBE_CLASS(SmoothFontSize, (Component), (), (), (textMesh, maxFontSize, minFontSize, threshold))
};

} // namespace velmora
