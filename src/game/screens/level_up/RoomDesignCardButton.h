#pragma once

#include "engine/core/Color.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace velmora {

class CommonButton;
class GemPriceText;
class Image;
class Text;
struct RoomInfoRow;

/// One of the three designs that a guest room's new level can have.
class RoomDesignCardButton final : public Component {
public:
    void Init(const RoomInfoRow& design);
    void SetSelected(bool isSelected);

    Signal<> OnClickRoomPreviewButton;
    Signal<> OnClickSelectButton;
    Signal<> OnClickAdButton;

private:
    void OnWake() override;

    Ref<Image> selected;
    Ref<Image> roomImage;
    Ref<Image> roomBackgroundImage;
    Ref<Text> expText;
    Ref<CommonButton> roomPreviewButton;
    Ref<CommonButton> selectButton;
    /// Only the special design has these two.
    Ref<CommonButton> adButton;
    Ref<GemPriceText> priceText;
    Color selectedBackgroundColor;
    Color deselectedBackgroundColor;

    BOOST_DESCRIBE_CLASS(RoomDesignCardButton, (Component), (), (),
                         (selected, roomImage, roomBackgroundImage, expText, roomPreviewButton, selectButton, adButton,
                          priceText, selectedBackgroundColor, deselectedBackgroundColor))
};

} // namespace velmora
