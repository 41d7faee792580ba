/*
 * Keeps a material's inputs in one list per value type and finds them by a linear search on the
 * integer id. Setters write through Put and getters read through Find. The name-based forms turn
 * the name into an id first, then call the id-based ones.
 */
#include "engine/gfx/Material.h"

#include "engine/gfx/ShaderProperty.h"

namespace engine::gfx {

Material::Material(std::shared_ptr<const Shader> shader) : shader_(std::move(shader)) {}

void Material::SetShader(std::shared_ptr<const Shader> shader) { shader_ = std::move(shader); }

// Overwrites the entry that has this id or appends a new one, so an id occurs at most once in a
// list. Entries are never removed here, and an append can move the list and leave pointers from
// Find dangling.
template <class T>
void Material::Put(std::vector<Entry<T>>& list, int id, T value) {
    for (auto& e : list) {
        if (e.id == id) {
            e.value = std::move(value);
            return;
        }
    }
    list.push_back({id, std::move(value)});
}

template <class T>
const T* Material::Find(const std::vector<Entry<T>>& list, int id) {
    for (const auto& e : list) {
        if (e.id == id) return &e.value;
    }
    return nullptr;
}

void Material::SetTexture(int id, std::shared_ptr<const Texture> texture) { Put(textures_, id, std::move(texture)); }
void Material::SetColor(int id, const Color& value) { Put(colors_, id, value); }
void Material::SetFloat(int id, float value) { Put(floats_, id, value); }
void Material::SetVector(int id, const Vec4& value) { Put(vectors_, id, value); }
// The values are copied, so the caller's array may go away afterwards. Setting the same id again
// replaces the stored vector, and spans handed out for it earlier must no longer be used.
void Material::SetColorArray(int id, std::span<const Color> values) {
    Put(colorArrays_, id, std::vector<Color>(values.begin(), values.end()));
}

// Null comes back both for an id that was never set and for one set to a null texture.
const Texture* Material::GetTexture(int id) const {
    const auto* t = Find(textures_, id);
    return t ? t->get() : nullptr;
}
std::shared_ptr<const Texture> Material::GetTextureRef(int id) const {
    const auto* t = Find(textures_, id);
    return t ? *t : nullptr;
}
Color Material::GetColor(int id, const Color& fallback) const {
    const auto* c = Find(colors_, id);
    return c ? *c : fallback;
}
float Material::GetFloat(int id, float fallback) const {
    const auto* f = Find(floats_, id);
    return f ? *f : fallback;
}
Vec4 Material::GetVector(int id, const Vec4& fallback) const {
    const auto* v = Find(vectors_, id);
    return v ? *v : fallback;
}
// The span views the stored vector without copying it. An unset id gives an empty span, just as a
// stored empty array does.
std::span<const Color> Material::GetColorArray(int id) const {
    const auto* a = Find(colorArrays_, id);
    return a ? std::span<const Color>(*a) : std::span<const Color>();
}
// Tests for an entry, not its value: a texture set to null still counts as present.
bool Material::HasProperty(int id) const {
    return Find(textures_, id) || Find(colors_, id) || Find(floats_, id) || Find(vectors_, id) || Find(colorArrays_, id);
}

void Material::SetTexture(std::string_view name, std::shared_ptr<const Texture> texture) {
    SetTexture(ShaderProperty::ID(name), std::move(texture));
}
void Material::SetColor(std::string_view name, const Color& value) { SetColor(ShaderProperty::ID(name), value); }
void Material::SetFloat(std::string_view name, float value) { SetFloat(ShaderProperty::ID(name), value); }
void Material::SetVector(std::string_view name, const Vec4& value) { SetVector(ShaderProperty::ID(name), value); }
float Material::GetFloat(std::string_view name, float fallback) const { return GetFloat(ShaderProperty::ID(name), fallback); }

} // namespace engine::gfx
