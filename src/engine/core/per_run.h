/// State that lasts for one run of the game, so that two games can follow each other in a process.
#pragma once

#include <utility>

namespace wenla {

namespace detail {
void AtEndOfRun(void (*reset)(void* state), void* state);
}

/// Drops all per-run state, the newest first. The engine calls it as it shuts down.
void ResetRunState();

/// The run's one `T`, made on first use.
template <class T>
T& PerRun() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        detail::AtEndOfRun([](void*) { delete std::exchange(instance, nullptr); }, nullptr);
    }
    return *instance;
}

/// A static value that starts over with every run: `static inline RunValue<bool> inModelShow;`.
/// A static `Ref` or `Event` needs none of this, since its targets and listeners die with the run.
template <class T>
class RunValue {
public:
    RunValue() = default;
    explicit RunValue(T initial) : initial_(initial), value_(std::move(initial)) {}
    RunValue(const RunValue&) = delete;

    T& operator*() {
        if (!std::exchange(touched_, true)) {
            detail::AtEndOfRun([](void* self) { static_cast<RunValue*>(self)->Reset(); }, this);
        }
        return value_;
    }
    T* operator->() { return &**this; }
    operator const T&() const { return value_; }
    RunValue& operator=(T value) {
        **this = std::move(value);
        return *this;
    }

private:
    void Reset() {
        value_ = initial_;
        touched_ = false;
    }

    T initial_{};
    T value_{};
    bool touched_ = false;
};

} // namespace wenla
