#pragma once

#include <memory>

namespace engine {
class Node;
}
namespace screens {
class ScreenReference;
}

namespace rewards {

class GiftButtonController;
class UnboxingTransition;

// The unboxing over the screens: a dimmed backdrop that takes the tap, and the
// page's paper between the box and the album.
UnboxingTransition& BuildUnboxing(engine::Node& canvas, std::shared_ptr<screens::ScreenReference> albumScreen);

// The gift box with its countdown, on the start screen. Bind OnBeforeShow to the screen's PreShow.
GiftButtonController& BuildGiftButton(engine::Node& startScreenRoot, UnboxingTransition& transition);

} // namespace rewards
