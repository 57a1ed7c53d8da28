#pragma once

#include "game/save/AvatarEffectInfo.h"
#include "game/widgets/ElementGroupBehavior.h"

namespace velmora {

class IconTextElement;

/// One line of an `AvatarEffectList`.
class AvatarEffectLine final : public ElementBehavior<AvatarEffectInfo::Description> {
public:
    void Refresh(const AvatarEffectInfo::Description& effect) override;

private:
    Ref<IconTextElement> element;

    BOOST_DESCRIBE_CLASS(AvatarEffectLine, (ElementBehavior<AvatarEffectInfo::Description>), (), (), (element))
};

/// Lists the effects of skins and costumes, each with its ability's icon.
class AvatarEffectList final : public ElementGroupBehavior<AvatarEffectLine> {
public:
    void Show(const AvatarEffectInfo& effects);

private:
    /// Stands in for an empty list. May be absent.
    Ref<SceneObject> defaultDesc;

    BOOST_DESCRIBE_CLASS(AvatarEffectList, (ElementGroupBehavior<AvatarEffectLine>), (), (), (defaultDesc))
};

} // namespace velmora
