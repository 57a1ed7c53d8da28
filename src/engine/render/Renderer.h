#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace velmora {

class DrawList;

/// Later layers are drawn over earlier ones.
BOOST_DEFINE_ENUM_CLASS(SortingLayer, Field, Default, Particle, Interface)

/// Something with a place in the draw order: by sorting layer, then order, then hierarchy.
class Sortable : public Component {
public:
    SortingLayer GetSortingLayer() const { return sortingLayer; }
    void SetSortingLayer(SortingLayer layer) { sortingLayer = layer; }
    int SortingOrder() const { return order; }
    void SetSortingOrder(int sortingOrder) { order = sortingOrder; }

private:
    SortingLayer sortingLayer = SortingLayer::Default;
    int order = 0;

    BOOST_DESCRIBE_CLASS(Sortable, (Component), (), (), (sortingLayer, order))
};

/// Makes everything at or below its object draw as one; layers and orders inside count only among themselves.
class SortingGroup final : public Sortable {
protected:
    void OnEnable() override;
    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(SortingGroup, (Sortable), (), (), ())
};

/// The base of whatever draws. A subclass that handles enabling or disabling also calls the handler here.
class Renderer : public Sortable {
public:
    /// The part of the world that it may draw on; none when it draws nothing.
    virtual std::optional<Rect> Bounds() const = 0;
    virtual void Draw(DrawList& list) const = 0;

    /// Whether it is enabled and in some camera's view. The same with and without a window.
    bool IsVisible() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderScene;

    std::size_t _sceneIndex = 0;

    BOOST_DESCRIBE_CLASS(Renderer, (Sortable), (), (), ())
};

} // namespace velmora
