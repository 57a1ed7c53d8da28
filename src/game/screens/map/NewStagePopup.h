#pragma once

#include "game/widgets/PopupBase.h"

namespace velmora {

class CommonButton;
class Image;
class TranslationText;

/// Presents the hotel that has just been opened, and offers to travel there.
class NewStagePopup final : public PopupBase {
public:
    static constexpr PathAttribute::Of<NewStagePopup> Path{PopupFolder};

    void Init(const std::string& stageId);

private:
    Ref<Image> stageImage;
    Ref<TranslationText> stageNameText;
    Ref<CommonButton> goToStageButton;

    BOOST_DESCRIBE_CLASS(NewStagePopup, (PopupBase), (), (), (stageImage, stageNameText, goToStageButton))
};

} // namespace velmora
