#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Shows a price in gems on the `Text` of its object, in the lacking colour for as long as the player has fewer.
class GemPriceText final : public Component {
public:
    int Price() const { return _price; }
    void SetPrice(int price);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

    int _price = 0;

    BOOST_DESCRIBE_CLASS(GemPriceText, (Component), (), (), ())
};

} // namespace velmora
