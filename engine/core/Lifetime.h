#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

// Callbacks bound to their owner's lifetime.
//
// A callback that is stored beyond the call that takes it (by a service, a
// screen, a loader, an advert, a curtain) may run after its owner is gone: a
// level unloaded while its curtain fades, a screen destroyed while its scene
// loads. Bind such a callback to its owner and it does nothing once the owner
// has been destroyed:
//
//     dimmer->Curtain(true, engine::BindTo(*this, [this] { OnCovered(); }));
//     button.Clicked.Subscribe(engine::BindTo(label, [](ui::Label& l) { l.SetText("!"); }));
//
// The owner is a scene object (anything a Ref can name: it counts as gone once
// destroyed) or a plain class that keeps a Lifetime as a member. The callback
// may use the owner freely, `this` included: it only runs while the owner lives.
// When the callable takes the owner as its first argument it receives it; a
// callable that takes only the owner ignores the arguments of the call.
// Bound callbacks return nothing.
class Lifetime {
public:
    Lifetime() = default;
    // A copy is another owner with a lifetime of its own.
    Lifetime(const Lifetime&) {}
    // Assigning keeps this owner's own lifetime, so assigning to itself is no case apart.
    Lifetime& operator=(const Lifetime&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    ~Lifetime() = default;

    // Ends every callback bound so far, as if the owner had gone.
    void EndBindings() { token_ = std::make_shared<char>(); }

    // A handle that reads as expired once the owner is gone.
    std::weak_ptr<const void> Token() const { return token_; }

private:
    std::shared_ptr<char> token_ = std::make_shared<char>();
};

namespace detail {

template <class F, class... Args>
void InvokeDropping(F& callback, Args&&... args) {
    if constexpr (std::is_void_v<std::invoke_result_t<F&, Args...>>) {
        callback(std::forward<Args>(args)...);
    } else {
        static_cast<void>(callback(std::forward<Args>(args)...));
    }
}

template <class T, class F>
class RefBound {
public:
    RefBound(Ref<T> owner, F callback) : owner_(std::move(owner)), callback_(std::move(callback)) {}

    template <class... Args>
    void operator()(Args&&... args) {
        T* owner = owner_.Get();
        if (!owner) return;
        if constexpr (std::is_invocable_v<F&, T&, Args...>) {
            InvokeDropping(callback_, *owner, std::forward<Args>(args)...);
        } else if constexpr (std::is_invocable_v<F&, Args...>) {
            InvokeDropping(callback_, std::forward<Args>(args)...);
        } else {
            InvokeDropping(callback_, *owner);
        }
    }

private:
    Ref<T> owner_;
    F callback_;
};

template <class F>
class TokenBound {
public:
    TokenBound(std::weak_ptr<const void> token, F callback) : token_(std::move(token)), callback_(std::move(callback)) {}

    template <class... Args>
    void operator()(Args&&... args) {
        if (token_.expired()) return;
        InvokeDropping(callback_, std::forward<Args>(args)...);
    }

private:
    std::weak_ptr<const void> token_;
    F callback_;
};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

template <class T>
constexpr bool IsOwnerObject = !std::is_base_of_v<Lifetime, T> && !IsRef<std::remove_cv_t<T>>::value;

} // namespace detail

// Bound to a scene object, or to anything a scene object implements.
template <class T, class F>
auto BindTo(const Ref<T>& owner, F callback) {
    return detail::RefBound<T, F>(owner, std::move(callback));
}
template <class T, class F, std::enable_if_t<detail::IsOwnerObject<T>, int> = 0>
auto BindTo(T& owner, F callback) {
    static_assert(std::is_base_of_v<Object, T>, "Bind to a scene object, a Ref, or a Lifetime");
    return detail::RefBound<T, F>(Ref<T>(&owner), std::move(callback));
}
// Bound to the owner of a Lifetime.
template <class F>
auto BindTo(const Lifetime& lifetime, F callback) {
    return detail::TokenBound<F>(lifetime.Token(), std::move(callback));
}

} // namespace engine
