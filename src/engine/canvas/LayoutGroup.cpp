/*
 * Gives the children of an object their extents and places, one axis at a time. `Items` gathers
 * the children, the subclasses work out starts and extents, and `Place` writes these into each
 * child's rectangle. Starts count from the left or top until `Place` turns them into the
 * rectangle's own upward measure. The width should be arranged before the height, since a grid
 * counts its columns from its width.
 */
#include "engine/canvas/LayoutGroup.h"

#include "engine/canvas/CanvasLayout.h"
#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT_NAMED(RowLayout, "Row");
VELMORA_COMPONENT_NAMED(ColumnLayout, "Column");
VELMORA_COMPONENT_NAMED(GridLayout, "Grid");

void LayoutGroup::OnEnable() {
    CanvasLayout::Instance().Add(*this);
    // The children of this moment count as seen, so `CheckChildren` won't mark the rectangle a
    // second time for them.
    _seenRevision = Object().ChildrenRevision();
    GetRect().MarkDirty();
}

void LayoutGroup::OnDisable() {
    CanvasLayout::Instance().Remove(*this);
    // With the object still active only the group has gone, and the rectangle needs a layout
    // without it.
    if (Object().IsActive()) GetRect().MarkDirty();
}

void LayoutGroup::CheckChildren() {
    const std::uint32_t revision = Object().ChildrenRevision();
    if (std::exchange(_seenRevision, revision) != revision) GetRect().MarkDirty();
}

// Children that are inactive or ignore layout are left out altogether, so they take up neither
// room nor a gap.
std::vector<LayoutGroup::Item> LayoutGroup::Items(int axis, bool measures) const {
    std::vector<Item> items;
    for (SceneObject& child : Object().Children()) {
        if (!child.IsActiveSelf()) continue;
        RectTransform& rect = RectTransform::Of(child);
        if (!rect.ignoreLayout)
            items.push_back(
                {&rect, measures ? rect.PreferredExtent(axis) : 0, rect.grow, rect._placement.isAuto[axis]});
    }
    return items;
}

float LayoutGroup::AlignedStart(int axis, float extent) const {
    const Vec2 point = PointOf(align);
    // The vertical share is turned round because starts count from the top.
    return (InnerExtent(axis) - extent) * (axis == 0 ? point.x : 1 - point.y);
}

void LayoutGroup::Place(const Item& item, int axis, float start, float extent) const {
    item.rect->_size[axis] = extent;
    // In a height of 200 with 10 of top padding, a child of 50 that starts at 30 gets 110, counted
    // from the bottom.
    item.rect->_slotStart[axis] = axis == 0 ? padding.low.x + start : Area().Height() - padding.high.y - start - extent;
}

float LineLayout::PreferredExtent(int axis) const {
    const std::vector<Item> items = Items(axis);
    // Along the line the extents and gaps add up; across it the largest child decides.
    float extent = axis == _lineAxis ? Gaps(items.size()) : 0;
    for (const Item& item : items) extent = axis == _lineAxis ? extent + item.extent : std::max(extent, item.extent);
    return extent + padding.Total()[axis];
}

void LineLayout::Arrange(int axis) {
    if (axis == _lineAxis) return ArrangeAlong();
    for (const Item& item : Items(axis)) {
        const float extent = item.isAuto ? InnerExtent(axis) : item.extent;
        Place(item, axis, AlignedStart(axis, extent), extent);
    }
}

void LineLayout::ArrangeAlong() {
    std::vector<Item> items = Items(_lineAxis);
    float used = Gaps(items.size());
    float totalGrow = 0;
    float yielding = 0;
    for (Item& item : items) {
        // A growing child without a size starts from nothing, so its length comes from the spare
        // room alone and it has nothing to yield.
        if (item.isAuto && item.grow > 0) item.extent = 0;
        used += item.extent;
        totalGrow += item.grow;
        if (item.isAuto) yielding += item.extent;
    }

    const float spare = InnerExtent(_lineAxis) - used;
    for (Item& item : items) {
        float change = 0;
        // With 90 to spare, children that grow by 1 and 2 gain 30 and 60.
        if (spare > 0 && item.grow > 0) change = spare * item.grow / totalGrow;
        // Children without a size yield in proportion to their length. Lengths of 200 and 100 with
        // a gap of 10 in 250 are 60 too long, so each loses a fifth and they end at 160 and 80.
        // The bound of -1 keeps lengths from going below zero.
        if (spare < 0 && item.isAuto && yielding > 0) change = std::max(spare / yielding, -1.0F) * item.extent;
        item.extent += change;
        used += change;
    }

    float start = AlignedStart(_lineAxis, used);
    for (const Item& item : items) {
        Place(item, _lineAxis, start, item.extent);
        start += item.extent + spacing;
    }
}

int GridLayout::ColumnCount() const {
    constexpr float RoundingSlack = 0.01F;
    if (columns > 0) return columns;
    // A row has one gap fewer than cells, so one spacing is added before dividing: 320 with cells
    // of 100 and gaps of 10 gives 330 / 110, or 3. The slack keeps rounding from losing that third
    // column.
    return std::max(
        1, static_cast<int>((InnerExtent(0) + spacing.x + RoundingSlack) / std::max(1.0F, cell.x + spacing.x)));
}

float GridLayout::ExtentOf(int cells, int axis) const {
    return cells > 0 ? static_cast<float>(cells) * (cell + spacing)[axis] - spacing[axis] : 0;
}

float GridLayout::PreferredExtent(int axis) const {
    const auto count = static_cast<int>(Items(axis, false).size());
    // Without a fixed column count the preferred width is that of a single row. Rows are rounded
    // up: 7 children in 3 columns need 3.
    const int cells = axis == 0 ? (columns > 0 ? columns : count) : (count + ColumnCount() - 1) / ColumnCount();
    return ExtentOf(cells, axis) + padding.Total()[axis];
}

void GridLayout::Arrange(int axis) {
    const std::vector<Item> items = Items(axis, false);
    const auto count = static_cast<int>(items.size());
    const int perRow = ColumnCount();
    for (int i = 0; i < count; ++i) {
        const Vec2Int place(i % perRow, i / perRow);
        // The last row may be shorter: of 7 children in 3 columns it holds 1, which is then
        // aligned as a row of one.
        const Vec2Int cells(std::min(perRow, count - place.y * perRow), (count + perRow - 1) / perRow);
        const float start = AlignedStart(axis, ExtentOf(cells[axis], axis));
        Place(items[i], axis, start + static_cast<float>(place[axis]) * (cell + spacing)[axis], cell[axis]);
    }
}

} // namespace velmora
