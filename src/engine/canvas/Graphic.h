/*
 * Holds the tint and the pointer flag that drawn canvas elements share, both described as fields
 * of the class.
 */
#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/core/Color.h"

namespace velmora {

/// The base of whatever is seen on a canvas.
class Graphic : public CanvasElement {
public:
    Color GetColor() const { return color; }
    void SetColor(Color tint) { color = tint; }
    float Alpha() const { return color.a; }
    // Changes the opacity alone, whereas `SetColor` replaces the alpha along with the rest.
    void SetAlpha(float alpha) { color.a = alpha; }

    bool CatchesPointer() const override { return blocksPointer; }
    void SetBlocksPointer(bool blocks) { blocksPointer = blocks; }

private:
    Color color;
    bool blocksPointer = true;

    BOOST_DESCRIBE_CLASS(Graphic, (CanvasElement), (), (), (color, blocksPointer))
};

} // namespace velmora
