#pragma once

#include "engine/core/TypeName.h"
#include "game/foundation/Enums.h"

#include <concepts>
#include <string_view>

/// The asset addresses that classes and enum members carry.
namespace velmora::PathAttribute {

/// A class declares its template with a public member named `Path`:
///
///     static constexpr PathAttribute::Of<ShopPopup> Path{"Prefabs/Common/UI/Popup/"};
///
/// An address that ends in a slash is a folder, in which the template has the name of the class.
template <class Owner>
struct Of {
    std::string_view address;
};

/// Empty when the class declares none itself: that of a base does not count.
template <class T>
std::string GetPath() {
    if constexpr (requires {
                      { T::Path } -> std::convertible_to<Of<T>>;
                  })
        return std::string(T::Path.address) + (T::Path.address.ends_with('/') ? TypeName<T>() : "");
    else
        return {};
}

inline std::string GetPath(HUDIconType icon) {
    switch (icon) {
    case HUDIconType::Counter: return "UIAtlas[icon_atm_bill]";
    case HUDIconType::Wait: return "UIAtlas[icon_loading]";
    case HUDIconType::Clean: return "UIAtlas[icon_cleaning]";
    case HUDIconType::Cook: return "UIAtlas[icon_cook]";
    case HUDIconType::Juice: return "UIAtlas[icon_juice]";
    }
    return {};
}

} // namespace velmora::PathAttribute
