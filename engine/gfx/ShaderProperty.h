#pragma once

#include <string>
#include <string_view>

namespace engine::gfx {

// Shader input names mapped to small integer ids once, so lookups in a pass
// compare integers.
class ShaderProperty {
public:
    static int ID(std::string_view name);
    static const std::string& Name(int id);
};

} // namespace engine::gfx
