#pragma once

#include "game/widgets/CurrencyDisplay.h"

namespace velmora {

class LerpSlider;

/// The counter of the current hotel's experience, with its level and a bar.
class ExpDisplay final : public CurrencyDisplay {
public:
    std::int64_t GetCurrentAmount() const override;

private:
    void ShowAmount(std::int64_t amount) override;

    Ref<LerpSlider> expSlider;
    Ref<Text> levelText;

    BOOST_DESCRIBE_CLASS(ExpDisplay, (CurrencyDisplay), (), (), (expSlider, levelText))
};

} // namespace velmora
