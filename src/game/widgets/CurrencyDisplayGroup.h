#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "game/foundation/Enums.h"

#include <map>

namespace velmora {

class CurrencyDisplay;
class Template;

/// A row of currency counters. Rewards fly to the group that was enabled last, so a popup's own row takes them over
/// while it is open.
class CurrencyDisplayGroup final : public Component {
public:
    /// Empty while no group is enabled.
    static Ref<CurrencyDisplayGroup> Current();

    /// Shows the counters in this order, with the cash of the current stage or of the one named.
    void Show(std::initializer_list<CurrencyType> currencyTypes);
    void Show(const std::string& stageId, std::initializer_list<CurrencyType> currencyTypes);
    void Hide();

    /// Empty for a currency that was never shown here.
    Ref<CurrencyDisplay> GetCurrencyDisplay(CurrencyType type) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Asset<Template> currencyDisplayPrefab;

    std::map<CurrencyType, Ref<CurrencyDisplay>> _currencyDisplays;

    BOOST_DESCRIBE_CLASS(CurrencyDisplayGroup, (Component), (), (), (currencyDisplayPrefab))
};

} // namespace velmora
