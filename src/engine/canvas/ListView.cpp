/*
 * Keeps cell objects only for the rows in sight of a scroll view. `ReloadData` turns the
 * delegate's sizes into running edges, and `ShowCellsInSight` searches those edges on each scroll
 * and late update. Cells that leave are deactivated, which makes them spare for `TakeCellObject`
 * when the delegate next asks for one.
 */
#include "engine/canvas/ListView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"

namespace velmora {

VELMORA_COMPONENT(ListView);

void ListView::OnWake() {
    OnScrolled.Connect(*this, &ListView::ShowCellsInSight);
}

void ListView::OnLateUpdate() {
    ScrollView::OnLateUpdate();
    ShowCellsInSight();
}

void ListView::ReloadData() {
    // Emptying the map makes the delegate fill every cell in sight anew, and the hidden objects
    // are free for it to take.
    for (const auto& [index, cell] : std::exchange(_visible, {})) cell->SetActive(false);
    // Sizes of 50 and 70 give the edges 0, 50 and 120.
    _edges = {0};
    for (int i = 0, count = _delegate ? _delegate->GetNumberOfCells() : 0; i < count; ++i)
        _edges.push_back(_edges.back() + _delegate->GetCellViewSize(i));

    Content().SetHeight(_edges.back());
    SetOffset(Offset());
    ShowCellsInSight();
}

float ListView::CellOffset(int dataIndex) const {
    return _edges[std::clamp<std::ptrdiff_t>(dataIndex, 0, std::ssize(_edges) - 1)];
}

SceneObject& ListView::TakeCellObject(const Asset<Template>& source, std::string_view kind) {
    // Inactive is what marks a cell as spare; it must also match in template and kind.
    for (const Cell& cell : _cells) {
        if (cell.object->IsActiveSelf() || cell.source != source.get() || cell.kind != kind) continue;
        cell.object->SetActive(true);
        return *cell.object;
    }
    return *_cells.emplace_back(Cell{Content().Object().AddChild(source->Build()), source.get(), std::string(kind)})
                .object;
}

void ListView::ShowCellsInSight() {
    if (!_delegate) return;
    const auto cellAt = [&](float offset) {
        // The last edge at or above the offset names the cell: with edges 0, 50 and 120, an offset
        // of 60 gives cell 1.
        return static_cast<int>(std::ranges::upper_bound(_edges, offset) - _edges.begin()) - 1;
    };
    const int first = std::max(0, cellAt(Offset()));
    // There is one edge more than cells, hence the 2. An empty list gives -1, and the loop below
    // doesn't run.
    const int last = std::min(static_cast<int>(_edges.size()) - 2, cellAt(Offset() + ViewExtent()));

    // Leaving cells are released before new ones are taken, so they can be reused in the same
    // pass.
    std::erase_if(_visible, [&](const auto& entry) {
        const bool isGone = entry.first < first || entry.first > last;
        if (isGone) entry.second->SetActive(false);
        return isGone;
    });
    for (int index = first; index <= last; ++index) {
        if (_visible.contains(index)) continue;
        RectTransform& cell = RectTransform::Of(_delegate->GetCellView(index));
        cell.SetAnchor(Anchor::FillTop);
        cell.SetHeight(_edges[index + 1] - _edges[index]);
        // Cells hang from the content's top, so going down is negative.
        cell.SetAnchoredPosition({0, -_edges[index]});
        _visible.emplace(index, cell.Object());
    }
}

} // namespace velmora
