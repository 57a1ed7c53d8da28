#pragma once

#include "game/foundation/Singleton.h"

namespace velmora {

class ExpDisplay;
class TranslationText;

/// The hotel's name, level and experience on the main screen.
class LevelGroup final : public SingletonComponent<LevelGroup> {
public:
    const Ref<ExpDisplay>& GetExpDisplay() const { return expDisplay; }
    void Refresh();

private:
    void OnEnable() override;

    Ref<TranslationText> stageNameText;
    Ref<ExpDisplay> expDisplay;

    BOOST_DESCRIBE_CLASS(LevelGroup, (SingletonComponent<LevelGroup>), (), (), (stageNameText, expDisplay))
};

} // namespace velmora
