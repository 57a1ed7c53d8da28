#pragma once

#include "game/widgets/TabPage.h"

namespace velmora {

/// Shows one of several pages: the one that was last selected.
class TabController final : public Component {
public:
    /// Starts to listen to the pages. None is selected yet.
    void Init();
    void OnSelectedTab(TabPage& page);

    const std::vector<Ref<TabPage>>& TabPages() const { return tabPages; }
    const Ref<TabPage>& SelectedTab() const { return _selectedTab; }

    Signal<TabPage&> OnChangedSelectedTab;

private:
    std::vector<Ref<TabPage>> tabPages;

    Ref<TabPage> _selectedTab;

    BOOST_DESCRIBE_CLASS(TabController, (Component), (), (), (tabPages))
};

} // namespace velmora
