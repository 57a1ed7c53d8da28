#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class CommonButton;

/// The button of one tab, with a look for when it is chosen and one for when it is not.
class TabIndexButton final : public Component {
public:
    CommonButton& GetButton() const { return *button; }

    void SetOnClickAction(std::function<void()> onClick);
    void SetActive(bool isActive);

private:
    void OnDisable() override;

    Ref<CommonButton> button;
    Ref<SceneObject> focusOnImage;
    Ref<SceneObject> focusOffImage;

    BOOST_DESCRIBE_CLASS(TabIndexButton, (Component), (), (), (button, focusOnImage, focusOffImage))
};

} // namespace velmora
