#pragma once

#include "engine/ui/AssetRef.h"

namespace engine::ui {

// The material (shader and parameter set) a graphic is drawn with; empty means
// the default UI material.
class MaterialRef {
public:
    MaterialRef() = default;

    template <class T>
    static MaterialRef Of(std::shared_ptr<T> material, std::string name = {}) {
        MaterialRef ref;
        ref.asset_ = AssetRef::Of(std::move(material), std::move(name));
        return ref;
    }

    template <class T>
    std::shared_ptr<T> As() const {
        return asset_.As<T>();
    }
    bool Empty() const { return asset_.Empty(); }
    explicit operator bool() const { return !asset_.Empty(); }
    const std::string& Name() const { return asset_.Name(); }
    const AssetRef& Asset() const { return asset_; }
    bool operator==(const MaterialRef& other) const { return asset_ == other.asset_; }

private:
    AssetRef asset_;
};

} // namespace engine::ui
