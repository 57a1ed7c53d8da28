#pragma once

#include "engine/scene/System.h"

#include <vector>

namespace velmora {

class Canvas;
class LayoutGroup;
class RectTransform;

/// Lays out the parts of the canvases that have changed: before the frame is drawn, or earlier when a size is read.
class CanvasLayout final : public System {
public:
    static CanvasLayout& Instance() { return PerRun<CanvasLayout>(); }

    void Add(Canvas& canvas) { _screenCanvases.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(_screenCanvases, &canvas); }
    void Add(LayoutGroup& group) { _groups.push_back(&group); }
    void Remove(LayoutGroup& group) { std::erase(_groups, &group); }
    const std::vector<Canvas*>& ScreenCanvases() const { return _screenCanvases; }

    void Schedule(RectTransform& root);
    void Flush();
    /// How many subtrees have been laid out so far.
    std::int64_t PassCount() const { return _passCount; }

    void OnPhase(FramePhase phase) override;

private:
    void LayOutDirtyRoots();

    std::vector<Canvas*> _screenCanvases;
    std::vector<LayoutGroup*> _groups;
    std::vector<Ref<RectTransform>> _dirtyRoots;
    std::int64_t _passCount = 0;
    bool _isFlushing = false;
};

} // namespace velmora
