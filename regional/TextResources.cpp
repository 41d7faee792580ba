#include "regional/TextResources.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace regional {

std::optional<std::string> TextResources::Load(const std::string& name) const {
    // A resource name is a plain word, so it can never lead out of the text folder.
    const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
    if (!plain) {
        engine::Log::Host().error("Text resource name '{}' is not a plain name", name);
        return std::nullopt;
    }
    const auto path = root_ / "text" / (name + ".txt");
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Host().error("Text resource '{}' cannot be read from {}", name, path.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace regional
