#pragma once

#include "engine/scene/Asset.h"
#include "game/foundation/Enums.h"
#include "game/tables/RowInterfaces.h"

#include <optional>
#include <string_view>

namespace velmora {

struct Sprite;

/// Turns the icon column of a table row into its sprite. A "{0}" in the address stands for a stage's id, by default the
/// current stage's. An address that cannot be filled, or that names no sprite, throws.
namespace InterfaceExtends {

Asset<Sprite> LoadIconSprite(std::string_view address, std::optional<IconOutlineType> outline = {},
                             std::optional<std::string_view> stageId = {});

Asset<Sprite> LoadIconSprite(const IIconPath auto& row, std::optional<IconOutlineType> outline = {},
                             std::optional<std::string_view> stageId = {}) {
    return LoadIconSprite(row.IconPath, outline, stageId);
}

Asset<Sprite> LoadUIIconSprite(const IUIIconPath auto& row, std::optional<IconOutlineType> outline = {},
                               std::optional<std::string_view> stageId = {}) {
    return LoadIconSprite(row.UIIconPath, outline, stageId);
}

} // namespace InterfaceExtends
} // namespace velmora
