#pragma once

#include "game/widgets/RenderStudio.h"

namespace velmora {

class PreviewUnitModel;

/// A studio that films a cat.
class UnitRenderStudio final : public RenderStudio {
public:
    /// Replaces the cat that is there. Any template moves like the default one, which is used when none is given.
    PreviewUnitModel& SpawnUnit(const Asset<Template>& unitPrefab = {});

private:
    Asset<Template> defaultUnitPrefab;

    BOOST_DESCRIBE_CLASS(UnitRenderStudio, (RenderStudio), (), (), (defaultUnitPrefab))
};

} // namespace velmora
