/*
 * Ties an animator's channel to an object by building a function that writes one property,
 * together with the value that leaves the property at rest. `Bind` finds the object by its path,
 * tries the canvas components first and the world ones after them, and throws when neither fits.
 * Original values are read at the moment of binding, so the object should not be posed then: a
 * pose would become the new starting point.
 */
#include "engine/animation/AnimatedProperty.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/AssetStore.h"

#include <fmt/format.h>

namespace velmora {
namespace {

using Property = AnimatorController::Property;
using Program = AnimatorController::Program;
using Binding = std::optional<AnimatedProperty>;

// After asking the parent itself, this searches each child's subtree to its end before the next
// one, so among equal names further down the order of the children decides.
SceneObject* FindBelow(const SceneObject& parent, std::string_view name) {
    if (const auto child = parent.Find(name)) return child.Get();
    for (const SceneObject& child : parent.Children())
        if (SceneObject* found = FindBelow(child, name)) return found;
    return nullptr;
}

/// Drives the target for as long as it lives.
template <class T>
AnimatedProperty Drive(Ref<T> target, float rest, auto set) {
    // The target may be destroyed while the animator lives on, so it is looked up on each write,
    // and a write to a lost target does nothing.
    return {rest, [target = std::move(target), set](float value) {
                if (T* alive = target.Get()) set(*alive, value);
            }};
}

/// One axis of a vector that the target gets and sets whole.
template <auto Get, class T, class Vector>
AnimatedProperty DriveAxis(T& target, void (T::*set)(Vector), int axis, bool isFactor = false) {
    // Only this axis is remembered. The other axes are read afresh at each write, so tracks for x
    // and y, or game code that moves the other axis, do not undo each other. An original 40 with
    // offset 5 gives 45, and an original scale 2 with factor 1.5 gives 3.
    const float original = (target.*Get)()[axis];
    return Drive(Ref(target), isFactor ? 1 : 0, [=](T& alive, float value) {
        Vector vector = (alive.*Get)();
        vector[axis] = isFactor ? original * value : original + value;
        (alive.*set)(vector);
    });
}

template <class T>
Binding BindColor(const SceneObject& object, float Color::*part) {
    const Ref<T> target = object.GetComponent<T>();
    if (!target) return {};
    // Unlike a position, a colour part is written as it is, not as an offset, and its rest value
    // is what the object had. The other three parts are read back first, so that each can have its
    // own channel.
    return Drive(target, target->GetColor().*part, [part](T& alive, float value) {
        Color color = alive.GetColor();
        color.*part = value;
        alive.SetColor(color);
    });
}

template <class T>
Binding BindSprite(const SceneObject& object, const Program& program) {
    const Ref<T> target = object.GetComponent<T>();
    if (!target) return {};
    // The value is an index into the program's words, and a negative one brings the original
    // sprite back. The program is held by reference, so it must outlive the property.
    return Drive(target, AnimatorController::NoWord, [&program, original = target->GetSprite()](T& alive, float word) {
        alive.SetSprite(word < 0 ? original : Assets().Load<Sprite>(program.words[static_cast<std::size_t>(word)]));
    });
}

Binding BindOrder(const SceneObject& object) {
    const auto target = object.GetComponent<Sortable>();
    if (!target) return {};
    // The original order is captured, so offsets do not add up over frames: 10 with an offset of 3
    // is 13 however often it is written.
    return Drive(target, 0, [original = target->SortingOrder()](Sortable& alive, float offset) {
        alive.SetSortingOrder(original + RoundToInt(offset));
    });
}

/// None for an object that is not on a canvas, and for the properties that are the same everywhere.
Binding BindOnCanvas(const SceneObject& object, Property property, const Program& program) {
    using enum Property;
    // The comparison doubles as the axis: 0 for X and 1 for Y.
    if (const auto rect = object.GetComponent<RectTransform>(); rect && (property == X || property == Y))
        return DriveAxis<&RectTransform::AnchoredPosition>(*rect, &RectTransform::SetAnchoredPosition, property == Y);
    // This is asked before the graphic's colour below, so on an object with both, alpha drives the
    // group.
    if (const auto group = object.GetComponent<CanvasGroup>(); group && property == Alpha)
        return Drive(group, group->Alpha(), std::mem_fn(&CanvasGroup::SetAlpha));
    if (const auto image = object.GetComponent<Image>(); image && property == Fill)
        return Drive(image, image->FillAmount(), std::mem_fn(&Image::SetFillAmount));

    // Angles, scales, order and the active state fall to the default here and are then bound by
    // `BindInWorld`, on a canvas too.
    switch (property) {
    case Red: return BindColor<Graphic>(object, &Color::r);
    case Green: return BindColor<Graphic>(object, &Color::g);
    case Blue: return BindColor<Graphic>(object, &Color::b);
    case Alpha: return BindColor<Graphic>(object, &Color::a);
    case Sprite: return BindSprite<Image>(object, program);
    default: return {};
    }
}

Binding BindInWorld(SceneObject& object, Property property, const Program& program) {
    using enum Property;
    Transform& transform = object.GetTransform();
    // The spelled-out pointer types settle on the setter that takes a `Vec3`, from which
    // `DriveAxis` deduces its vector type.
    void (Transform::*const setPosition)(Vec3) = &Transform::SetLocalPosition;
    void (Transform::*const setScale)(Vec3) = &Transform::SetLocalScale;
    switch (property) {
    case X: return DriveAxis<&Transform::LocalPosition>(transform, setPosition, 0);
    case Y: return DriveAxis<&Transform::LocalPosition>(transform, setPosition, 1);
    case Angle: return DriveAxis<&Transform::LocalEulerAngles>(transform, &Transform::SetLocalEulerAngles, 2);
    // A scale is a factor with a rest value of 1, so an axis that was 0 at binding stays 0
    // whatever the track says.
    case ScaleX: return DriveAxis<&Transform::LocalScale>(transform, setScale, 0, true);
    case ScaleY: return DriveAxis<&Transform::LocalScale>(transform, setScale, 1, true);
    case Red: return BindColor<SpriteRenderer>(object, &Color::r);
    case Green: return BindColor<SpriteRenderer>(object, &Color::g);
    case Blue: return BindColor<SpriteRenderer>(object, &Color::b);
    case Alpha: return BindColor<SpriteRenderer>(object, &Color::a);
    case Order: return BindOrder(object);
    case Sprite: return BindSprite<SpriteRenderer>(object, program);
    case Active:
        // Any value but 0 switches the object on.
        return Drive(Ref(object), object.IsActiveSelf(),
                     [](SceneObject& alive, float on) { alive.SetActive(on != 0); });
    default: return {};
    }
}

} // namespace

SceneObject& AnimatedProperty::FindTarget(SceneObject& root, std::string_view path) {
    if (path.empty()) return root;
    const std::size_t slash = path.find('/');
    SceneObject* found = FindBelow(root, path.substr(0, slash));
    if (!found) throw std::runtime_error(fmt::format("there is no \"{}\" to animate below {}", path, root.Path()));
    // Each step may skip levels: "Body/Arm" finds a Body at any depth below the root, then an Arm
    // at any depth below that Body. An error names the part of the path that was left and the
    // object where the search stopped.
    return slash == std::string_view::npos ? *found : FindTarget(*found, path.substr(slash + 1));
}

AnimatedProperty AnimatedProperty::Bind(SceneObject& root, const AnimatorController::Channel& channel,
                                        const Program& program) {
    SceneObject& object = FindTarget(root, channel.object);
    Binding binding = BindOnCanvas(object, channel.property, program);
    // The world binding is a fallback, so an object with a `RectTransform` has its anchored
    // position moved rather than its local one.
    if (!binding) binding = BindInWorld(object, channel.property, program);
    if (!binding) throw std::runtime_error(object.Path() + " lacks the component that one of its tracks drives");
    return *binding;
}

} // namespace velmora
