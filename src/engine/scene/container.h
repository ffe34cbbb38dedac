/// The services that live for the whole run, and their injection into components.
#pragma once

#include "engine/scene/component.h"

#include <list>
#include <typeinfo>

namespace wenla {

/// A service with any of these three hooks is made at the start. They run in binding order.
class IInitializeHook {
public:
    virtual ~IInitializeHook() = default;
    /// Once every service is made.
    virtual void Initialize() = 0;
};

class ITickHook {
public:
    virtual ~ITickHook() = default;
    virtual void Tick() = 0;
};

class IDisposeHook {
public:
    virtual ~IDisposeHook() = default;
    virtual void Dispose() = 0;
};

class Container;

/// On the launch context's template: fills the container before anything else is injected.
class Installer : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

/// A service is any `Object`. What it needs, it declares with `Inject` in its `Describe`.
class Container final : public Object {
public:
    class Binding {
    public:
        /// Made when the container starts, not on first request.
        Binding& AtStart();
        /// Found only by its contracts, and not by its own class.
        Binding& OnlyByContracts();
        Binding& FromInstance(Object& instance);
        /// The component of a new copy of that template, which is looked up when the service is made.
        Binding& FromTemplate(std::function<Ref<SceneObject>()> findTemplate);
        Binding& FromTemplate(const Component& templateComponent);

    private:
        friend class Container;

        const TypeInfo* type_ = nullptr;
        std::vector<const std::type_info*> contracts_;
        std::function<Ref<SceneObject>()> findTemplate_;
        Hold<Object> instance_;
        bool isComponent_ = false;
        bool atStart_ = false;
    };

    /// The run's container.
    static Container& Project();

    /// One instance, found by its own class and by each of `Contracts`. A component is put on a new
    /// object that survives scene changes. Needs type_table.h.
    template <class Service, class... Contracts>
    Binding& Bind() {
        static_assert((std::is_base_of_v<Contracts, Service> && ...));
        Binding& binding = bindings_.emplace_back();
        binding.type_ = &TypeOf<Service>();
        binding.contracts_ = {&typeid(Service), &typeid(Contracts)...};
        binding.isComponent_ = std::is_base_of_v<Component, Service>;
        binding.atStart_ = std::is_base_of_v<IInitializeHook, Service> ||
                           std::is_base_of_v<ITickHook, Service> || std::is_base_of_v<IDisposeHook, Service>;
        return binding;
    }

    /// Throws when nothing is bound to it. Of two bindings the first answers, so a test can bind a fake
    /// before the launch.
    template <class Contract>
    Contract& Resolve() {
        return dynamic_cast<Contract&>(*Find(typeid(Contract), true));
    }
    template <class Contract>
    Ref<Contract> TryResolve() {
        return dynamic_cast<Contract*>(Find(typeid(Contract), false));
    }
    Object* Find(const std::type_info& contract, bool required);

    /// Runs what the object's type table declares. Components get this by themselves.
    void Inject(Object& object);

    // For the engine.
    /// Copies the context, lets its installers bind, makes the services and initialises them.
    void Launch(const SceneObject* contextTemplate);
    void Tick();
    void Dispose();

private:
    Object& Instance(Binding& binding);
    void MakeComponent(Binding& binding);
    template <class Hook>
    void RunHooks(std::string_view what, void (Hook::*hook)());

    std::list<Binding> bindings_;
};

} // namespace wenla
