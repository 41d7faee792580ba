#pragma once

#include "story/OutcomeConfig.h"
#include "story_ui/ReviveConfig.h"

#include <memory>
#include <string>

namespace engine {
class Node;
}
namespace screens {
class ScreenReference;
}
namespace story {
class WinDance;
}

namespace story_ui {

class AdUIController;
class ChoiceUI;
class ContinueUIController;
class GameOverUIController;
class LogoController;
class RetryUIController;
class ReviveUIController;
class WinCaller;

// Screen IDs of the story screens.
inline const std::string REVIVE_SCREEN_ID = "ReviveScreen";
inline const std::string GAME_OVER_SCREEN_ID = "GameOverScreen";
inline const std::string WIN_SCREEN_ID = "WinScreen";
inline const std::string AD_SCREEN_ID = "AdScreen";

// Each builder makes the object tree of one story screen or overlay under
// `parent`, a node of a 1080 x 1920 UI canvas, wires its buttons and screen
// events to the controller and returns the controller. Screens register with
// the screen manager when their tree wakes; the container must be installed first.

// Three choice buttons in a row near the bottom; bind the result as story::IChoiceMaker.
ChoiceUI& BuildChoiceUI(engine::Node& parent, const story::OutcomeConfig& config);
// The revive pop-up: "Revive" (with a video badge when rewarded) and "No thanks".
ReviveUIController& BuildReviveScreen(engine::Node& parent, const ReviveConfig& config);
// The game-over pop-up with its short animation and the "Continue" button.
GameOverUIController& BuildGameOverScreen(engine::Node& parent);
// The win screen: hero, header, three stars, "Next" and the video button.
// `albumScreen` and `defaultDance` may be empty.
ContinueUIController& BuildWinScreen(engine::Node& parent, std::shared_ptr<screens::ScreenReference> albumScreen,
                                     std::shared_ptr<const story::WinDance> defaultDance);
// The placeholder advert screen.
AdUIController& BuildAdScreen(engine::Node& parent, float duration = 10.0f);
// A "Retry" button at the given centre.
RetryUIController& BuildRetryButton(engine::Node& parent, float x, float y);
// The win hand-over; bind the result as story::IWinCaller.
WinCaller& BuildWinCaller(engine::Node& parent, std::shared_ptr<screens::ScreenReference> winScreen);
// The logo that survives scene loads; `root` should be a root node of its scene.
LogoController& BuildLogo(engine::Node& root);

// The styles the story screens use when the content gives none.
story::OutcomeConfig DefaultOutcomeConfig();
ReviveConfig DefaultReviveConfig();
// The celebration of a level that brings none: the hero's still picture under the
// usual header, and back to the start screen.
std::shared_ptr<const story::WinDance> DefaultWinDance();

} // namespace story_ui
