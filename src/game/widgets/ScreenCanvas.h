#pragma once

#include "game/foundation/Singleton.h"

namespace velmora {

class RawImage;

/// The canvas behind all others, which shows the main camera's picture when that camera draws into a texture.
class ScreenCanvas final : public SingletonComponent<ScreenCanvas> {
public:
    void UpdateRenderTextureLayers();

private:
    void OnStart() override;

    Ref<RawImage> screenLayer;

    BOOST_DESCRIBE_CLASS(ScreenCanvas, (SingletonComponent<ScreenCanvas>), (), (), (screenLayer))
};

} // namespace velmora
