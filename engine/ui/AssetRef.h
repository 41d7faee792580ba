#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace engine::ui {

// A type-erased shared handle to an object of the graphics device (an image, a
// render target, a material). The UI only stores and compares it; whoever draws
// gets the object back with As<T>(). Two handles are equal when they hold the
// same object.
class AssetRef {
public:
    AssetRef() = default;

    template <class T>
    static AssetRef Of(std::shared_ptr<T> object, std::string name = {}) {
        AssetRef ref;
        ref.type_ = object ? std::type_index(typeid(T)) : std::type_index(typeid(void));
        ref.object_ = std::const_pointer_cast<void>(std::static_pointer_cast<const void>(std::move(object)));
        ref.name_ = std::move(name);
        return ref;
    }

    // The object when it is a T, else null.
    template <class T>
    std::shared_ptr<T> As() const {
        if (!object_ || type_ != std::type_index(typeid(T))) return nullptr;
        return std::static_pointer_cast<T>(object_);
    }

    bool Empty() const { return !object_; }
    explicit operator bool() const { return static_cast<bool>(object_); }
    const std::string& Name() const { return name_; }
    std::type_index Type() const { return type_; }
    bool operator==(const AssetRef& other) const { return object_ == other.object_; }

private:
    std::shared_ptr<void> object_;
    std::type_index type_ = typeid(void);
    std::string name_;
};

} // namespace engine::ui
