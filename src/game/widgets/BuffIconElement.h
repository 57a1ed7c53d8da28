#pragma once

#include "game/widgets/ElementGroupBehavior.h"

namespace velmora {

class Image;
class Text;

struct BuffIconElementData {
    std::string BuffId;
};

/// The icon of a running buff, with a draining ring and the time that is left.
class BuffIconElement final : public ElementBehavior<BuffIconElementData> {
public:
    void Refresh(const BuffIconElementData& data) override;

private:
    void OnUpdate() override { ShowTimeLeft(); }
    void ShowTimeLeft();

    Ref<Image> icon;
    Ref<Image> fill;
    Ref<Text> timeText;

    std::string _timeKey;

    BOOST_DESCRIBE_CLASS(BuffIconElement, (ElementBehavior<BuffIconElementData>), (), (), (icon, fill, timeText))
};

} // namespace velmora
