#pragma once

#include <memory>

namespace engine {
class AudioClip;
class Node;
} // namespace engine
namespace screens {
class ScreenReference;
}

namespace album {

class LevelList;

inline constexpr const char* ALBUM_SCREEN_ID = "AlbumScreen";

// The screens the album opens.
struct AlbumLinks {
    std::shared_ptr<screens::ScreenReference> coloring;
    std::shared_ptr<screens::ScreenReference> completed;
    std::shared_ptr<const engine::AudioClip> music;
};

// The album screen: a title and back button over a vertically scrolling list
// of page cards, three to a row, made when the screen is created.
LevelList& BuildAlbumScreen(engine::Node& parent, AlbumLinks links);

} // namespace album
