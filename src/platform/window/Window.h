#pragma once
// The window module: the game's window and its headless stand-ins.
//   WindowSettings   size (portrait 540 x 960 by default), mode, vsync, full screen, title, icon
//   Window           opens the window and its GL context (or an offscreen one, or none), puts the
//                    GL or null renderer in place, turns SDL events into input, keeps Screen
//                    current, shows each frame and ends the loop when the window is closed
//   ParseWindowSize  reads "WxH"
//   ShowErrorBox     a message box for an error that stops the game before its window opens
#include <memory>
#include <optional>
#include <string>

namespace platform {

class Engine;
class SdlEventTranslator;
class Texture2D;

enum class WindowMode {
    Windowed,    // a real window with an OpenGL context
    Offscreen,   // no window: SDL's offscreen video driver (EGL), for pictures without a display
    NoPictures,  // no window and no GL at all: the null renderer
};

struct WindowSettings {
    int width = 540;
    int height = 960;
    WindowMode mode = WindowMode::Windowed;
    bool fullScreen = false;
    bool vsync = true;
    std::string title = "Rubblex";
    std::shared_ptr<const Texture2D> icon;  // the window's icon; none: the desktop's default
};

// "540x960" -> {540, 960}; nullopt unless both are whole numbers from 1 to 16384.
std::optional<std::pair<int, int>> ParseWindowSize(const std::string& text);

// A game started from the desktop's menu has no terminal for its errors: this shows one in a
// message box and waits for it to be closed. False when no box can be shown (no display).
bool ShowErrorBox(const std::string& title, const std::string& message);

class Window {
  public:
    // Opens in the current engine; nullptr with a message in `error` when it cannot.
    static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string* error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    WindowMode mode() const { return settings_.mode; }
    bool closed() const { return closed_; }
    bool fullScreen() const { return fullScreen_; }
    void fullScreen(bool value);

    // Shows the drawn frame, then reads the devices for the next one (the window's end-of-frame
    // hook does both).
    void Present();
    void PumpEvents();

  private:
    explicit Window(const WindowSettings& settings);
    bool OpenSdl(std::string* error);
    void RefreshScreen();

    WindowSettings settings_;
    struct SdlState;
    std::unique_ptr<SdlState> sdl_;
    std::unique_ptr<SdlEventTranslator> translator_;
    Engine* engine_ = nullptr;
    int hook_ = 0;
    bool closed_ = false;
    bool fullScreen_ = false;
};

}  // namespace platform
