/*
 * Turns a click on the tab's button into `OnSelectedTab`; a listening `TabController` answers by
 * calling `SetActive`.
 */
#include "game/widgets/TabPage.h"

#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(TabPage);

void TabPage::OnWake() {
    tabButton->SetOnClickAction([page = Ref(*this)] { page->SetSelected(); });
}

void TabPage::SetActive(bool isActive) {
    root->SetActive(isActive);
    tabButton->SetActive(isActive);
}

} // namespace velmora
