#pragma once

#include "game/foundation/Enums.h"

#include <string>

namespace velmora {

/// What the wardrobe needs of a skin's or a costume's row, whichever it is.
struct AvatarItem {
    static AvatarItem Of(AvatarType type, std::string_view id);

    AvatarType Type;
    std::string Id;
    /// A text key.
    std::string Name;
    std::string UIIconPath;
    /// The whole cat.
    std::string ImagePath;
    AvatarObtainType ObtainType;
    /// A text key.
    std::string ObtainDetail;
};

} // namespace velmora
