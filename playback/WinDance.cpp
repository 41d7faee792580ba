/*
 * Makes the random and configured choices of a win celebration; the caller supplies the generator
 * and the configuration.
 */
#include "playback/WinDance.h"

#include "engine/core/Errors.h"
#include "platform/TorvaneGameConfig.h"

namespace story {

std::string WinDance::GetAnimation(std::mt19937& random) const {
    if (m_animations.empty()) return {};
    // Both bounds are inclusive, hence size minus one; the empty check above keeps that from
    // wrapping around.
    std::uniform_int_distribution<std::size_t> pick(0, m_animations.size() - 1);
    return m_animations[pick(random)];
}

// Despite its name this is a fraction: 0.25 flips about one draw in four, and 0 never flips.
bool WinDance::Flipped(std::mt19937& random) const { return std::uniform_real_distribution<float>(0.0f, 1.0f)(random) < m_flipPercent; }

DestinationScreen WinDance::ExitDestination(platform::IAdvertisingPackage& configuration) const {
    switch (m_exitDestination) {
    case DestinationScreen::StartScreen: return DestinationScreen::StartScreen;
    case DestinationScreen::AlbumScreen:
        return platform::TorvaneGameConfig::Read(configuration).AlbumUnlock() == platform::AlbumUnlock::ByGameCompletion
                   ? DestinationScreen::AlbumScreen
                   : DestinationScreen::StartScreen;
    }
    // Reached only when the stored value is outside the enum.
    throw engine::ArgumentOutOfRangeError("m_exitDestination");
}

} // namespace story
