#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

// Base of everything that lives in a scene. Objects are owned by their scene
// (nodes by their parent or scene, components by their node); everyone else
// holds a Ref, which reads as empty once the object has been destroyed.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    bool IsDestroyed() const { return destroyed_; }

protected:
    void MarkDestroyed() { destroyed_ = true; }

private:
    friend class Engine;
    friend class SceneManager;
    bool destroyed_ = false;
};

// A checked weak handle to a scene object, also usable through one of the
// object's interfaces. Get() is null once the object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(std::weak_ptr<const Object> owner, T* ptr) : owner_(std::move(owner)), ptr_(ptr) {}

    // Any object, or anything an object implements.
    template <class U, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0>
    Ref(U* object) {
        if (object) {
            if constexpr (std::is_base_of_v<Object, std::remove_cv_t<U>>) {
                owner_ = static_cast<const Object*>(object)->weak_from_this();
            } else {
                const auto* asObject = dynamic_cast<const Object*>(object);
                if (asObject) owner_ = asObject->weak_from_this();
            }
            ptr_ = object;
        }
    }
    template <class U, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0>
    Ref(U& object) : Ref(&object) {}
    template <class U, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0>
    Ref(const std::shared_ptr<U>& object) : Ref(object.get()) {}
    template <class U, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0>
    Ref(const Ref<U>& other) : owner_(other.Owner()), ptr_(other.RawUnchecked()) {}

    T* Get() const {
        auto owner = owner_.lock();
        if (!owner || owner->IsDestroyed()) return nullptr;
        return ptr_;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    void Reset() {
        owner_.reset();
        ptr_ = nullptr;
    }

    // Two refs are equal when they name the same object, dead or alive.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(ptr_) == static_cast<const void*>(other.RawUnchecked()) &&
               !owner_.owner_before(other.Owner()) && !other.Owner().owner_before(owner_);
    }

    const std::weak_ptr<const Object>& Owner() const { return owner_; }
    T* RawUnchecked() const { return ptr_; }

    template <class U>
    Ref<U> DynamicCast() const {
        if (auto* p = Get()) {
            if (auto* u = dynamic_cast<U*>(p)) return Ref<U>(owner_, u);
        }
        return {};
    }

private:
    std::weak_ptr<const Object> owner_;
    T* ptr_ = nullptr;
};

} // namespace engine
