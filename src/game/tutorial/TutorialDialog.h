#pragma once

#include "engine/canvas/PointerHandler.h"
#include "engine/scene/Component.h"

namespace velmora {

class Animator;
class CanvasGroup;
class RectTransform;
class Text;

/// A panel in which the hotel's manager talks. It covers the screen and takes every tap while it is shown.
class TutorialDialog final : public Component, public PointerHandler {
public:
    enum class Emotion { Normal, Angry };

    /// Types the text out, calls `onAnimationDone`, and ends after a tap. A tap before that completes the text.
    Routine Talk(std::string text, Emotion emotion = Emotion::Normal, std::function<void()> onAnimationDone = {});

    void OnPointerClick(const PointerEvent& /*event*/) override { _isTapped = true; }

private:
    Routine TypeRoutine();

    Ref<CanvasGroup> canvasGroup;
    /// It gets "IsTalking" and "IsAngry".
    Ref<Animator> animator;
    Ref<RectTransform> portrait;
    Ref<Text> talkText;

    bool _isTapped = false;

    BOOST_DESCRIBE_CLASS(TutorialDialog, (Component), (), (), (canvasGroup, animator, portrait, talkText))
};

} // namespace velmora
