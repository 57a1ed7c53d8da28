#pragma once

#include "draw_order/IsometricObject.h"

namespace velmora {

class SortingGroup;
class SpriteRenderer;

/// While enabled, passes a box's orders on to what is drawn, and tells the world when the box need not be sorted.
class IsometricOrderBinder : public Component {
public:
    const Ref<IsometricObject>& TargetIsoObject() const { return targetIsoObject; }
    void ChangeOrder(int order) { OnChangeOrder(order); }

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnChangeOrder(int order) = 0;
    virtual void OnUpdateCorners() {}
    virtual bool OnShouldIgnoreSort() const = 0;

private:
    /// The box on the same object when left out.
    Ref<IsometricObject> targetIsoObject;

    BOOST_DESCRIBE_CLASS(IsometricOrderBinder, (Component), (), (), (targetIsoObject))
};

/// Orders the sorting group on its object.
class IsometricSortingGroup final : public IsometricOrderBinder {
public:
    SortingGroup& GetSortingGroup();

protected:
    void OnWake() override;

private:
    void OnChangeOrder(int order) override;
    bool OnShouldIgnoreSort() const override;

    Ref<SortingGroup> _sortingGroup;
    std::vector<Ref<SpriteRenderer>> _spriteRenderers;

    BOOST_DESCRIBE_CLASS(IsometricSortingGroup, (IsometricOrderBinder), (), (), ())
};

/// Orders the sprite renderer on its object.
class IsometricSpriteRenderer final : public IsometricOrderBinder {
public:
    SpriteRenderer& GetSpriteRenderer() const;

private:
    void OnChangeOrder(int order) override;
    bool OnShouldIgnoreSort() const override;

    mutable Ref<SpriteRenderer> _spriteRenderer;

    BOOST_DESCRIBE_CLASS(IsometricSpriteRenderer, (IsometricOrderBinder), (), (), ())
};

} // namespace velmora
