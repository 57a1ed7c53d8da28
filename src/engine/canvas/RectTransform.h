#pragma once

#include "engine/canvas/Insets.h"
#include "engine/scene/Component.h"

#include <boost/describe/enum.hpp>

#include <optional>

namespace velmora {

class Canvas;
class CanvasElement;
class LayoutGroup;

/// Where a rectangle holds on to its parent; the pivot is the same point. `FillTop` spans the top edge, `FillWidth`
/// the middle from side to side, and so on.
BOOST_DEFINE_ENUM_CLASS(Anchor, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, Fill,
                        FillTop, FillWidth, FillBottom, FillLeft, FillHeight, FillRight)

/// Gives an object on a canvas a rectangle, and drives its transform. Content calls it `Rect` (see docs/interface.md).
///
/// Whatever is read from it is up to date: pending layout is done first. Moving the transform moves the anchored
/// position along with it.
class RectTransform final : public Component {
public:
    /// The object's rectangle. One that has none gets one that fills its parent.
    static RectTransform& Of(SceneObject& object);
    static RectTransform& Of(const Component& component) { return Of(component.Object()); }

    /// The pivot's offset from its anchor, or from its place in a row, column or grid.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// Its own width, or without one the width that its content needs.
    float PreferredWidth() const { return PreferredExtent(0); }
    /// From then on the axis no longer follows the content.
    void SetWidth(float width) { SetExtent(0, width); }
    void SetHeight(float height) { SetExtent(1, height); }
    void SetSize(Vec2 size);

    /// Shares of the parent, from its bottom left (0, 0) to its top right (1, 1).
    Vec2 AnchorMin() const { return _placement.anchorMin; }
    Vec2 AnchorMax() const { return _placement.anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchorMax(Vec2 max) { SetAnchors(AnchorMin(), max); }
    /// Also sets the pivot.
    void SetAnchor(Anchor anchor);
    Vec2 Pivot() const { return _placement.pivot; }

    /// Around the pivot, in the object's own units.
    Rect LocalRect() const;
    Rect WorldRect() const { return GetTransform().TransformRect(LocalRect()); }
    /// Of the pivot.
    Vec3 WorldPosition() const;

    /// The canvas at or above the object, or null.
    Canvas* GetCanvas() const;

    /// Does the pending layout now, for whoever goes on to read the transform.
    void Refresh() const;
    /// Has the layout done again before the rectangle is next read or drawn.
    void MarkDirty();
    /// The same, but only when the size follows the content.
    void NoteContentChanged();

    void ReadFrom(const DataNode& node, const DataReader& reader);

protected:
    void OnEnable() override;
    void OnRespawn() override;

private:
    friend class Canvas;
    friend class CanvasElement;
    friend class CanvasLayout;
    friend class LayoutGroup;

    struct Placement {
        Vec2 anchorMin{0};
        Vec2 anchorMax{1};
        Vec2 pivot{0.5F};
        Vec2 position{0};
        /// What is added to the distance between the anchors.
        Vec2 size{0};
        Insets margin;
        /// No size was given, so it comes from the anchors, the group or the content.
        glm::bvec2 isAuto{true};
    };

    /// What the object's other components contribute.
    struct Parts {
        std::size_t componentCount = 0;
        std::vector<CanvasElement*> elements;
        LayoutGroup* group = nullptr;
        Canvas* canvas = nullptr;
    };

    static void ApplyAnchor(Placement& placement, Anchor anchor);

    const Parts& GetParts() const;
    RectTransform* ParentRect() const;
    /// The group that places this rectangle, or null.
    LayoutGroup* Group(const RectTransform* parent) const;
    bool IsStretched(int axis) const { return _placement.anchorMin[axis] != _placement.anchorMax[axis]; }
    Rect LaidOutRect() const { return {-_placement.pivot * _size, (1.0F - _placement.pivot) * _size}; }

    void SetExtent(int axis, float extent);
    /// The extent between the anchors and inside the margins.
    float Span(const RectTransform* parent, int axis) const;
    float PreferredExtent(int axis) const;
    /// Widths come first, because the height of a text depends on its width.
    void LayOut(const RectTransform* parent, int axis);
    void PlaceTransform(const RectTransform* parent);

    /// In a row or column: its share of the room that is left over.
    float grow = 0;
    bool ignoreLayout = false;
    /// Limits of a size that follows the content; 0 is no limit.
    Vec2 minSize{0};
    Vec2 maxSize{0};

    Placement _placement;
    Placement _authored;
    Vec2 _size{0};
    /// From the parent's bottom left, when a group places it.
    Vec2 _slotStart{0};
    /// The local position at an anchored position of zero.
    Vec2 _anchorPoint{0};
    bool _isLaidOut = false;
    bool _isDirty = false;
    mutable Parts _parts;

    BOOST_DESCRIBE_CLASS(RectTransform, (Component), (), (), (grow, ignoreLayout, minSize, maxSize))
};

} // namespace velmora
