/// The base of everything that a `Ref` can point to, and the handle that keeps its memory.
#pragma once

#include "engine/core/origin.h"

#include <string>
#include <utility>

namespace wenla {

class ContentCheck;
class Object;

namespace detail {

/// What handles share with an object. It outlives the object for as long as any handle does.
struct Life {
    Object* object = nullptr;
    int refs = 0;
    int holds = 1;
    bool alive = true;
};

void DropRef(Life* life);
void DropHold(Life* life);

} // namespace detail

/// An object dies in two steps: logically, after which every `Ref` to it reads as none, and later in
/// memory, once no `Hold` is left. Calls still on the stack can therefore finish safely.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    bool IsAlive() const { return life_->alive; }
    int RefCount() const { return life_->refs; }

    /// Names the object in error messages.
    virtual std::string Label() const;

    /// The object's own rules for its content, run by the baker once everything is loaded.
    virtual void Validate(ContentCheck&) const {}

    /// Runs once the described fields of the whole document or copy are in place, before any waking.
    virtual void OnLoaded() {}

    /// Where in the content the object was written; empty for objects made by code.
    const Origin& WrittenAt() const { return origin_; }
    void SetWrittenAt(const Origin& origin) { origin_ = origin; }

    /// The logical death. For an object's owner; scene objects and components have `Destroy`.
    void MarkDead() { life_->alive = false; }

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Hold;

    detail::Life* life_;
    Origin origin_;
};

/// Keeps an object's memory, dead or alive. Owners use it; everything else uses `Ref`.
template <class T>
class Hold {
public:
    Hold() = default;
    explicit Hold(T& object) : object_(&object), life_(static_cast<const Object&>(object).life_) {
        ++life_->holds;
    }
    Hold(const Hold& other) : object_(other.object_), life_(other.life_) {
        if (life_) {
            ++life_->holds;
        }
    }
    Hold(Hold&& other) noexcept
        : object_(std::exchange(other.object_, nullptr)), life_(std::exchange(other.life_, nullptr)) {}
    template <class Derived>
    Hold(Hold<Derived> other)
        : object_(std::exchange(other.object_, nullptr)), life_(std::exchange(other.life_, nullptr)) {}
    Hold& operator=(Hold other) noexcept {
        std::swap(object_, other.object_);
        std::swap(life_, other.life_);
        return *this;
    }
    ~Hold() { detail::DropHold(life_); }

    /// Takes over an object fresh from `new`.
    static Hold Adopt(T* object) {
        Hold hold(*object);
        --hold.life_->holds;
        return hold;
    }

    T* Get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    template <class>
    friend class Hold;

    T* object_ = nullptr;
    detail::Life* life_ = nullptr;
};

template <class T, class... Args>
Hold<T> Make(Args&&... args) {
    return Hold<T>::Adopt(new T(std::forward<Args>(args)...));
}

} // namespace wenla
