/*
 * Once `Init` has connected the pages, a selection activates that page, deactivates the others and
 * only then raises `OnChangedSelectedTab`, so listeners find the switch done.
 */
#include "game/widgets/TabController.h"

#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(TabController);

void TabController::Init() {
    for (const Ref<TabPage>& page : tabPages) page->OnSelectedTab.Connect(*this, &TabController::OnSelectedTab);
}

void TabController::OnSelectedTab(TabPage& page) {
    _selectedTab = page;
    for (const Ref<TabPage>& each : tabPages) each->SetActive(each == _selectedTab);
    OnChangedSelectedTab.Emit(page);
}

} // namespace velmora
