#pragma once

#include <memory>
#include <string>

namespace engine {
class Node;
}
namespace screens {
class ScreenReference;
class UIScreenBehaviour;
} // namespace screens

namespace menus {

class LoadingScreenController;
class RateUsStarter;
class RateUsUIController;
class StartUIController;
namespace LevelSelect {
class LevelSelectController;
}

// Screen IDs of the menus.
inline const std::string START_SCREEN_ID = "StartScreen";
inline const std::string LEVEL_SELECT_SCREEN_ID = "LevelSelectScreen";
inline const std::string COMING_SOON_SCREEN_ID = "ComingSoonScreen";
inline const std::string RATE_US_SCREEN_ID = "RateUsScreen";

// The screens the start screen opens. `album` may be empty while the game has no album.
struct StartScreenLinks {
    std::shared_ptr<screens::ScreenReference> level;
    std::shared_ptr<screens::ScreenReference> levelSelect;
    std::shared_ptr<screens::ScreenReference> settings;
    std::shared_ptr<screens::ScreenReference> album;
};

// Each builder makes the object tree of one menu under `parent`, a node of a
// 1080 x 1920 UI canvas, wires its buttons and screen events to the controller
// and returns the controller. The trees wake when the builder returns (or when
// the scene build ends), so the container must be installed first.

// The loading cover with its progress bar; it runs by itself and destroys its
// tree once the start screen is up. Put it above the start screen.
LoadingScreenController& BuildLoadingScreen(engine::Node& parent, std::shared_ptr<screens::ScreenReference> startScreen);
// The start screen: the "关卡 {0}" header, "Start", the "Levels" / "Album" tabs
// (one "Levels" tab while the album is locked), the new-pages badge and "Settings".
StartUIController& BuildStartScreen(engine::Node& parent, const StartScreenLinks& links);
// The level select: "Back", "Switch story" with the variant shown, `buttonCount`
// level buttons captioned with their number (none while locked), and the test
// builds' "Unlock all", "Clear data" and "Lose stars".
LevelSelect::LevelSelectController& BuildLevelSelectScreen(engine::Node& parent, std::shared_ptr<screens::ScreenReference> comingSoon,
                                                           int buttonCount = 12);
// The pop-up for levels not made yet: "Coming soon" and "Back".
screens::UIScreenBehaviour& BuildComingSoonScreen(engine::Node& parent);
// The rating pop-up: stars "1" to "5", "Submit" and "Close".
RateUsUIController& BuildRateUsScreen(engine::Node& parent);
// What offers the rating pop-up; call TryShowRateUs where the game asks for a rating.
RateUsStarter& BuildRateUsStarter(engine::Node& parent, std::shared_ptr<screens::ScreenReference> rateUsScreen);

} // namespace menus
