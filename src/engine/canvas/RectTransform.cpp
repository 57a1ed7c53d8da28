/*
 * Works out rectangles from anchors, margins, content and layout groups, and writes the result to
 * the transforms. A change goes through MarkDirty, which climbs to the highest rectangle it can
 * affect and schedules that one with CanvasLayout. LayOut then runs down the tree once for each
 * axis, widths before heights, and places transforms at the end of the second pass. Getters such
 * as Size call Refresh first, which flushes pending layout and brings hidden objects up to date.
 * The anchored position is never lost on the way: it is read back from the transform before each
 * new placing.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasLayout.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT_NAMED(RectTransform, "Rect");

RectTransform& RectTransform::Of(SceneObject& object) {
    // The class is final, so comparing exact types is enough to find it.
    for (const auto& component : object.Components())
        if (Component& each = *component; typeid(each) == typeid(RectTransform))
            return static_cast<RectTransform&>(each);
    return object.AddComponent<RectTransform>();
}

// The anchor goes first, because it sets pivot and both anchors at once, and the fields read after
// it may override each of them. A size without an anchor means a centred rectangle, since the
// default would stretch it.
void RectTransform::ReadFrom(const DataNode& node, const DataReader& reader) {
    if (const DataNode* anchor = node.Find("anchor"); anchor && !anchor->IsNull())
        ApplyAnchor(_placement, reader.Read<Anchor>(*anchor));
    else if (const DataNode* size = node.Find("size"); size && !size->IsNull())
        ApplyAnchor(_placement, Anchor::Center);

    const std::map<std::string_view, Vec2*> vectors{{"at", &_placement.position},
                                                    {"size", &_placement.size},
                                                    {"pivot", &_placement.pivot},
                                                    {"anchorMin", &_placement.anchorMin},
                                                    {"anchorMax", &_placement.anchorMax}};
    for (const DataNode& field : node.AsMap()) {
        if (const auto vector = vectors.find(field.key); vector != vectors.end())
            reader.Read(field, *vector->second);
        else if (field.key == "margin")
            reader.Read(field, _placement.margin);
        else if (field.key != "anchor" && !reader.ReadField(field, *this))
            field.Fail("a rectangle has no such field");
    }

    // A size of 0 stands for none given, axis by axis: 200 by 0 fixes the width and leaves the
    // height automatic. Margins count only between anchors that lie apart, so they are cleared
    // elsewhere, or Span would come out negative.
    for (const int axis : {0, 1}) {
        _placement.isAuto[axis] = _placement.size[axis] == 0;
        if (!IsStretched(axis)) _placement.margin.low[axis] = _placement.margin.high[axis] = 0;
    }
    // OnRespawn goes back to this copy, so changes made in one life of a pooled object don't reach
    // the next.
    _authored = _placement;
    // Until it is placed, whatever position the transform has counts as an offset.
    _anchorPoint = -_placement.position;
}

// Depends on the order of the enumerators: the first nine are cast to Alignment, and each later
// run of three steps through 0, 0.5 and 1. FillTop gives the point (0.5, 1) and stretches x, so
// the anchors become (0, 1) and (1, 1).
void RectTransform::ApplyAnchor(Placement& placement, Anchor anchor) {
    const auto number = static_cast<int>(anchor);
    const auto stepsFrom = [&](Anchor first) { return static_cast<float>(number - static_cast<int>(first)) / 2; };

    Vec2 point(0.5F);
    if (anchor < Anchor::Fill)
        point = PointOf(static_cast<Alignment>(number));
    else if (anchor >= Anchor::FillLeft)
        point.x = stepsFrom(Anchor::FillLeft);
    else if (anchor >= Anchor::FillTop)
        point.y = 1 - stepsFrom(Anchor::FillTop);

    const glm::bvec2 stretches(anchor >= Anchor::Fill && anchor < Anchor::FillLeft,
                               anchor == Anchor::Fill || anchor >= Anchor::FillLeft);
    placement.pivot = point;
    placement.anchorMin = glm::mix(point, Vec2(0), stretches);
    placement.anchorMax = glm::mix(point, Vec2(1), stretches);
}

void RectTransform::OnEnable() {
    // With the transform in its place, a position that the spawner now sets is measured from the right point.
    if (const RectTransform* parent = ParentRect(); parent && parent->_isLaidOut) PlaceTransform(parent);
    MarkDirty();
}

void RectTransform::OnRespawn() {
    _placement = _authored;
    _anchorPoint = -_placement.position;
}

// Adds whatever the transform was moved by since it was last placed. With an anchor point of 100,
// a position of 20 and a transform now at 130, the result is 20 + (130 - 120) = 30.
Vec2 RectTransform::AnchoredPosition() const {
    return _placement.position + (Vec2(GetTransform().LocalPosition()) - (_anchorPoint + _placement.position));
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    _placement.position = position;
    GetTransform().SetLocalPosition(_anchorPoint + position);
}

Vec2 RectTransform::Size() const {
    Refresh();
    return _size;
}

Rect RectTransform::LocalRect() const {
    Refresh();
    return LaidOutRect();
}

Vec3 RectTransform::WorldPosition() const {
    Refresh();
    return GetTransform().Position();
}

void RectTransform::SetSize(Vec2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

// For a stretched axis outside a group, the stored size is what is added to the span. In a parent
// 400 wide with margins of 10 on both sides the span is 380, so a width of 300 is stored as -80.
// The parent is refreshed first because Span reads its size.
void RectTransform::SetExtent(int axis, float extent) {
    if (const RectTransform* parent = ParentRect(); parent && IsStretched(axis) && !Group(parent)) {
        parent->Refresh();
        extent -= Span(parent, axis);
    }
    if (!_placement.isAuto[axis] && _placement.size[axis] == extent) return;
    _placement.size[axis] = extent;
    _placement.isAuto[axis] = false;
    MarkDirty();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // The loop below must see the old anchors, as it asks whether the axis was stretched until
    // now.
    if (min == _placement.anchorMin && max == _placement.anchorMax) return;
    // A bar that runs empty must not jump to the size of its picture.
    for (const int axis : {0, 1})
        if (IsStretched(axis)) _placement.isAuto[axis] = false;
    _placement.anchorMin = min;
    _placement.anchorMax = max;
    MarkDirty();
}

void RectTransform::SetAnchor(Anchor anchor) {
    ApplyAnchor(_placement, anchor);
    MarkDirty();
}

Canvas* RectTransform::GetCanvas() const {
    return GetComponentInParent<Canvas>().Get();
}

// Looks only at components added since the last call, so it relies on the list growing at its end
// and keeping its order.
const RectTransform::Parts& RectTransform::GetParts() const {
    const auto& components = Object().Components();
    for (; _parts.componentCount < components.size(); ++_parts.componentCount) {
        Component* component = components[_parts.componentCount].get();
        if (auto* element = dynamic_cast<CanvasElement*>(component)) _parts.elements.push_back(element);
        if (auto* group = dynamic_cast<LayoutGroup*>(component)) _parts.group = group;
        if (auto* canvas = dynamic_cast<Canvas*>(component)) _parts.canvas = canvas;
    }
    return _parts;
}

// A rectangle with a canvas on its own object is a root and has no parent. A plain parent below a
// canvas is given a rectangle here, so the chain up to the canvas has no gaps.
RectTransform* RectTransform::ParentRect() const {
    SceneObject* parent = Object().Parent();
    if (!parent || GetParts().canvas) return nullptr;
    if (RectTransform* rect = parent->GetComponent<RectTransform>().Get()) return rect;
    return parent->GetComponentInParent<Canvas>() ? &Of(*parent) : nullptr;
}

// An object that is switched off, opts out, or sits under a disabled group is placed by its
// anchors instead.
LayoutGroup* RectTransform::Group(const RectTransform* parent) const {
    LayoutGroup* group = parent && !ignoreLayout && Object().IsActiveSelf() ? parent->GetParts().group : nullptr;
    return group && group->IsEnabled() ? group : nullptr;
}

// The climb stops at a parent that is laid out and doesn't group the rectangle reached so far,
// because that parent's size can't depend on it. The dirty flag keeps a root from being scheduled
// twice before its layout runs.
void RectTransform::MarkDirty() {
    // Its size may change what its group asks for, and so on upwards.
    RectTransform* root = this;
    for (RectTransform* parent = ParentRect(); parent; parent = root->ParentRect()) {
        if (parent->_isLaidOut && !root->Group(parent)) break;
        root = parent;
    }
    if (!std::exchange(root->_isDirty, true)) CanvasLayout::Instance().Schedule(*root);
}

// Before the first layout there is nothing to redo. Inside a group even a stretched axis counts,
// since the group may ask for its preferred extent.
void RectTransform::NoteContentChanged() {
    if (!glm::any(_placement.isAuto) || !_isLaidOut) return;
    const auto follows = [&](int axis) { return _placement.isAuto[axis] && !IsStretched(axis); };
    if (follows(0) || follows(1) || Group(ParentRect())) MarkDirty();
}

void RectTransform::Refresh() const {
    CanvasLayout& layout = CanvasLayout::Instance();
    layout.Flush();
    // Layout passes over hidden objects, so these are brought up to date only when someone asks.
    if (_isLaidOut && Object().IsActive()) return;
    // Parents go first, as the size here is derived from theirs. Their layout may already have
    // covered this rectangle, hence the second check.
    if (const RectTransform* parent = ParentRect()) parent->Refresh();
    if (_isLaidOut) return;
    const_cast<RectTransform*>(this)->MarkDirty();
    layout.Flush();
}

// Anchors at the same place give a share of 0, which leaves the size alone to decide the extent.
float RectTransform::Span(const RectTransform* parent, int axis) const {
    const float share = _placement.anchorMax[axis] - _placement.anchorMin[axis];
    return (parent ? parent->_size[axis] * share : 0) - _placement.margin.Total()[axis];
}

// An explicit size is returned as it is, without the limits. For an automatic one the maximum is
// applied last, so it wins over a larger minimum.
float RectTransform::PreferredExtent(int axis) const {
    if (!_placement.isAuto[axis]) return _placement.size[axis];

    // The largest wins, so a panel is as large as its group needs, and never smaller than its picture.
    float extent = minSize[axis];
    for (const CanvasElement* element : GetParts().elements)
        if (element->IsEnabled()) extent = std::max(extent, element->PreferredExtent(axis));
    return maxSize[axis] > 0 ? std::min(extent, maxSize[axis]) : extent;
}

void RectTransform::LayOut(const RectTransform* parent, int axis) {
    // In a group, the parent's Arrange has already set the size before the recursion got here.
    if (!Group(parent)) {
        const bool followsContent = _placement.isAuto[axis] && !IsStretched(axis);
        _size[axis] =
            followsContent ? PreferredExtent(axis) : std::max(0.0F, Span(parent, axis) + _placement.size[axis]);
    }
    // The children are arranged before the loop below visits them, because they take their sizes
    // from this step.
    if (LayoutGroup* group = GetParts().group; group && group->IsEnabled()) group->Arrange(axis);
    // Placing needs both extents, since pivot and anchors work on x and y together.
    if (axis == 1) {
        PlaceTransform(parent);
        _isLaidOut = true;
        _isDirty = false;
    }
    // A hidden child is only marked as not laid out, so that Refresh knows to catch up. A child
    // with a canvas of its own is a separate root and is passed over.
    for (SceneObject& child : Object().Children()) {
        RectTransform& rect = Of(child);
        if (!child.IsActiveSelf())
            rect._isLaidOut = false;
        else if (!rect.GetParts().canvas)
            rect.LayOut(this, axis);
    }
}

void RectTransform::PlaceTransform(const RectTransform* parent) {
    const Placement& place = _placement;
    Vec2 anchorPoint(0);
    if (Group(parent)) {
        anchorPoint = parent->LaidOutRect().min + _slotStart + place.pivot * _size;
    } else if (parent) {
        // The span is kept from going negative, or margins wider than the parent would push the
        // pivot past the wrong edge.
        const Vec2 span = glm::max(Vec2(Span(parent, 0), Span(parent, 1)), 0.0F);
        anchorPoint =
            parent->LaidOutRect().min + parent->_size * place.anchorMin + place.margin.low + place.pivot * span;
    }
    // Must be read before the anchor point changes, because it is measured from the old one.
    const Vec2 position = AnchoredPosition();
    _anchorPoint = anchorPoint;
    SetAnchoredPosition(position);
}

} // namespace velmora
