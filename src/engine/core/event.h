/// A notification with any number of listeners, from code and from content.
#pragma once

#include "engine/core/callback.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace wenla {

struct OperationInfo;

/// A listener written in content: `{call: Table:SpaMiniGame.EndCurePart, with: 3}`.
struct BoundCall {
    Ref<Object> target;
    const OperationInfo* operation = nullptr;
    /// The constant or reference to pass. Without one, an operation that takes an argument gets the event's.
    std::shared_ptr<void> argument;

    /// Guarded; does nothing when the target is gone.
    void Run(const void* eventArgument = nullptr) const;
};

class EventBase {
public:
    /// Drops every listener that `owner` added.
    void Remove(const Object& owner);
    /// Drops the listeners added by code; those bound in content stay.
    void RemoveAll() { listeners_.clear(); }
    bool HasListeners() const;

    std::vector<BoundCall>& BoundCalls() { return bound_; }
    const std::vector<BoundCall>& BoundCalls() const { return bound_; }

protected:
    struct Listener {
        Ref<const Object> owner;
        std::string identity; // The bytes of the member function; empty for a lambda.
        std::shared_ptr<const void> callback;
    };

    template <class Function>
    static std::string IdentityOf([[maybe_unused]] const Function& function) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            return {reinterpret_cast<const char*>(&function), sizeof function};
        } else {
            return {};
        }
    }

    void AddListener(Listener listener);
    void RemoveListener(const Object& owner, const std::string& identity);
    void Dispatch(const void* firstArgument, const std::function<void(const void* callback)>& call) const;

private:
    std::vector<BoundCall> bound_;
    std::vector<Listener> listeners_;
};

/// Calls content's listeners, then code's in subscription order, over a snapshot. Every listener has an
/// owner and ends with it, so a static event needs no clearing.
template <class... Args>
class Event : public EventBase {
public:
    /// `function` is a member function of `owner` or a lambda, taking all the arguments or none.
    template <class Owner, class Function>
    void Add(Owner& owner, Function function) {
        AddListener({Ref<const Object>(&owner), IdentityOf(function),
                     std::make_shared<Callback<Args...>>(owner, std::move(function))});
    }

    /// As `Add`, unless that member function of `owner` listens already.
    template <class Owner, class Method>
    void AddOnce(Owner& owner, Method method) {
        Remove(owner, method);
        Add(owner, method);
    }

    using EventBase::Remove;
    /// Drops the latest subscription of that member function, if there is one.
    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(const Object& owner, Method method) {
        RemoveListener(owner, IdentityOf(method));
    }

    void Raise(Args... args) const {
        const void* addresses[] = {std::addressof(args)..., nullptr};
        Dispatch(addresses[0],
                 [&](const void* callback) { (*static_cast<const Callback<Args...>*>(callback))(args...); });
    }
};

} // namespace wenla
