#pragma once

#include "engine/scene/Asset.h"

#include <string>

namespace velmora {

class Template;
struct ShopRow;
struct Sprite;

/// A product as its cell shows it.
struct ProductElementData {
    /// The product as the player would find it now: its price, its amount and whether it can be had.
    static ProductElementData Of(const ShopRow& row);

    /// A template with a `ShopProductElementContents`.
    Asset<Template> ContentsPrefab;
    std::string Id;
    Asset<Sprite> IconSprite;
    std::string AmountText;
    /// None for a price in real money.
    Asset<Sprite> CurrencySprite;
    std::string PriceText;
    bool CanPurchase = true;
};

} // namespace velmora
