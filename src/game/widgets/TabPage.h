#pragma once

#include "engine/core/Signal.h"
#include "game/widgets/TabIndexButton.h"

namespace velmora {

/// One page of a `TabController`. It sits on an object that stays shown, above or beside its `root`.
class TabPage : public Component {
public:
    /// Shows or hides the content, and gives the button the look to match.
    void SetActive(bool isActive);
    void SetSelected() { OnSelectedTab.Emit(*this); }

    Signal<TabPage&> OnSelectedTab;

protected:
    /// An override calls this.
    void OnWake() override;

    Ref<SceneObject> root;
    Ref<TabIndexButton> tabButton;

    BOOST_DESCRIBE_CLASS(TabPage, (Component), (), (root, tabButton), ())
};

} // namespace velmora
