#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class Component;
class Container;

namespace detail {
std::string TypeName(const std::type_info& type);

// A constructor argument of FromNew: a service as a shared_ptr, or a scene
// object as a Ref when the argument is named Ref<T>.
template <class T>
struct Argument {
    static std::shared_ptr<T> From(const Container& c);
};
template <class T>
struct Argument<Ref<T>> {
    static Ref<T> From(const Container& c);
};
} // namespace detail

// What a binding hands out: one instance, given or created, and shared by all
// who ask through any of its contracts.
enum class Scope {
    Instance, // a given object, shared with the container
    Existing, // a scene object: its scene owns it, the container only names it
    Single,   // one per concrete class in the whole container
    Cached,   // one per binding
};

class BindingInfo {
public:
    std::type_index concrete = typeid(void);
    std::string concreteName;
    Scope scope = Scope::Cached;
    bool eager = false;
    std::function<std::shared_ptr<void>(const Container&)> create; // makes the concrete object
    std::shared_ptr<void> instance;                          // given or cached object (points at the concrete type)
    std::weak_ptr<const Object> existingOwner;               // a scene object's lifetime, for Scope::Existing
    void* existing = nullptr;                                // the scene object (the concrete type)
    std::vector<std::type_index> contracts;
};

// A small typed dependency-injection container. Bindings map contracts (a class
// or one of its interfaces) to one shared object; constructor arguments are
// resolved from other bindings; eager bindings are created by Start() in
// binding order. Scene components receive their collaborators through
// Component::Inject, called by the container as the engine's injector.
class Container : public IInjector, public std::enable_shared_from_this<Container> {
public:
    template <class T>
    class Builder {
    public:
        Builder(Container& c, std::shared_ptr<BindingInfo> info) : container_(c), info_(std::move(info)) {}

        // Also hand the object out as these interfaces.
        template <class... Interfaces>
        Builder& As() {
            (container_.AddContract<T, Interfaces>(info_), ...);
            return *this;
        }
        Builder& FromInstance(std::shared_ptr<T> instance) {
            if (!instance) throw InvalidOperationError("Binding " + info_->concreteName + " to an empty instance");
            info_->scope = Scope::Instance;
            info_->instance = std::static_pointer_cast<void>(instance);
            // An object given by the caller may also be named weakly, like a scene object.
            if constexpr (std::is_polymorphic_v<T>) {
                if (const auto* object = dynamic_cast<const Object*>(instance.get())) {
                    info_->existingOwner = object->weak_from_this();
                    info_->existing = instance.get();
                }
            }
            return *this;
        }
        // Binds a scene object. Its scene owns it: the container never keeps it
        // alive, and it is resolved as a Ref (ResolveRef), which reads as empty
        // once the object is destroyed.
        Builder& FromExisting(T& object) {
            Ref<T> ref(object);
            if (ref.Owner().expired()) throw InvalidOperationError("Binding " + info_->concreteName + " to something that is not a living scene object");
            info_->scope = Scope::Existing;
            info_->existingOwner = ref.Owner();
            info_->existing = &object;
            return *this;
        }
        // Creates the object with its constructor, each argument resolved from the container.
        template <class... Args>
        Builder& FromNew() {
            info_->create = [](const Container& c) -> std::shared_ptr<void> { return std::make_shared<T>(detail::Argument<Args>::From(c)...); };
            return *this;
        }
        Builder& FromFactory(std::function<std::shared_ptr<T>(const Container&)> factory) {
            info_->create = [factory = std::move(factory)](const Container& c) -> std::shared_ptr<void> { return factory(c); };
            return *this;
        }
        Builder& AsSingle() {
            info_->scope = Scope::Single;
            EnsureCreator();
            return *this;
        }
        Builder& AsCached() {
            info_->scope = Scope::Cached;
            EnsureCreator();
            return *this;
        }
        // Created when the container starts rather than on first request.
        Builder& NonLazy() {
            info_->eager = true;
            return *this;
        }

    private:
        void EnsureCreator() {
            if (!info_->create) {
                if constexpr (std::is_default_constructible_v<T>) {
                    info_->create = [](const Container&) -> std::shared_ptr<void> { return std::make_shared<T>(); };
                } else {
                    throw InvalidOperationError("Binding " + info_->concreteName + " needs FromNew<Args...>() or FromFactory()");
                }
            }
        }
        Container& container_;
        std::shared_ptr<BindingInfo> info_;
    };

    Container() = default;
    explicit Container(std::shared_ptr<Container> parent) : parent_(std::move(parent)) {}

    // Binds T to itself; add interfaces with As<...>().
    template <class T>
    Builder<T> Bind() {
        auto info = std::make_shared<BindingInfo>();
        info->concrete = typeid(T);
        info->concreteName = detail::TypeName(typeid(T));
        bindings_.push_back(info);
        Builder<T> builder(*this, info);
        AddContract<T, T>(info);
        return builder;
    }
    // Binds T and the given interfaces, to one object.
    template <class T, class... Interfaces>
    Builder<T> BindInterfacesAndSelfTo() {
        auto b = Bind<T>();
        if constexpr (sizeof...(Interfaces) > 0) b.template As<Interfaces...>();
        return b;
    }
    // Binds only the interface I to an existing object.
    template <class I>
    void BindInstance(std::shared_ptr<I> instance) {
        Bind<I>().FromInstance(std::move(instance));
    }

