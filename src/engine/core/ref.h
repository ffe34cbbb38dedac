/// The weak handle by which objects refer to one another.
#pragma once

#include "engine/core/object.h"

#include <cstddef>
#include <type_traits>
#include <typeinfo>

namespace wenla {

namespace detail {
[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType, bool destroyed);
}

/// Reads as none once its target is destroyed; using an empty one throws. `T` may be incomplete where
/// the handle is only stored, and may be an interface that the target implements. An asset stays loaded
/// while any `Ref` points to it.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* target) : Ref(target, target ? LifeOf(*target) : nullptr) {}
    template <class U>
        requires(std::is_polymorphic_v<U> && std::is_convertible_v<U*, T*>)
    Ref(U& target) : Ref(&target) {}
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get(), other ? other.life_ : nullptr) {}
    Ref(const Ref& other) : Ref(other.target_, other.life_) {}
    Ref(Ref&& other) noexcept
        : target_(std::exchange(other.target_, nullptr)), life_(std::exchange(other.life_, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(target_, other.target_);
        std::swap(life_, other.life_);
        return *this;
    }
    ~Ref() { detail::DropRef(life_); }

    explicit operator bool() const { return life_ && life_->alive; }
    /// The target, or null.
    T* Get() const { return *this ? target_ : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) {
            detail::ThrowEmptyRef(typeid(T*), life_ != nullptr);
        }
        return *target_;
    }

    /// The target as an `Object`, whatever `T` is, or null.
    Object* GetObject() const { return *this ? life_->object : nullptr; }

    /// The same target as another type; none when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(GetObject());
    }

    /// By identity; all empty handles are equal.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return GetObject() == other.GetObject();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class>
    friend class Ref;

    Ref(T* target, detail::Life* life) : target_(target), life_(life) {
        if (life_) {
            ++life_->refs;
        }
    }

    template <class U>
    static detail::Life* LifeOf(const U& target) {
        if constexpr (std::is_base_of_v<Object, U>) {
            return static_cast<const Object&>(target).life_;
        } else {
            return dynamic_cast<const Object&>(target).life_;
        }
    }

    T* target_ = nullptr;
    detail::Life* life_ = nullptr;
};

} // namespace wenla
