#pragma once

#include "engine/core/PerRun.h"
#include "game/foundation/PathAttribute.h"
#include "game/foundation/ResourceService.h"
#include "game/foundation/WakeOrder.h"

// The three ways in which a service comes to exist once. None of them keeps its object across scenes: a service that
// must survive calls `Object().KeepAcrossScenes()`.
namespace velmora {

namespace detail {

template <class T>
struct RegisteredSingleton {
    Ref<T> instance;
};

void WarnOfSecondSingleton(const std::type_info& type);

/// False while the game quits, and when an active object already has the service's name.
bool MayCreateService(const std::string& name);
SceneObject& CreateServiceObject(std::string name);

} // namespace detail

/// A plain object that is made on first use and lives for the run.
template <class T>
class Singleton : public Referable {
public:
    static T& Instance() {
        if (!Registered()) Registered() = std::make_unique<T>();
        return *Registered();
    }

protected:
    Singleton() {
        if (Registered()) detail::WarnOfSecondSingleton(typeid(T));
    }

private:
    static std::unique_ptr<T>& Registered() { return PerRun<std::unique_ptr<T>>(); }
};

/// A component that a scene places. One that wakes later destroys the object of the one before it.
template <class T>
class SingletonComponent : public Component {
public:
    /// Empty until one has woken, and again once it is destroyed.
    static Ref<T> Instance() { return Registered(); }

    int Priority() const override { return WakeOrder::SceneSingletons; }

protected:
    /// An override calls this first.
    void OnWake() override {
        if (const Ref<T> older = Registered()) {
            older->Object().Destroy();
            detail::WarnOfSecondSingleton(typeid(T));
        }
        Registered() = static_cast<T&>(*this);
    }

private:
    static Ref<T>& Registered() { return PerRun<detail::RegisteredSingleton<T>>().instance; }

    BOOST_DESCRIBE_CLASS(SingletonComponent, (Component), (), (), ())
};

/// A service on an object of its own, which is made on first use: from the template that the class declares (see
/// PathAttribute.h), or else empty. A second one goes back to the pool as it wakes.
template <class T>
class SingletonTemplate : public Component {
public:
    /// Empty while the game quits.
    static Ref<T> Instance() {
        if (!Registered() && detail::MayCreateService(TypeName<T>())) Registered() = Create();
        return Registered();
    }

    /// The service if it exists. Never makes one, so it suits `OnDisable` and `OnDestroy`.
    static Ref<T> Existing() { return Registered(); }

    int Priority() const override { return WakeOrder::SceneSingletons; }

protected:
    /// An override calls this first, and goes on only if `IsInstance`.
    void OnWake() override {
        if (!Registered()) {
            Registered() = static_cast<T&>(*this);
            return;
        }
        detail::WarnOfSecondSingleton(typeid(T));
        ResourceService::Destroy(*this);
    }

    bool IsInstance() const { return Registered().Get() == this; }

private:
    static Ref<T>& Registered() { return PerRun<detail::RegisteredSingleton<T>>().instance; }

    static Ref<T> Create() {
        const std::string address = PathAttribute::GetPath<T>();
        if (address.empty()) return detail::CreateServiceObject(TypeName<T>()).template AddComponent<T>();
        return ResourceService::Instantiate<T>(address, Vec3(0));
    }

    BOOST_DESCRIBE_CLASS(SingletonTemplate, (Component), (), (), ())
};

} // namespace velmora
