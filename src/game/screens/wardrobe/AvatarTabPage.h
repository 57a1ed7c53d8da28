#pragma once

#include "game/screens/wardrobe/AvatarElement.h"
#include "game/widgets/TabPage.h"

namespace velmora {

class ScrollView;

/// A page of the wardrobe: the items of one kind, of which one is selected.
class AvatarTabPage : public TabPage {
public:
    virtual AvatarType GetAvatarType() const = 0;
    virtual std::string DefaultId() const = 0;
    virtual std::string EquippedItemId() const = 0;
    virtual AvatarItemState CheckState(const std::string& itemId) const = 0;

    /// Brings every cell up to date.
    virtual void Refresh() = 0;

    const std::string& SelectedItemId() const { return _selectedItemId; }
    void ResetSelectedItem() { _selectedItemId = EquippedItemId(); }

    /// Both select what is then worn.
    void Equip(std::string itemId);
    void Unequip() { Equip(DefaultId()); }

    void ScrollViewMoveToTop();

    Signal<> SelectedItemChanged;

protected:
    virtual void Wear(const std::string& itemId) = 0;
    virtual void ClearNewFlag(const std::string& itemId) = 0;

    /// Adds the item's cell to the list, unless the item is not for sale.
    void AddCell(std::vector<AvatarElementData>& cells, const std::string& itemId);

private:
    void Select(std::string itemId);

    Ref<ScrollView> scrollRect;

    std::string _selectedItemId;

    BOOST_DESCRIBE_CLASS(AvatarTabPage, (TabPage), (), (), (scrollRect))
};

} // namespace velmora
