/*
 * Holds the parts of the singleton templates that need no type parameter: the warning, the check
 * before creation and the creation itself.
 */
#include "game/foundation/Singleton.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace velmora::detail {
namespace {

bool HasActiveDescendant(const SceneObject& object, const std::string& name) {
    // An inactive child is skipped with all below it, so a service there does not block a new one.
    for (const SceneObject& child : object.Children())
        if (child.IsActive() && (child.Name() == name || HasActiveDescendant(child, name))) return true;
    return false;
}

} // namespace

void WarnOfSecondSingleton(const std::type_info& type) {
    Log::Warning("Singleton [{}] type object is exists more than one", TypeName(type));
}

bool MayCreateService(const std::string& name) {
    return World::Exists() && !World::Current().IsEnding() && !HasActiveDescendant(World::Current().Root(), name);
}

SceneObject& CreateServiceObject(std::string name) {
    return World::Current().CreateObject(std::move(name));
}

} // namespace velmora::detail
