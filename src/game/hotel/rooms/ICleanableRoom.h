#pragma once

#include "engine/core/Signal.h"

namespace velmora {

class CleanableObject;

/// The role of a room that owns things which get dirty.
class ICleanableRoom {
public:
    virtual ~ICleanableRoom() = default;

    virtual bool IsUnlocked() const = 0;
    /// Whether any of its objects is.
    virtual bool IsDirty() const = 0;
    virtual std::vector<Ref<CleanableObject>> CleanableObjects() const = 0;

    Signal<ICleanableRoom&, bool> OnDirtinessChanged;
};

} // namespace velmora
