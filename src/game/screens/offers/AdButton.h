#pragma once

#include "engine/scene/Asset.h"
#include "game/widgets/CommonButton.h"

namespace velmora {

class Image;
class Text;
struct Sprite;

/// A button that plays a rewarded ad. While the player has ad tickets it shows that it costs one of those instead.
class AdButton final : public CommonButton {
public:
    struct AdViewInfo {
        Asset<Sprite> Icon;
        std::string Text;
    };

    /// The short form leaves out how many tickets there are.
    static AdViewInfo GetAdViewInfo(bool isShort);

    void Refresh();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Image> iconImage;
    Ref<Text> text;
    /// Without it only the icon changes.
    bool autoTextRefresh = true;

    BOOST_DESCRIBE_CLASS(AdButton, (CommonButton), (), (), (iconImage, text, autoTextRefresh))
};

} // namespace velmora
