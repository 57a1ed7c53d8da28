/*
 * Completes an icon address with a stage id and an outline suffix, then loads that sprite.
 */
#include "game/save/InterfaceExtends.h"

#include "engine/core/Format.h"
#include "engine/render/Sprite.h"
#include "game/foundation/ResourceService.h"
#include "game/save/UserData.h"

#include <boost/algorithm/string/replace.hpp>

namespace velmora::InterfaceExtends {

Asset<Sprite> LoadIconSprite(std::string_view address, std::optional<IconOutlineType> outline,
                             std::optional<std::string_view> stageId) {
    std::string filled = Format(address, stageId ? *stageId : std::string_view(UserData::Main().CurrentStageId()));
    // OutlineA turns "Icons[bed]" into "Icons[bed_Outline1]"; an address without a closing bracket
    // stays as it is, and so loads without an outline.
    if (outline) boost::replace_all(filled, "]", outline == IconOutlineType::OutlineA ? "_Outline1]" : "_Outline2]");
    return ResourceService::LoadAsset<Sprite>(filled);
}

} // namespace velmora::InterfaceExtends
