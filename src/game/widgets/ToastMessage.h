#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/PathAttribute.h"

namespace velmora {

class CanvasGroup;
class TranslationText;

/// A line that shows on the popup layer, drifts up and fades away by itself.
class ToastMessage final : public Component {
public:
    static constexpr PathAttribute::Of<ToastMessage> Path{"Prefabs/Common/UI/ToastMessage/ToastMessageText"};

    /// `text` is a key. Toasts do not queue: those spawned together overlap.
    static ToastMessage& Spawn(std::string text);

private:
    void Init(std::string text);

    Ref<TranslationText> translationText;
    /// The text with its panel.
    Ref<CanvasGroup> body;
    /// The body's anchored height when it appears.
    float startY = 0;

    BOOST_DESCRIBE_CLASS(ToastMessage, (Component), (), (), (translationText, body, startY))
};

} // namespace velmora
