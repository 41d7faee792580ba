/*
 * Runs the game in an SDL window, turning window events into engine input and showing the rendered
 * frames. Run is the loop: it sleeps until a frame is due, hands events to Handle, advances the
 * game in fixed steps and then calls Present once. Layout works out where the 9:16 picture lies in
 * the drawable; Present, ToScreen and SaveScreenshot all rely on that rectangle, so it has to be
 * worked out again whenever the window changes size.
 */
#include "desktop/WindowFrontEnd.h"

#include "app/Game.h"
#include "desktop/AutoPlayer.h"
#include "desktop/GameView.h"
#include "desktop/PortraitFrame.h"
#include "desktop/SdlAudio.h"
#include "engine/core/Engine.h"
#include "engine/gfx/Png.h"
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <stdexcept>

namespace desktop {

namespace {

// Pointer ids: the mouse is 0, touches from 1, the two fingers of a ctrl-drag pinch after them.
constexpr int PINCH_POINTER = 100;
// Distance from the pinch centre to each finger at the start, so the two begin 240 apart.
constexpr float PINCH_SPREAD = 120;

// Leaves key unset when it returns false, so callers read it only on true. SDL's keypad codes run
// from 1 to 9 with 0 after them, which is why keypad 0 has its own test.
bool KeyFor(SDL_Keycode code, engine::Key& key) {
    if (code >= SDLK_0 && code <= SDLK_9) key = engine::DigitKey(code - SDLK_0);
    else if (code >= SDLK_KP_1 && code <= SDLK_KP_9) key = engine::DigitKey(code - SDLK_KP_1 + 1);
    else if (code == SDLK_KP_0) key = engine::Key::Digit0;
    else if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) key = engine::Key::Escape;
    else if (code == SDLK_SPACE) key = engine::Key::Space;
    else if (code == SDLK_RETURN || code == SDLK_KP_ENTER) key = engine::Key::Enter;
    else if (code == SDLK_BACKSPACE) key = engine::Key::Backspace;
    else return false;
    return true;
}

} // namespace

// Looks at the environment first, where an empty variable counts as unset, then tries to start
// SDL's video. The trial start is undone at once, because the constructor does its own.
bool WindowFrontEnd::DisplayAvailable(std::string& why) {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!x11 || !*x11) && (!wayland || !*wayland)) {
        why = "no display (DISPLAY is not set)";
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = std::string("the display cannot be opened (") + SDL_GetError() + ")";
        return false;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

WindowFrontEnd::WindowFrontEnd(app::Game& g, WindowOptions o, std::ostream& output) : game(g), options(std::move(o)), out(output) {
    // The hints are set before SDL_InitSubSystem, so that they already hold when video starts.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Touches arrive as touches; the mouse stays the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
    // A window nine tenths of the display's height, never wider than it.
    int height = 960;
    SDL_Rect usable;
    // A usable height of 1080 gives a window 972 high and 546 wide; if the bounds cannot be read,
    // it is 960 by 540.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) height = std::max(320, usable.h * 9 / 10);
    const int width = height * PORTRAIT_W / PORTRAIT_H;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow("Story & Coloring", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window, 180, 320);
    renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) throw std::runtime_error(std::string("Cannot draw in the window: ") + SDL_GetError());
    // This size is only a start: the Layout call below sets the renderer to the window's picture,
    // so view must exist by then.
    view = std::make_unique<GameView>(options.spritesFolder, 1080, 1920);
    if (options.autoPlay) autoPlayer = std::make_unique<AutoPlayer>(game, options.seed);
    audio = std::make_unique<SdlAudio>(game.GetEngine(), options.contentRoot);
    Layout();
}

WindowFrontEnd::~WindowFrontEnd() {
    // As a member, audio would otherwise be destroyed only after this body, when the SDL shutdown
    // below is already done. The texture then goes before its renderer, and the renderer before
    // its window.
    audio.reset();
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Works in drawable pixels, not window coordinates. A drawable of 1000x1000 gives a picture of
// 562x999 at x 219, y 0.
void WindowFrontEnd::Layout() {
    int dw = 0, dh = 0;
    SDL_GetRendererOutputSize(renderer, &dw, &dh);
    // The largest 9:16 picture that fits, centred; the rest is black.
    const engine::gfx::RectInt frame = PortraitFrame(dw, dh);
    frameX = frame.x;
    frameY = frame.y;
    frameW = frame.width;
    frameH = frame.height;
    // The texture and the frame renderer must have the same size, because Present copies changed
    // areas between them at the same coordinates. When only the black bars grow or shrink, both
    // are kept.
    if (frameW != textureW || frameH != textureH) {
        if (texture) SDL_DestroyTexture(texture);
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, frameW, frameH);
        if (!texture) throw std::runtime_error(std::string("Cannot draw in the window: ") + SDL_GetError());
        textureW = frameW;
        textureH = frameH;
        view->Renderer().SetSize(frameW, frameH);
    }
}

