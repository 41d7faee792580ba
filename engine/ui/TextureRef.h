#pragma once

#include "engine/ui/AssetRef.h"

namespace engine::ui {

// What a raw image or a sprite shows: an image or render target of the graphics
// device, with its size in pixels as it was when the handle was made.
class TextureRef {
public:
    TextureRef() = default;

    template <class T>
    static TextureRef Of(std::shared_ptr<T> texture, int width, int height, std::string name = {}) {
        TextureRef ref;
        ref.asset_ = AssetRef::Of(std::move(texture), std::move(name));
        ref.width_ = width;
        ref.height_ = height;
        return ref;
    }

    template <class T>
    std::shared_ptr<T> As() const {
        return asset_.As<T>();
    }
    bool Empty() const { return asset_.Empty(); }
    explicit operator bool() const { return !asset_.Empty(); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Name() const { return asset_.Name(); }
    const AssetRef& Asset() const { return asset_; }
    bool operator==(const TextureRef& other) const { return asset_ == other.asset_; }

private:
    AssetRef asset_;
    int width_ = 0;
    int height_ = 0;
};

} // namespace engine::ui
