#pragma once

#include "engine/core/Math.h"

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace app {
class Game;
}

namespace desktop {

class AutoPlayer;
class GameView;
class SdlAudio;

struct WindowOptions {
    std::filesystem::path spritesFolder;
    std::filesystem::path contentRoot;
    // Where F12 puts its screenshots.
    std::filesystem::path screenshotFolder;
    bool autoPlay = false;
    unsigned seed = 1;
    int levels = -1; // with autoPlay: close after this many level ends
    bool fullscreen = false;
};

// The game in a desktop window: a resizable portrait window showing the
// frames letterboxed at the window's drawable size (sharp on HiDPI screens);
// the mouse and touches as pointers, the wheel and a ctrl-drag as a pinch,
// Escape (and Android's back) as the back key, digits as the choice keys, F11
// for fullscreen, F12 for a screenshot, window focus as the engine's focus.
// Game time runs in fixed steps by the wall clock; frames are paced to the
// engine's target rate and the loop sleeps in between.
class WindowFrontEnd {
public:
    WindowFrontEnd(app::Game& game, WindowOptions options, std::ostream& out);
    ~WindowFrontEnd();
    WindowFrontEnd(const WindowFrontEnd&) = delete;
    WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

    // Whether a window can be opened here; when not, `why` says why in a few words.
    static bool DisplayAvailable(std::string& why);

    // Plays until the window is closed or the game quits. Returns the exit code.
    int Run();

private:
    void Handle(const SDL_Event& event);
    void Layout();
    void Present(bool force);
    void SaveScreenshot();
    // A point of the window (in window coordinates) on the game's screen.
    bool ToScreen(float windowX, float windowY, engine::Vec2& screen) const;
    void PinchTo(engine::Vec2 point);

    app::Game& game;
    WindowOptions options;
    std::ostream& out;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    std::unique_ptr<GameView> view;
    std::unique_ptr<AutoPlayer> autoPlayer;
    std::unique_ptr<SdlAudio> audio;
    // The letterboxed picture inside the drawable, in drawable pixels.
    int frameX = 0, frameY = 0, frameW = 0, frameH = 0;
    int textureW = 0, textureH = 0;
    bool mouseDown = false;
    bool pinching = false;
    engine::Vec2 pinchCentre{};
    float pinchStartY = 0;
    int screenshots = 0;
    bool quit = false;
};

} // namespace desktop
