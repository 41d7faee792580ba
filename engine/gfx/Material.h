/*
 * Pairs a shared shader with typed input lists that passes read by id. Copying a material copies
 * the lists but shares the shader and textures, so a copy such as the one in Device's QueuedPass
 * keeps them alive and does not see later setter calls on the original.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/gfx/Texture.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace engine::gfx {

// A forward declaration is enough, since the shader is held only through shared_ptr.
class Shader;

// A shader with its named inputs. Switching the shader keeps the inputs, so a
// parameter set can serve several shaders that read the same names.
class Material {
public:
    explicit Material(std::shared_ptr<const Shader> shader);

    const std::shared_ptr<const Shader>& GetShader() const { return shader_; }
    void SetShader(std::shared_ptr<const Shader> shader);

    void SetTexture(int id, std::shared_ptr<const Texture> texture);
    void SetColor(int id, const Color& value);
    void SetFloat(int id, float value);
    void SetVector(int id, const Vec4& value);
    void SetColorArray(int id, std::span<const Color> values);

    const Texture* GetTexture(int id) const;
    // Shares ownership, for callers that need the texture to outlive a later SetTexture on the
    // same id; GetTexture only lends a pointer.
    std::shared_ptr<const Texture> GetTextureRef(int id) const;
    // The fallback is used only when no colour is stored under the id; a vector stored under it
    // does not count.
    Color GetColor(int id, const Color& fallback = Color::Clear()) const;
    float GetFloat(int id, float fallback = 0) const;
    Vec4 GetVector(int id, const Vec4& fallback = {}) const;
    std::span<const Color> GetColorArray(int id) const;
    bool HasProperty(int id) const;

    // Name-based forms, for set-up code that does not keep ids.
    void SetTexture(std::string_view name, std::shared_ptr<const Texture> texture);
    void SetColor(std::string_view name, const Color& value);
    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, const Vec4& value);
    float GetFloat(std::string_view name, float fallback = 0) const;

private:
    template <class T>
    struct Entry {
        int id;
        T value;
    };
    template <class T>
    static void Put(std::vector<Entry<T>>& list, int id, T value);
    template <class T>
    static const T* Find(const std::vector<Entry<T>>& list, int id);

    std::shared_ptr<const Shader> shader_;
    // The lists are independent: a float and a colour set under one id exist side by side.
    std::vector<Entry<std::shared_ptr<const Texture>>> textures_;
    std::vector<Entry<Color>> colors_;
    std::vector<Entry<float>> floats_;
    std::vector<Entry<Vec4>> vectors_;
    std::vector<Entry<std::vector<Color>>> colorArrays_;
};

} // namespace engine::gfx
