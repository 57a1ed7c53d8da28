#pragma once

#include "engine/canvas/Image.h"
#include "game/foundation/PathAttribute.h"
#include "game/widgets/HUDBase.h"

namespace velmora {

/// A badge that shows the item which has run out.
class HUDOutOfStockIndicator final : public HUDBase {
public:
    static constexpr PathAttribute::Of<HUDOutOfStockIndicator> Path{HUDFolder};

    void SetIconSprite(Asset<Sprite> sprite) { iconImage->SetSprite(std::move(sprite)); }

private:
    Ref<Image> iconImage;

    BOOST_DESCRIBE_CLASS(HUDOutOfStockIndicator, (HUDBase), (), (), (iconImage))
};

} // namespace velmora
