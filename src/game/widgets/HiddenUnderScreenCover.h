#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class CanvasGroup;

/// Fades out, through the canvas group beside it, a label of the world, such as a pad's price and name, while a
/// see-through bar of the screen (`ScreenCover`) lies over any of what it shows: seen through a bar, the label makes
/// the bar's counters hard to read.
class HiddenUnderScreenCover final : public Component {
private:
    void OnLateUpdate() override;
    bool IsCovered();

    Ref<CanvasGroup> group;

    BOOST_DESCRIBE_CLASS(HiddenUnderScreenCover, (Component), (), (), (group))
};

} // namespace velmora