// Always fills in screen, even for a point outside the picture; the result only says whether it
// lies inside. In a 400x600 window with an 800x1200 drawable, y 150 becomes pixel 300 and v 0.25.
// Window y runs down and screen y runs up, so the point is three quarters of the way up.
bool WindowFrontEnd::ToScreen(float windowX, float windowY, engine::Vec2& screen) const {
    int ww = 1, wh = 1, dw = 1, dh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetRendererOutputSize(renderer, &dw, &dh);
    // Window coordinates to drawable pixels (they differ on HiDPI screens).
    const float px = windowX * static_cast<float>(dw) / static_cast<float>(std::max(ww, 1));
    const float py = windowY * static_cast<float>(dh) / static_cast<float>(std::max(wh, 1));
    const engine::Vec2 size = engine::Input::ScreenSize();
    const float u = (px - static_cast<float>(frameX)) / static_cast<float>(frameW);
    const float v = (py - static_cast<float>(frameY)) / static_cast<float>(frameH);
    screen = {u * size.x, (1 - v) * size.y};
    return u >= 0 && u <= 1 && v >= 0 && v <= 1;
}

// Keeps the two fingers level with the centre and equally far from it. After a press at y 400, a
// pointer at 460 gives a spread of 180; at 200 it would be -80 and is held at 10, so the fingers
// never cross.
void WindowFrontEnd::PinchTo(engine::Vec2 point) {
    // Moving up spreads the two fingers (zooms in), moving down brings them together.
    const float spread = std::max(10.0f, PINCH_SPREAD + (point.y - pinchStartY));
    engine::Input::Move(pinchCentre - engine::Vec2{spread, 0}, PINCH_POINTER);
    engine::Input::Move(pinchCentre + engine::Vec2{spread, 0}, PINCH_POINTER + 1);
}

void WindowFrontEnd::Handle(const SDL_Event& e) {
    engine::Vec2 p;
    switch (e.type) {
    case SDL_QUIT: quit = true; break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            // One resize may send both events; the second Layout then finds the texture size
            // unchanged. Present is forced because the window needs redrawing even when the game's
            // picture has not changed.
            Layout();
            Present(true);
            break;
        case SDL_WINDOWEVENT_EXPOSED: Present(true); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: game.GetEngine().SetFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: game.GetEngine().SetFocus(false); break;
        default: break;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        // A press on the black bars is dropped here and never reaches the game.
        if (e.button.button != SDL_BUTTON_LEFT || !ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y), p)) break;
        // Ctrl counts only at the moment of the press: letting go of it during the drag does not
        // end the pinch.
        if (SDL_GetModState() & KMOD_CTRL) {
            pinching = true;
            pinchCentre = p;
            pinchStartY = p.y;
            engine::Input::Press(p - engine::Vec2{PINCH_SPREAD, 0}, PINCH_POINTER);
            engine::Input::Press(p + engine::Vec2{PINCH_SPREAD, 0}, PINCH_POINTER + 1);
        } else {
            mouseDown = true;
            engine::Input::Press(p, 0);
        }
        break;
    case SDL_MOUSEMOTION:
        // The result is ignored on purpose, so a drag goes on when the pointer leaves the picture.
        ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), p);
        if (pinching) PinchTo(p);
        else engine::Input::Move(p, 0);
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT) break;
        ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y), p);
        // A release is sent only for a press the game was given, so a click begun on the black
        // bars sends nothing.
        if (pinching) {
            pinching = false;
            // The same formula as in PinchTo, so the fingers lift where the last move would have
            // put them.
            const float spread = std::max(10.0f, PINCH_SPREAD + (p.y - pinchStartY));
            engine::Input::Release(pinchCentre - engine::Vec2{spread, 0}, PINCH_POINTER);
            engine::Input::Release(pinchCentre + engine::Vec2{spread, 0}, PINCH_POINTER + 1);
        } else if (mouseDown) {
            mouseDown = false;
            engine::Input::Release(p, 0);
        }
        break;
    case SDL_MOUSEWHEEL: engine::Input::Wheel({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)}); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // SDL gives touches as fractions of the window, while ToScreen expects window coordinates.
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        ToScreen(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh), p);
        // Folds a non-negative finger id into 1 to 64, clear of the mouse's 0 and the pinch's 100
        // and 101: id 70 becomes pointer 7.
        const int id = 1 + static_cast<int>(e.tfinger.fingerId % 64);
        if (e.type == SDL_FINGERDOWN) engine::Input::Press(p, id);
        else if (e.type == SDL_FINGERMOTION) engine::Input::Move(p, id);
        else engine::Input::Release(p, id);
        break;
    }
    case SDL_KEYDOWN: {
        // Repeats from a held key are dropped, so the game sees one KeyDown per press and F11 does
        // not flicker between modes.
        if (e.key.repeat) break;
        const SDL_Keycode code = e.key.keysym.sym;
        if (code == SDLK_F11) {
            // Asks the window for its present state, so a start in fullscreen needs no flag of its
            // own.
            const bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
            SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            break;
        }
        if (code == SDLK_F12) {
            SaveScreenshot();
            break;
        }
        engine::Key key;
        if (KeyFor(code, key)) engine::Input::KeyDown(key);
        break;
    }
    case SDL_KEYUP: {
        engine::Key key;
        if (KeyFor(e.key.keysym.sym, key)) engine::Input::KeyUp(key);
        break;
    }
    default: break;
    }
}