    template <class T>
    bool HasBinding() const {
        return contracts_.count(typeid(T)) > 0 || (parent_ && parent_->HasBinding<T>());
    }

    template <class T>
    std::shared_ptr<T> Resolve() const {
        auto p = TryResolve<T>();
        if (!p) throw InvalidOperationError("Unable to resolve " + detail::TypeName(typeid(T)) + ": it has no binding");
        return p;
    }
    template <class T>
    std::shared_ptr<T> TryResolve() const {
        auto it = contracts_.find(typeid(T));
        if (it == contracts_.end()) return parent_ ? parent_->TryResolve<T>() : nullptr;
        if (it->second.size() > 1) {
            throw InvalidOperationError("Unable to resolve " + detail::TypeName(typeid(T)) + ": it has several bindings");
        }
        const Contract& contract = it->second.front();
        if (contract.binding->scope == Scope::Existing) {
            throw InvalidOperationError(detail::TypeName(typeid(T)) + " is a scene object: resolve it with ResolveRef");
        }
        std::shared_ptr<void> concrete = Produce(*contract.binding);
        return std::static_pointer_cast<T>(contract.upcast(concrete));
    }
    // A scene object (bound with FromExisting, or an object given with
    // FromInstance), held weakly: the Ref reads as empty once it is destroyed.
    template <class T>
    Ref<T> ResolveRef() const {
        if (!HasBinding<T>()) throw InvalidOperationError("Unable to resolve " + detail::TypeName(typeid(T)) + ": it has no binding");
        return TryResolveRef<T>();
    }
    template <class T>
    Ref<T> TryResolveRef() const {
        auto it = contracts_.find(typeid(T));
        if (it == contracts_.end()) return parent_ ? parent_->TryResolveRef<T>() : Ref<T>();
        if (it->second.size() > 1) {
            throw InvalidOperationError("Unable to resolve " + detail::TypeName(typeid(T)) + ": it has several bindings");
        }
        const Contract& contract = it->second.front();
        if (!contract.binding->existing) {
            throw InvalidOperationError(detail::TypeName(typeid(T)) + " is not bound to a scene object: resolve it with Resolve");
        }
        return Ref<T>(contract.binding->existingOwner, static_cast<T*>(contract.upcastExisting(contract.binding->existing)));
    }
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAll() const {
        std::vector<std::shared_ptr<T>> out;
        auto it = contracts_.find(typeid(T));
        if (it == contracts_.end()) return parent_ ? parent_->ResolveAll<T>() : out;
        for (const Contract& contract : it->second) {
            if (contract.binding->scope == Scope::Existing) {
                throw InvalidOperationError(detail::TypeName(typeid(T)) + " is bound to a scene object: resolve it with ResolveRef");
            }
            std::shared_ptr<void> concrete = Produce(*contract.binding);
            out.push_back(std::static_pointer_cast<T>(contract.upcast(concrete)));
        }
        return out;
    }

    // Creates the eager bindings, in binding order.
    void Start();
    bool IsStarted() const { return started_; }

    void InjectInto(Component& component) override;

    const std::vector<std::shared_ptr<BindingInfo>>& Bindings() const { return bindings_; }

private:
    struct Contract {
        std::shared_ptr<BindingInfo> binding;
        std::function<std::shared_ptr<void>(const std::shared_ptr<void>&)> upcast;
        void* (*upcastExisting)(void*) = nullptr;
    };

    template <class T, class I>
    void AddContract(const std::shared_ptr<BindingInfo>& info) {
        static_assert(std::is_base_of_v<I, T> || std::is_same_v<I, T>, "A binding's contract must be the class or one of its bases");
        Contract contract;
        contract.binding = info;
        contract.upcast = [](const std::shared_ptr<void>& concrete) -> std::shared_ptr<void> {
            std::shared_ptr<T> typed = std::static_pointer_cast<T>(concrete);
            std::shared_ptr<I> asInterface = typed;
            return std::shared_ptr<void>(asInterface, static_cast<void*>(asInterface.get()));
        };
        contract.upcastExisting = [](void* concrete) -> void* { return static_cast<void*>(static_cast<I*>(static_cast<T*>(concrete))); };
        auto& list = contracts_[typeid(I)];
        for (auto& existing : list) {
            if (existing.binding == info) return;
        }
        list.push_back(std::move(contract));
        info->contracts.push_back(typeid(I));
    }

    // Resolving is a read of the container: what it creates on first use is
    // a cache of the bindings, hence the mutable members below.
    std::shared_ptr<void> Produce(BindingInfo& binding) const;

    std::shared_ptr<Container> parent_;
    std::vector<std::shared_ptr<BindingInfo>> bindings_;
    std::unordered_map<std::type_index, std::vector<Contract>> contracts_;
    mutable std::unordered_map<std::type_index, std::shared_ptr<void>> singles_;
    mutable std::unordered_set<BindingInfo*> resolving_;
    bool started_ = false;
};

namespace detail {
template <class T>
std::shared_ptr<T> Argument<T>::From(const Container& c) {
    return c.Resolve<T>();
}
template <class T>
Ref<T> Argument<Ref<T>>::From(const Container& c) {
    return c.ResolveRef<T>();
}
} // namespace detail

} // namespace engine
