/*
 * Opens the game's SDL window and GL context, gives the engine's render pipeline a backend to
 * match the window mode, and then runs from an end-of-frame hook that shows the frame and reads
 * events. Setup goes in a fixed order: video system, window, context, backend. The event
 * translator's actions lead to quitting, a full screen change or RefreshScreen, which brings the
 * translator and Screen up to date with the surface. The destructor takes down whatever was set
 * up, so it also cleans up after an opening that failed halfway.
 */
#include "platform/window/Window.h"

#include <SDL.h>

#include <charconv>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/image/Texture2D.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/OpenGlBackend.h"
#include "platform/render/RenderPipeline.h"
#include "platform/screen/Screen.h"
#include "platform/window/backends/SdlEventTranslator.h"
#include "platform/window/backends/WindowPlatform.h"

namespace platform {
namespace {
constexpr int MAX_SIDE = 16384;
// Without a working vsync the loop still stops at this rate, so a window never spins a core.
constexpr double MIN_FRAME_SECONDS = 1.0 / 60.0;

void* GlProc(const char* name) {
    return SDL_GL_GetProcAddress(name);
}

// The picture's rows start at the bottom; SDL's at the top.
void SetWindowIcon(SDL_Window* window, const Texture2D& icon) {
    // RGBA32 means the bytes lie in the order r, g, b, a on any endianness, which the byte writes
    // below rely on.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, icon.width(), icon.height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        // A missing icon is only logged; the window opens without it.
        Log::Info(std::string("window: no icon: ") + SDL_GetError());
        return;
    }
    const std::vector<Color32>& pixels = icon.GetPixels32();
    for (int y = 0; y < icon.height(); ++y) {
        // Rows are stepped by pitch, since SDL may pad a row beyond 4 * width bytes.
        auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
        // For a 32-row icon, surface row 0 takes picture row 31 and surface row 31 takes picture
        // row 0.
        const Color32* from = pixels.data() + (icon.height() - 1 - y) * icon.width();
        for (int x = 0; x < icon.width(); ++x) {
            row[4 * x + 0] = from[x].r;
            row[4 * x + 1] = from[x].g;
            row[4 * x + 2] = from[x].b;
            row[4 * x + 3] = from[x].a;
        }
    }
    SDL_SetWindowIcon(window, surface);
    // SDL keeps its own copy of the icon, so the surface can go now.
    SDL_FreeSurface(surface);
}
}  // namespace

// Splits at the first x of either case, and each half must be a number to its last character.
// "540x960x2" fails because "960x2" is not used up, "x960" because its first half is empty, and
// "540 x 960" because from_chars skips no spaces.
std::optional<std::pair<int, int>> ParseWindowSize(const std::string& text) {
    size_t x = text.find_first_of("xX");
    if (x == std::string::npos)
        return std::nullopt;
    auto number = [](const char* begin, const char* end) -> std::optional<int> {
        int value = 0;
        auto [ptr, ec] = std::from_chars(begin, end, value);
        // A number too large for int sets ec and is refused here as well.
        if (ec != std::errc() || ptr != end || begin == end || value < 1 || value > MAX_SIDE)
            return std::nullopt;
        return value;
    };
    auto w = number(text.data(), text.data() + x);
    auto h = number(text.data() + x + 1, text.data() + text.size());
    if (!w || !h)
        return std::nullopt;
    return std::make_pair(*w, *h);
}

// SDL allows this call before it is initialised, so it works for errors that come before Open.
bool ShowErrorBox(const std::string& title, const std::string& message) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(),
                                    nullptr) == 0;
}

// Each handle stays null until OpenSdl has made it, and the destructor frees only what is set.
struct Window::SdlState {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool videoStarted = false;
    // Performance counter at the end of the last Present; 0 until a frame has been shown.
    uint64_t lastPresent = 0;
};

Window::Window(const WindowSettings& settings)
    : settings_(settings),
      sdl_(std::make_unique<SdlState>()),
      translator_(std::make_unique<SdlEventTranslator>()) {}

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string* error) {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) {
        if (error)
            *error = "a window needs a running engine";
        return nullptr;
    }
    std::unique_ptr<Window> window(new Window(settings));
    window->engine_ = engine;
    // The requested size stands for good without pictures; the other modes replace it in
    // RefreshScreen with the size of the surface.
    Screen::SetSize(settings.width, settings.height);
    Screen::SetSafeArea({});
    Screen::SetFullScreenFlag(false);
    if (settings.mode == WindowMode::NoPictures) {
        // No hook is added here, and Present and PumpEvents do nothing in this mode because SDL
        // was never started.
        engine->Service<RenderPipeline>().backend(std::make_unique<NullRenderBackend>());
        return window;
    }
    if (!window->OpenSdl(error))
        return nullptr;
    // The hook holds a plain pointer, which stays good when the unique_ptr is moved to the caller;
    // the destructor removes the hook.
    Window* self = window.get();
    window->hook_ = engine->AddFrameHook(FramePhase::EndOfFrame, [self] {
        self->Present();
        self->PumpEvents();
    });
    return window;
}