// Render returns the area that changed, and only that part is uploaded to the texture. With force
// the window is redrawn even if nothing changed, as after a resize or when it is uncovered.
void WindowFrontEnd::Present(bool force) {
    auto& frame = view->Renderer();
    const auto area = frame.Render();
    if (area.width > 0 && area.height > 0) {
        const SDL_Rect rect{area.x, area.y, area.width, area.height};
        // The source pointer is moved to the area's first pixel, at 4 bytes a pixel: x 10, y 2
        // with a stride of 4320 bytes starts at byte 8680.
        SDL_UpdateTexture(texture, &rect, frame.Data() + static_cast<std::ptrdiff_t>(area.y) * frame.Stride() + static_cast<std::ptrdiff_t>(area.x) * 4, frame.Stride());
    } else if (!force) {
        return; // nothing changed: the window keeps showing what it shows
    }
    // The whole window is cleared and drawn each time, bars included, because SDL does not promise
    // to keep the back buffer's content after a present.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect dst{frameX, frameY, frameW, frameH};
    SDL_RenderCopy(renderer, texture, nullptr, &dst);
    SDL_RenderPresent(renderer);
}

void WindowFrontEnd::SaveScreenshot() {
    // What the window shows, read back from it, letterbox left out.
    Present(true);
    auto image = std::make_shared<engine::gfx::Image>(frameW, frameH);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(frameW) * static_cast<std::size_t>(frameH));
    const SDL_Rect rect{frameX, frameY, frameW, frameH};
    if (SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_ABGR8888, pixels.data(), frameW * 4) != 0) {
        out << "Cannot read the window back: " << SDL_GetError() << std::endl;
        return;
    }
    // The pixels read back start at the top row, while Image rows start at the bottom, so row 0
    // goes to frameH - 1.
    for (int y = 0; y < frameH; ++y) {
        std::copy_n(pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(frameW), frameW, image->Row(frameH - 1 - y));
    }
    image->Apply();
    std::filesystem::create_directories(options.screenshotFolder);
    std::filesystem::path file;
    // The counter starts from 0 in each run, so names already in the folder are skipped rather
    // than overwritten: with 1 and 2 present, the first new file is screenshot-3.png.
    do {
        file = options.screenshotFolder / ("screenshot-" + std::to_string(++screenshots) + ".png");
    } while (std::filesystem::exists(file));
    engine::gfx::Png::Save(*image, file);
    out << "Saved a screenshot to " << file.string() << std::endl;
}

int WindowFrontEnd::Run() {
    auto& engine = game.GetEngine();
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    double pending = 0;
    Present(true);
    while (!quit && !engine.QuitRequested()) {
        // A target rate of zero or less falls back to 60 frames a second.
        const int fps = engine.TargetFrameRate() > 0 ? engine.TargetFrameRate() : 60;
        const double frameSeconds = 1.0 / fps;
        // Sleep until the next frame is due, waking early for input.
        const Uint64 now = SDL_GetPerformanceCounter();
        const double since = static_cast<double>(now - last) / static_cast<double>(frequency);
        // Rounded up, so that the loop sleeps rather than spins through the last millisecond.
        const int waitMs = static_cast<int>(std::ceil(std::max(0.0, (frameSeconds - since) * 1000.0)));
        SDL_Event event;
        // The wait takes at most one event; the loop after it empties the queue, so input that has
        // arrived is handled before the next step.
        if (waitMs > 0 && SDL_WaitEventTimeout(&event, waitMs)) Handle(event);
        while (SDL_PollEvent(&event)) Handle(event);
        const Uint64 after = SDL_GetPerformanceCounter();
        const double elapsed = static_cast<double>(after - last) / static_cast<double>(frequency);
        // Input can end the sleep early. It has been handled by now, and as last is untouched the
        // loop sleeps only for the rest of the frame.
        if (elapsed < frameSeconds) continue;
        last = after;
        // Game time moves in the game's fixed steps by the wall clock, whatever the frame rate;
        // after a stall (a dragged window) it does not race to catch up.
        pending = std::min(pending + elapsed, 0.25);
        // A frame may hold no step, one or several; the time left over stays in pending and counts
        // towards the next frame.
        while (pending >= app::Game::FRAME) {
            game.Step(app::Game::FRAME);
            pending -= app::Game::FRAME;
            if (autoPlayer) {
                autoPlayer->AfterFrame();
                // Setting quit does not leave this inner loop: the steps still pending are played
                // and presented before Run returns.
                if (options.levels >= 0 && autoPlayer->LevelsEnded() >= options.levels) quit = true;
            }
        }
        Present(false);
    }
    return 0;
}

} // namespace desktop
