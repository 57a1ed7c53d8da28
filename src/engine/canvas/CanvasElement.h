#pragma once

#include "engine/canvas/RectTransform.h"

namespace velmora {

class CanvasPainter;

/// What an object on a canvas hands down to everything at and below it.
struct CanvasState {
    float alpha = 1;
    /// In world units.
    std::optional<Rect> clip;
    bool takesPointer = true;
};

/// The base of the components that draw on a canvas, arrange it, or change how it is drawn. A subclass that handles
/// enabling or disabling also calls the handler here.
class CanvasElement : public Component {
public:
    RectTransform& GetRect() const { return _rect ? *_rect : *(_rect = &RectTransform::Of(*this)); }

    /// The width (axis 0) or height (1) that it needs. When the height is asked for, the width is settled.
    virtual float PreferredExtent(int /*axis*/) const { return 0; }
    virtual void Affect(CanvasState& /*state*/) const {}
    virtual void Paint(CanvasPainter& /*painter*/) const {}
    /// Whether the pointer lands on its rectangle instead of what lies behind.
    virtual bool CatchesPointer() const { return false; }

protected:
    void OnEnable() override { GetRect().NoteContentChanged(); }
    void OnDisable() override {
        if (Object().IsActive()) GetRect().NoteContentChanged();
    }

    /// The rectangle as the last layout left it: for use during layout and drawing.
    Rect Area() const { return GetRect().LaidOutRect(); }

private:
    mutable RectTransform* _rect = nullptr;

    BOOST_DESCRIBE_CLASS(CanvasElement, (Component), (), (), ())
};

} // namespace velmora
