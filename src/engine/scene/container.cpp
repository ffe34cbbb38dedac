/*
 * Makes, finds and injects the services of a run. Launch lets installers add bindings, makes the
 * services marked for the start and then runs their Initialize hooks; Tick and Dispose later walk
 * the same bindings. Lookups go through Find, which makes a service the first time it is asked
 * for, and injecting a new one may look up others in turn. The bindings sit in a std::list, so
 * references to them survive later binds.
 */
#include "engine/scene/container.h"

#include "engine/core/format.h"
#include "engine/core/guard.h"
#include "engine/core/per_run.h"
#include "engine/core/type_name.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/world.h"
#include "engine/types/type_table.h"

namespace wenla {

Container::Binding& Container::Binding::AtStart() {
    atStart_ = true;
    return *this;
}

// `Bind<A, B, C>()` lists A, B and C, and this leaves B and C. Call it once: a second call would
// drop B.
Container::Binding& Container::Binding::OnlyByContracts() {
    // The class is always the first.
    contracts_.erase(contracts_.begin());
    return *this;
}

// Instance returns this one as it is, without injecting it.
Container::Binding& Container::Binding::FromInstance(Object& instance) {
    instance_ = Hold<Object>(instance);
    return *this;
}

Container::Binding& Container::Binding::FromTemplate(std::function<Ref<SceneObject>()> findTemplate) {
    findTemplate_ = std::move(findTemplate);
    return *this;
}

Container::Binding& Container::Binding::FromTemplate(const Component& templateComponent) {
    return FromTemplate([root = Ref<SceneObject>(templateComponent.Owner())] { return root; });
}

Container& Container::Project() {
    return PerRun<Container>();
}

// The first match in binding order wins. Even when not `required`, a bound service that cannot be
// made throws.
Object* Container::Find(const std::type_info& contract, bool required) {
    if (contract == typeid(Container)) {
        return this;
    }
    for (Binding& binding : bindings_) {
        for (const std::type_info* offered : binding.contracts_) {
            if (*offered == contract) {
                return &Instance(binding);
            }
        }
    }
    if (required) {
        throw std::logic_error(Format("no service is bound to {}", TypeName(contract)));
    }
    return nullptr;
}

void Container::Inject(Object& object) {
    for (const auto& injection : TypeOf(object).injections) {
        injection(object, *this);
    }
}

// Each instance is registered before it is injected, so services may need one another.
Object& Container::Instance(Binding& binding) {
    if (binding.instance_) {
        return *binding.instance_;
    }
    // A component is not injected here, since waking its object does that.
    if (binding.isComponent_) {
        MakeComponent(binding);
    } else if (binding.type_->create) {
        binding.instance_ = binding.type_->create();
        Inject(*binding.instance_);
    }
    if (!binding.instance_) {
        throw std::logic_error(Format("the service {} cannot be made", binding.type_->name));
    }
    return *binding.instance_;
}

void Container::MakeComponent(Binding& binding) {
    Hold<SceneObject> blank;
    if (!binding.findTemplate_) {
        // This blank object serves as the template, held until the copy is made.
        blank = Lifecycle::NewObject(binding.type_->name, nullptr);
        Lifecycle::NewComponent(*blank, *binding.type_);
    }
    World::Instantiate(blank ? *blank : *binding.findTemplate_(), {}, [&](SceneObject& copy) {
        copy.KeepAcrossScenes();
        for (const Ref<Component>& component : copy.FindAllBelow<Component>(Search::IncludeInactive)) {
            // The first component that fits is the service; with none, Instance throws.
            if (!binding.instance_ && component->Type().Is(binding.type_->name)) {
                binding.instance_ = Hold<Object>(*component);
            }
        }
    });
}

template <class Hook>
void Container::RunHooks(std::string_view what, void (Hook::*hook)()) {
    for (const Binding& binding : bindings_) {
        // A service not made yet is a null pointer here, which the cast passes on as null.
        auto* service = dynamic_cast<Hook*>(binding.instance_.Get());
        if (service && binding.instance_->IsAlive()) {
            Guard(binding.instance_.Get(), what, [&] { (service->*hook)(); });
        }
    }
}

void Container::Launch(const SceneObject* contextTemplate) {
    if (contextTemplate) {
        World::Instantiate(*contextTemplate, {}, [&](SceneObject& context) {
            context.KeepAcrossScenes();
            for (const Ref<Installer>& installer : context.FindAllBelow<Installer>()) {
                installer->InstallBindings(*this);
            }
        });
    }
    for (Binding& binding : bindings_) {
        if (binding.atStart_) {
            // Guarded one by one, so that a service that fails does not keep the rest from being
            // made.
            Guard(nullptr, "making " + binding.type_->name, [&] { Instance(binding); });
        }
    }
    RunHooks("Initialize", &IInitializeHook::Initialize);
}

void Container::Tick() {
    RunHooks("Tick", &ITickHook::Tick);
}

void Container::Dispose() {
    RunHooks("Dispose", &IDisposeHook::Dispose);
}

Object* detail::FindService(Container& container, const std::type_info& contract, bool required) {
    return container.Find(contract, required);
}

} // namespace wenla
