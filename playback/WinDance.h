#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace engine::skeleton {
class SkeletonData;
}
namespace meta {
class SkinStorage;
}
namespace platform {
class IAdvertisingPackage;
}

namespace story {

// Where the player goes after the win screen of a level with this dance.
enum class DestinationScreen : std::int32_t { StartScreen = 0, AlbumScreen = 1 };

// How a won level is celebrated on the win screen: a dancing character and the header.
class WinDance {
public:
    std::shared_ptr<const engine::skeleton::SkeletonData> m_skeleton;
    // What the dancer wears (none: the skeleton's default skin).
    std::shared_ptr<const meta::SkinStorage> m_skin;
    std::vector<std::string> m_animations;
    bool m_hideHeader = false;
    bool m_customHeaderText = false;
    std::string m_headerText;
    float m_flipPercent = 0;
    DestinationScreen m_exitDestination = DestinationScreen::StartScreen;

    // One of the dance's animations, chosen uniformly at random; empty when it has none.
    std::string GetAnimation(std::mt19937& random) const;
    // True with the probability m_flipPercent.
    bool Flipped(std::mt19937& random) const;
    // The album only when the album opens on game completion; the start screen otherwise.
    DestinationScreen ExitDestination(platform::IAdvertisingPackage& configuration) const;
};

} // namespace story
