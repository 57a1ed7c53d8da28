#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <typeinfo>
#include <utility>

namespace velmora {

namespace detail {

/// Outlives its target for as long as any `Ref` asks about it. Main thread only.
struct Lifetime {
    std::uint32_t holders = 1;
    bool isAlive = true;

    static void Release(Lifetime* lifetime) {
        if (lifetime && --lifetime->holders == 0) delete lifetime;
    }
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

} // namespace detail

/// The base of whatever a `Ref` can point to.
class Referable {
public:
    Referable() = default;
    /// A copy is another object: references stay with the original.
    Referable(const Referable&) {}
    Referable& operator=(const Referable&) { return *this; }

    virtual ~Referable() {
        ExpireRefs();
        detail::Lifetime::Release(_lifetime);
    }

protected:
    /// Empties every reference now, ahead of the destructor.
    void ExpireRefs() { _lifetime->isAlive = false; }

private:
    template <class>
    friend class Ref;

    detail::Lifetime* _lifetime = new detail::Lifetime();
};

/// A reference that does not own. It reads as empty once its target is destroyed, and throws when an empty one is
/// followed. `T` derives from `Referable`, or is an interface of something that does.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : Ref(target, target ? LifetimeOf(*target) : nullptr) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target, LifetimeOf(target)) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get(), other._lifetime) {}

    Ref(const Ref& other) : Ref(other._target, other._lifetime) {}
    Ref(Ref&& other) noexcept
        : _target(std::exchange(other._target, nullptr)), _lifetime(std::exchange(other._lifetime, nullptr)) {}
    ~Ref() { detail::Lifetime::Release(_lifetime); }

    Ref& operator=(Ref other) noexcept {
        std::swap(_target, other._target);
        std::swap(_lifetime, other._lifetime);
        return *this;
    }

    /// Null when empty.
    T* Get() const { return _lifetime && _lifetime->isAlive ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const {
        T* target = Get();
        if (!target) detail::ThrowEmptyRef(typeid(T*));
        return *target;
    }

    /// Empty when the target is not a `U`.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class>
    friend class Ref;

    Ref(T* target, detail::Lifetime* lifetime) : _target(target), _lifetime(lifetime) {
        if (_lifetime) ++_lifetime->holders;
    }

    template <class U>
    static detail::Lifetime* LifetimeOf(U& target) {
        if constexpr (std::is_base_of_v<Referable, U>)
            return static_cast<const Referable&>(target)._lifetime;
        else
            return dynamic_cast<const Referable&>(target)._lifetime;
    }

    T* _target = nullptr;
    detail::Lifetime* _lifetime = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Referable> T>
Ref(T&) -> Ref<T>;

} // namespace velmora
