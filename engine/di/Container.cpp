/*
 * Creates and hands out the objects behind the bindings: Produce makes an object on first demand,
 * recursing when a creator resolves its own arguments, and Start does so for the eager bindings.
 */
#include "engine/di/Container.h"

#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

namespace detail {
std::string TypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}
} // namespace detail

std::shared_ptr<void> Container::Produce(BindingInfo& binding) const {
    if (binding.scope == Scope::Instance) return binding.instance;
    if (binding.scope == Scope::Existing) throw InvalidOperationError(binding.concreteName + " is a scene object: resolve it with ResolveRef");
    if (binding.scope == Scope::Cached && binding.instance) return binding.instance;
    if (binding.scope == Scope::Single) {
        auto it = singles_.find(binding.concrete);
        if (it != singles_.end()) return it->second;
    }
    // A binding already in the set is being created further up the call stack, as when A needs B
    // and B needs A.
    if (!resolving_.insert(&binding).second) {
        throw InvalidOperationError("Circular dependency while creating " + binding.concreteName);
    }
    std::shared_ptr<void> created;
    try {
        created = binding.create(*this);
    } catch (...) {
        resolving_.erase(&binding);
        throw;
    }
    resolving_.erase(&binding);
    // Keyed by concrete class, so two Single bindings of one class share an object.
    if (binding.scope == Scope::Single) singles_[binding.concrete] = created;
    else binding.instance = created;
    return created;
}

void Container::Start() {
    if (started_) return;
    started_ = true;
    // Iterates over a copy, so a binding added during creation cannot invalidate the loop.
    auto bindings = bindings_;
    for (auto& b : bindings) {
        if (b->eager) Produce(*b);
    }
}

void Container::InjectInto(Component& component) { component.Inject(*this); }

} // namespace engine
