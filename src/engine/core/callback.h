/// A function to call back, which may be empty.
#pragma once

#include "engine/core/ref.h"

#include <functional>
#include <type_traits>

namespace wenla {

/// Calling an empty one does nothing. One that may outlive what it captures is made with an owner,
/// `{*this, [this] { ... }}` or `{*this, &Door::Open}`, and does nothing once that owner is destroyed.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    template <class Function>
        requires(!std::is_same_v<std::decay_t<Function>, Callback> && std::is_invocable_v<Function&, Args...>)
    Callback(Function function) : function_(std::move(function)) {}

    /// `function` may also leave out all the arguments.
    template <class Owner, class Function>
        requires std::is_base_of_v<Object, Owner>
    Callback(Owner& owner, Function function)
        : function_([target = Ref<Owner>(owner), function = std::move(function)](Args... args) mutable {
              if (target) {
                  const Hold<Owner> memory(*target);
                  Invoke(*target, function, std::forward<Args>(args)...);
              }
          }) {}

    explicit operator bool() const { return static_cast<bool>(function_); }

    void operator()(Args... args) const {
        if (function_) {
            // A copy, since a callback often replaces or clears the very field that it is called through.
            const auto function = function_;
            function(std::forward<Args>(args)...);
        }
    }

private:
    template <class Owner, class Function>
    static void Invoke(Owner& owner, Function& function, [[maybe_unused]] Args... args) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            if constexpr (std::is_invocable_v<Function, Owner&, Args...>) {
                (owner.*function)(std::forward<Args>(args)...);
            } else {
                (owner.*function)();
            }
        } else if constexpr (std::is_invocable_v<Function&, Args...>) {
            function(std::forward<Args>(args)...);
        } else {
            function();
        }
    }

    std::function<void(Args...)> function_;
};

} // namespace wenla
