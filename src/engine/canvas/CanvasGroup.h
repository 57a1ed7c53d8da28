#pragma once

#include "engine/canvas/CanvasElement.h"

namespace velmora {

/// Fades everything at and below its object, and can let the pointer pass through it.
class CanvasGroup final : public CanvasElement {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }

    bool BlocksPointer() const { return blocksPointer; }
    void SetBlocksPointer(bool blocks) { blocksPointer = blocks; }

    void Affect(CanvasState& state) const override;

private:
    float alpha = 1;
    bool blocksPointer = true;

    BOOST_DESCRIBE_CLASS(CanvasGroup, (CanvasElement), (), (), (alpha, blocksPointer))
};

} // namespace velmora