bool Window::OpenSdl(std::string* error) {
    // Adds SDL's last error text, so it suits only failed SDL calls; the other failures below
    // write their own message.
    auto fail = [&](const std::string& what) {
        if (error)
            *error = what + ": " + SDL_GetError();
        return false;
    };
    bool windowed = settings_.mode == WindowMode::Windowed;
    // Offscreen wins over whatever SDL_VIDEODRIVER says; a window takes SDL's usual choice again.
    if (windowed)
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    else
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return fail("cannot start the video system");
    sdl_->videoStarted = true;
    // Without a display SDL falls back to a driver that shows nothing; a window that nobody can
    // see is an error, unless SDL_VIDEODRIVER asked for that driver.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // A "dummy" driver that SDL fell back to is refused, but with SDL_VIDEODRIVER=dummy it is
    // accepted.
    if (windowed && (driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        if (error)
            *error = "there is no display to open a window on (is DISPLAY set?); use --headless";
        return false;
    }

    // GL attributes must be set before the window is created, because SDL picks the window's pixel
    // format from them.
    windowplatform::RequestContext();
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the renderer draws into its own frame buffer
    Uint32 flags = SDL_WINDOW_OPENGL;
    flags |= windowed ? windowplatform::WindowFlags() : static_cast<Uint32>(SDL_WINDOW_HIDDEN);
    sdl_->window =
        SDL_CreateWindow(settings_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         settings_.width, settings_.height, flags);
    if (!sdl_->window)
        return fail("cannot open a window");
    if (windowed && settings_.icon)
        SetWindowIcon(sdl_->window, *settings_.icon);
    sdl_->context = SDL_GL_CreateContext(sdl_->window);
    if (!sdl_->context)
        return fail(std::string("cannot create an ") + windowplatform::ContextName() + " context");
    SDL_GL_MakeCurrent(sdl_->window, sdl_->context);
    if (windowed && settings_.vsync && SDL_GL_SetSwapInterval(1) != 0)
        Log::Info(std::string("window: no vsync (frames are paced by the clock): ") +
                  SDL_GetError());
    if (!windowed)
        SDL_GL_SetSwapInterval(0);

    std::string glError, rendererName;
    // Needs the context made current above, as the GL functions are looked up through GlProc.
    auto backend = CreateOpenGlBackend(&GlProc, windowed, &rendererName, &glError);
    if (!backend) {
        if (error)
            *error = "cannot draw with OpenGL: " + glError;
        return false;
    }
    Log::Info("window: drawing with " + rendererName);
    engine_->Service<RenderPipeline>().backend(std::move(backend));

    if (settings_.fullScreen)
        fullScreen(true);
    // SDL's clipboard belongs to the video system, so these functions are taken back in the
    // destructor before it stops.
    if (windowed)
        Device::SetClipboard(
            {[] {
                 char* text = SDL_GetClipboardText();
                 std::string copy = text ? text : "";
                 // SDL allocated the text, so SDL must free it, after the copy is made.
                 SDL_free(text);
                 return copy;
             },
             [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }});
    RefreshScreen();
    // Handles what the opening itself queued, such as size changes, before the first frame.
    PumpEvents();
    return true;
}

Window::~Window() {
    // The engine may have ended or been replaced by now; its hooks and services are touched only
    // while it is still the current one.
    if (Engine::CurrentOrNull() == engine_ && engine_) {
        engine_->RemoveFrameHook(hook_);
        // GL objects go while their context still exists.
        engine_->Service<RenderPipeline>().backend(nullptr);
    }
    translator_.reset();
    if (settings_.mode == WindowMode::Windowed && sdl_->window)
        Device::SetClipboard({});
    // The context goes before its window, and both before the video system.
    if (sdl_->context)
        SDL_GL_DeleteContext(sdl_->context);
    if (sdl_->window)
        SDL_DestroyWindow(sdl_->window);
    if (sdl_->videoStarted)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::fullScreen(bool value) {
    if (!sdl_->window || settings_.mode != WindowMode::Windowed)
        return;
    // The desktop kind of full screen keeps the display's own resolution and fits the window to
    // it, so the surface size changes and RefreshScreen must follow. On failure the flag and
    // Screen keep their old state.
    if (SDL_SetWindowFullscreen(sdl_->window, value ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("window: cannot change full screen: ") + SDL_GetError());
        return;
    }
    fullScreen_ = value;
    Screen::SetFullScreenFlag(value);
    RefreshScreen();
}

void Window::RefreshScreen() {
    if (!sdl_->window)
        return;
    // w and h are in SDL's window coordinates, dw and dh in pixels; offscreen both are the size
    // from the settings.
    int w = settings_.width, h = settings_.height, dw = w, dh = h;
    if (settings_.mode == WindowMode::Windowed) {
        if (auto wanted = windowplatform::WantedSurfaceSize()) {
            SDL_GetWindowSize(sdl_->window, &w, &h);
            if (wanted->first != w || wanted->second != h)
                SDL_SetWindowSize(sdl_->window, wanted->first, wanted->second);
        }
        // Read again after a possible resize, so the values below are what the window really got.
        SDL_GetWindowSize(sdl_->window, &w, &h);
        SDL_GL_GetDrawableSize(sdl_->window, &dw, &dh);
        float ddpi = 0;
        int display = SDL_GetWindowDisplayIndex(sdl_->window);
        // On a display of 96 dpi, a 540 wide window with a 1080 pixel drawable gives 96 * 2 = 192.
        if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
            Screen::SetDpi(ddpi * (w > 0 ? static_cast<float>(dw) / w : 1.0f));
        // Comes second so that the platform's own density wins over the display's.
        if (auto dpi = windowplatform::SurfaceDpi())
            Screen::SetDpi(*dpi);
    }
    translator_->SetSurface(w, h, dw, dh);
    Screen::SetSize(dw, dh);
    Screen::SetSafeArea(settings_.mode == WindowMode::Windowed
                            ? windowplatform::SurfaceSafeArea(dw, dh)
                            : SafeArea{});
}

void Window::Present() {
    if (!sdl_->window)
        return;
    // Offscreen frames skip the clock pacing below and run as fast as they are drawn.
    if (settings_.mode == WindowMode::Offscreen) {
        // Nothing swaps offscreen, and without a swap the driver keeps frames' work queued:
        // memory grows with the run (a flush alone still holds more than a window does). Each
        // frame waits for its own drawing, as a window's swap does.
        if (engine_ && Engine::CurrentOrNull() == engine_)
            engine_->Service<RenderPipeline>().backend().Finish();
        return;
    }
    SDL_GL_SwapWindow(sdl_->window);
    if (!windowplatform::PacesFrames())
        return;
    uint64_t frequency = SDL_GetPerformanceFrequency();
    uint64_t now = SDL_GetPerformanceCounter();
    // The first frame has nothing to measure from and never waits.
    if (sdl_->lastPresent) {
        double spent = static_cast<double>(now - sdl_->lastPresent) / frequency;
        if (spent < MIN_FRAME_SECONDS) {
            // If 10 ms have passed, 6.67 ms remain and the wait is cut to 6 whole milliseconds.
            // The limit applies with vsync on too, so a faster display is still held near 60
            // frames a second.
            SDL_Delay(static_cast<Uint32>((MIN_FRAME_SECONDS - spent) * 1000.0));
            // Read again so that the next frame's time starts after the wait; otherwise the sleep
            // would count as time spent and the next frame would not be held back enough.
            now = SDL_GetPerformanceCounter();
        }
    }
    sdl_->lastPresent = now;
}

void Window::PumpEvents() {
    if (!sdl_->videoStarted)
        return;
    // Where the platform sizes the surface (a page's canvas), a change shows here, not as an event.
    if (settings_.mode == WindowMode::Windowed) {
        if (auto wanted = windowplatform::WantedSurfaceSize()) {
            int w = 0, h = 0;
            SDL_GetWindowSize(sdl_->window, &w, &h);
            // RefreshScreen does the resizing itself and then passes the new size on.
            if (wanted->first != w || wanted->second != h)
                RefreshScreen();
        }
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (translator_->Translate(event)) {
            case SdlEventTranslator::Action::Quit:
                closed_ = true;
                // Touches still down are ended before the engine is told to quit. The loop goes on
                // to empty the queue.
                translator_->ReleaseAll();
                if (engine_ && Engine::CurrentOrNull() == engine_)
                    engine_->Quit();
                break;
            case SdlEventTranslator::Action::ToggleFullScreen:
                // fullScreen_ changes only when SDL agrees, so after a failed switch the next
                // toggle tries the same change again.
                fullScreen(!fullScreen_);
                break;
            case SdlEventTranslator::Action::Resized:
                RefreshScreen();
                break;
            case SdlEventTranslator::Action::None:
                break;
        }
    }
}

}  // namespace platform
