/// Work that is spread over frames, written as a coroutine.
#pragma once

#include "engine/core/ref.h"

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#if __has_include(<coroutine>)
#include <coroutine>
#define WENLA_COROUTINES std
#else
#include <experimental/coroutine>
#define WENLA_COROUTINES std::experimental
#endif

namespace wenla {

namespace detail {
struct Task;
}

/// What a routine can `co_await`; made by the functions below.
struct Wait {
    enum class Kind { Frame, EndOfFrame, GameTime, RealTime, Condition };

    Kind kind = Kind::Frame;
    double seconds = 0;
    std::function<bool()> condition = {};
};

Wait NextFrame();
/// After drawing.
Wait EndOfFrame();
/// Game time. Even 0 ends on a later frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Goes straight on when the condition holds already, and otherwise tests it once a frame.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

/// A started routine or a timed call. It may be empty, and may outlive what it stands for.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<detail::Task> task) : task_(std::move(task)) {}

    bool IsRunning() const;
    /// From inside the routine itself, lets it run on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<detail::Task> task_;
};

/// Does nothing until it is started (`Component::StartRoutine`) or awaited by another routine. It keeps
/// the memory of its own object, and of any object passed by reference, for as long as it lasts.
class [[nodiscard]] Routine {
public:
    class Promise;
    using Frame = WENLA_COROUTINES::coroutine_handle<Promise>;

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine();

private:
    friend struct detail::Task;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

class Routine::Promise {
public:
    /// Suspends unless the wait is over already.
    struct Pause {
        bool over = false;
        Promise* promise = nullptr;

        bool await_ready() const noexcept { return over; }
        void await_suspend(Frame) const noexcept {}
        void await_resume() const { promise->RethrowFailure(); }
    };

    template <class... Args>
    explicit Promise(Args&... args) {
        (Keep(args), ...);
    }

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    WENLA_COROUTINES::suspend_always initial_suspend() const noexcept { return {}; }
    WENLA_COROUTINES::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception();

    Pause await_transform(Wait wait);
    /// Runs another routine to its end, as part of this one.
    Pause await_transform(Routine inner);
    /// Waits for a routine that runs by itself.
    Pause await_transform(const TaskHandle& other);

private:
    friend struct detail::Task;

    template <class T>
    void Keep([[maybe_unused]] T& argument) {
        if constexpr (std::is_class_v<T> && std::is_convertible_v<T*, const Object*>) {
            kept_.emplace_back(argument);
        }
    }
    void RethrowFailure();

    detail::Task* task_ = nullptr;
    std::vector<Hold<const Object>> kept_;
};

namespace detail {
template <class T>
inline constexpr bool kSurvivesWaits =
    std::is_reference_v<T> ? std::is_convertible_v<std::remove_reference_t<T>*, const Object*>
                           : !std::is_same_v<T, std::string_view>;

template <class First = void, class... Rest>
inline constexpr bool kArgumentsSurviveWaits = (kSurvivesWaits<Rest> && ...);
} // namespace detail

} // namespace wenla

template <class... Args>
struct WENLA_COROUTINES::coroutine_traits<wenla::Routine, Args...> {
    static_assert(wenla::detail::kArgumentsSurviveWaits<Args...>,
                  "A routine outlives its call: take arguments by value, or objects by reference");
    using promise_type = wenla::Routine::Promise;
};
