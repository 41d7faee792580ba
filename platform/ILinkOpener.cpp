/*
 * Screens links by scheme and characters; the offline opener logs and records those that pass
 * instead of opening them.
 */
#include "platform/ILinkOpener.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>

namespace platform {

bool ILinkOpener::IsWebLink(const std::string& link) {
    auto starts = [&link](const std::string& scheme) {
        return link.size() > scheme.size() && std::equal(scheme.begin(), scheme.end(), link.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
               });
    };
    if (!starts("http://") && !starts("https://")) return false;
    return std::none_of(link.begin(), link.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // Without the unsigned cast, UTF-8 bytes from 0x80 up could be negative and count as
        // control characters.
        return u <= 0x20 || u == 0x7f;
    });
}

bool LocalLinkOpener::OpenLink(const std::string& link) {
    if (!IsWebLink(link)) {
        engine::Log::Host().warn("Not a web address, not opened: {}", link);
        return false;
    }
    engine::Log::Host().info("Would open {}", link);
    opened_.push_back(link);
    return true;
}

} // namespace platform
