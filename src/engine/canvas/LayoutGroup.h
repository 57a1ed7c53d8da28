#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/text/TextLayout.h"

namespace velmora {

/// The base of the components that place the shown children of their object.
class LayoutGroup : public CanvasElement {
public:
    /// Gives each child its extent and place along the axis.
    virtual void Arrange(int axis) = 0;

    /// Asks for a new layout when a child has come, gone or changed places.
    void CheckChildren();

protected:
    /// A child, as the group sees it along one axis.
    struct Item {
        RectTransform* rect;
        float extent;
        float grow;
        /// It has no size of its own.
        bool isAuto;
    };

    explicit LayoutGroup(Alignment alignment) : align(alignment) {}

    void OnEnable() override;
    void OnDisable() override;

    /// Measuring is left out when only the children are wanted.
    std::vector<Item> Items(int axis, bool measures = true) const;
    float InnerExtent(int axis) const { return std::max(0.0F, Area().Size()[axis] - padding.Total()[axis]); }
    /// How far from the left or top something of that extent starts, when it is aligned.
    float AlignedStart(int axis, float extent) const;
    /// `start` is measured from the left or top, inside the padding.
    void Place(const Item& item, int axis, float start, float extent) const;

    Insets padding;
    Alignment align;

private:
    std::uint32_t _seenRevision = 0;

    BOOST_DESCRIBE_CLASS(LayoutGroup, (CanvasElement), (), (padding, align), ())
};

/// Places the children one after another. Along the line, a child without a size is as long as its content, and gives
/// way when the line is too short; across it, such a child fills the group.
class LineLayout : public LayoutGroup {
public:
    float PreferredExtent(int axis) const override;
    void Arrange(int axis) override;

protected:
    LineLayout(int axis, Alignment alignment) : LayoutGroup(alignment), _lineAxis(axis) {}

private:
    void ArrangeAlong();
    float Gaps(std::size_t count) const { return count > 1 ? spacing * static_cast<float>(count - 1) : 0; }

    float spacing = 0;

    int _lineAxis;

    BOOST_DESCRIBE_CLASS(LineLayout, (LayoutGroup), (), (), (spacing))
};

/// From left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0, Alignment::Center) {}

    BOOST_DESCRIBE_CLASS(RowLayout, (LineLayout), (), (), ())
};

/// From top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1, Alignment::Top) {}

    BOOST_DESCRIBE_CLASS(ColumnLayout, (LineLayout), (), (), ())
};

/// Places the children in equal cells, row by row. Each row is aligned on its own.
class GridLayout final : public LayoutGroup {
public:
    GridLayout() : LayoutGroup(Alignment::Top) {}

    Vec2 CellSize() const { return cell; }
    Vec2 Spacing() const { return spacing; }

    float PreferredExtent(int axis) const override;
    void Arrange(int axis) override;

private:
    int ColumnCount() const;
    float ExtentOf(int cells, int axis) const;

    Vec2 cell{100};
    Vec2 spacing{0};
    /// 0 is as many as fit.
    int columns = 0;

    BOOST_DESCRIBE_CLASS(GridLayout, (LayoutGroup), (), (), (cell, spacing, columns))
};

} // namespace velmora
