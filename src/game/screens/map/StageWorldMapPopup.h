/*
 * Declares a popup that creates its stage buttons once and refreshes them whenever it is enabled.
 */
#pragma once

#include "game/widgets/FullScreenPopup.h"

#include <map>

namespace velmora {

class StageSelectButtonElement;

/// The map of all the hotels.
class StageWorldMapPopup final : public FullScreenPopup {
public:
    static constexpr PathAttribute::Of<StageWorldMapPopup> Path{PopupFolder};

private:
    void OnWake() override;
    void OnEnable() override;

    Ref<SceneObject> stageButtonsParent;

    // Filled on wake and walked in OnEnable, where the key serves as the argument to Show.
    std::map<std::string, Ref<StageSelectButtonElement>> _stageButtonsById;

    BOOST_DESCRIBE_CLASS(StageWorldMapPopup, (FullScreenPopup), (), (), (stageButtonsParent))
};

} // namespace velmora
