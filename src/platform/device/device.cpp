#include "platform/device/device.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <thread>
#include <tuple>

#include <fmt/format.h>

#include "platform/audio/audio.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/device/letterbox.h"
#include "platform/input/input.h"
#include "platform/render/gl.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"

namespace platform {
namespace {

constexpr float FRAME_SECONDS = 1.0f / 60.0f;
constexpr int HEADLESS_WIDTH = 540;
constexpr int HEADLESS_HEIGHT = 960;
constexpr float SCREEN_SHARE = 8.0f / 9.0f;  // of the screen's lines that the default picture takes
constexpr int WINDOW_STEP = 16;              // the default height is a multiple of this, so 9:16 stays exact
constexpr int FRAME_ALLOWANCE = 48;          // pixels of the desktop kept for the window's title and borders
constexpr float REFERENCE_DPI = 160.0f;      // assumed where the display does not say
constexpr int AWAY_WAKE_MILLISECONDS = 250;  // how long the loop sleeps between looks at the desktop while away

struct DeviceState {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    DeviceOptions options;
    int width = 0;
    int height = 0;
    GLuint framebuffer = 0;
    GLuint colorBuffer = 0;
    GLuint depthBuffer = 0;
    bool isQuitting = false;
    // The window's standing with the desktop: the game runs only while it is shown, not minimised, and focused.
    bool hasWindowFocus = true;
    bool isMinimised = false;
    bool isHidden = false;
    bool needsPresent = false;  // the desktop asks for the window again while the game is away
    // The fingers on the screen, by SDL's touch device and finger, with the game's finger numbers.
    struct ScreenFinger {
        SDL_TouchID touch;
        SDL_FingerID finger;
        int id;
    };
    std::vector<ScreenFinger> fingers;
    double logicMilliseconds = 0.0;
    std::vector<std::function<void()>> inputListeners;
};

DeviceState s_device;

std::pair<int, int> DefaultSize() {
    SDL_DisplayMode screen;
    if (SDL_GetDesktopDisplayMode(0, &screen) != 0 || screen.h <= 0) return {HEADLESS_WIDTH, HEADLESS_HEIGHT};
    return DefaultPictureSize(screen.h);
}

// A window for the picture that the desktop can hold: the picture's own size, or less with the same shape.
std::pair<int, int> WindowSize(int zWidth, int zHeight) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || desktop.w <= 0 || desktop.h <= FRAME_ALLOWANCE) {
        return {zWidth, zHeight};
    }
    const Letterbox fit = Letterbox::Fit(zWidth, zHeight, desktop.w, desktop.h - FRAME_ALLOWANCE);
    if (fit.width >= zWidth) return {zWidth, zHeight};
    return {fit.width, fit.height};
}

bool CreatePictureBuffers(std::string& oError) {
    glGenFramebuffers(1, &s_device.framebuffer);
    glGenRenderbuffers(1, &s_device.colorBuffer);
    glGenRenderbuffers(1, &s_device.depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, s_device.colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, s_device.width, s_device.height);
    glBindRenderbuffer(GL_RENDERBUFFER, s_device.depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, s_device.width, s_device.height);
    glBindFramebuffer(GL_FRAMEBUFFER, s_device.framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, s_device.colorBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, s_device.depthBuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        oError = "The graphics device cannot draw a picture of that size";
        return false;
    }
    Renderer::SetScreenTarget(s_device.framebuffer, s_device.width, s_device.height);
    Renderer::ClearScreen(BLACK);
    return true;
}

Letterbox WindowLetterbox() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(s_device.window, &width, &height);
    return Letterbox::Fit(s_device.width, s_device.height, width, height);
}

// Mouse positions come in window points, which differ from drawable pixels on dense displays.
Vec2 ToPicture(Vec2 zPoints) {
    int points = 0, pixels = 0, unused = 0;
    SDL_GetWindowSize(s_device.window, &points, &unused);
    SDL_GL_GetDrawableSize(s_device.window, &pixels, &unused);
    const float density = points > 0 ? static_cast<float>(pixels) / points : 1.0f;
    return WindowLetterbox().ToPicture(zPoints * density, s_device.width, s_device.height);
}
Vec2 ToPicture(int zX, int zY) { return ToPicture(Vec2(zX, zY)); }

// Fingers come in shares of the window's width and height, from its top left.
Vec2 FingerToPicture(const SDL_TouchFingerEvent& zEvent) {
    int width = 0, height = 0;
    SDL_GetWindowSize(s_device.window, &width, &height);
    return ToPicture(Vec2(zEvent.x * width, zEvent.y * height));
}

// The game's number for a finger on the screen: the lowest that no finger holds now, from 1, as a phone gives them.
int PutFingerDown(const SDL_TouchFingerEvent& zEvent) {
    std::erase_if(s_device.fingers, [&](const DeviceState::ScreenFinger& zFinger) {
        return zFinger.touch == zEvent.touchId && zFinger.finger == zEvent.fingerId;
    });
    int id = MOUSE_FINGER + 1;
    while (std::ranges::find(s_device.fingers, id, &DeviceState::ScreenFinger::id) != s_device.fingers.end()) ++id;
    s_device.fingers.push_back({zEvent.touchId, zEvent.fingerId, id});
    return id;
}

std::optional<int> FindFinger(const SDL_TouchFingerEvent& zEvent) {
    const auto found = std::ranges::find_if(s_device.fingers, [&](const DeviceState::ScreenFinger& zFinger) {
        return zFinger.touch == zEvent.touchId && zFinger.finger == zEvent.fingerId;
    });
    if (found == s_device.fingers.end()) return std::nullopt;
    return found->id;
}

void LiftFinger(const SDL_TouchFingerEvent& zEvent) {
    const std::optional<int> id = FindFinger(zEvent);
    if (!id) return;
    Input::Feed::FingerMove(*id, FingerToPicture(zEvent));
    Input::Feed::FingerUp(*id);
    std::erase_if(s_device.fingers, [&](const DeviceState::ScreenFinger& zFinger) { return zFinger.id == *id; });
}

void FeedForeground() {
    const bool isForeground = s_device.hasWindowFocus && !s_device.isMinimised && !s_device.isHidden;
    // Away, the input lifts every finger; one that SDL later lifts too is nobody's, and its number is free again.
    if (!isForeground) s_device.fingers.clear();
    Input::Feed::Focus(isForeground);
}

// A press in the window is the player back at it: a desktop without a window manager never hands the focus back.
void PressedInWindow() {
    if (s_device.hasWindowFocus) return;
    s_device.hasWindowFocus = true;
    FeedForeground();
}

void HandleWindowEvent(const SDL_WindowEvent& zEvent) {
    switch (zEvent.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: s_device.hasWindowFocus = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: s_device.hasWindowFocus = false; break;
        case SDL_WINDOWEVENT_MINIMIZED: s_device.isMinimised = true; break;
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: s_device.isMinimised = false; break;
        case SDL_WINDOWEVENT_HIDDEN: s_device.isHidden = true; break;
        case SDL_WINDOWEVENT_SHOWN: s_device.isHidden = false; break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: s_device.needsPresent = true; break;
        default: break;
    }
    FeedForeground();
}

void HandleEvent(const SDL_Event& zEvent) {
    switch (zEvent.type) {
        case SDL_QUIT: s_device.isQuitting = true; break;
        // A finger on the screen is read as a finger; the mouse events that SDL makes of it too are left alone.
        case SDL_MOUSEBUTTONDOWN:
            if (zEvent.button.which == SDL_TOUCH_MOUSEID) break;
            PressedInWindow();
            if (zEvent.button.button == SDL_BUTTON_LEFT) {
                Input::Feed::PointerDown(ToPicture(zEvent.button.x, zEvent.button.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (zEvent.button.which == SDL_TOUCH_MOUSEID) break;
            if (zEvent.button.button == SDL_BUTTON_LEFT) {
                Input::Feed::PointerMove(ToPicture(zEvent.button.x, zEvent.button.y));
                Input::Feed::PointerUp();
            }
            break;
        case SDL_MOUSEMOTION:
            if (zEvent.motion.which != SDL_TOUCH_MOUSEID) {
                Input::Feed::PointerMove(ToPicture(zEvent.motion.x, zEvent.motion.y));
            }
            break;
        case SDL_FINGERDOWN:
            PressedInWindow();
            Input::Feed::FingerDown(PutFingerDown(zEvent.tfinger), FingerToPicture(zEvent.tfinger));
            break;
        case SDL_FINGERMOTION:
            if (const std::optional<int> id = FindFinger(zEvent.tfinger)) {
                Input::Feed::FingerMove(*id, FingerToPicture(zEvent.tfinger));
            }
            break;
        case SDL_FINGERUP: LiftFinger(zEvent.tfinger); break;
        case SDL_MOUSEWHEEL: Input::Feed::Scroll(zEvent.wheel.preciseY); break;
        case SDL_TEXTINPUT: Input::Feed::Text(zEvent.text.text); break;
        case SDL_KEYDOWN:
            switch (zEvent.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_AC_BACK:
                    if (!zEvent.key.repeat) Input::Feed::Back();
                    break;
                case SDLK_c:
                    if (!zEvent.key.repeat) Input::Feed::DeveloperKey();
                    break;
                case SDLK_BACKSPACE: Input::Feed::Backspace(); break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER: Input::Feed::Return(); break;
                default: break;
            }
            break;
        case SDL_WINDOWEVENT: HandleWindowEvent(zEvent.window); break;
        default: break;
    }
}

void Present() {
    const Letterbox box = WindowLetterbox();
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(s_device.window, &width, &height);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s_device.framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const int bottom = height - box.y - box.height;  // the box is measured from the top
    glBlitFramebuffer(0, 0, s_device.width, s_device.height, box.x, bottom, box.x + box.width, bottom + box.height,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, s_device.framebuffer);
    SDL_GL_SwapWindow(s_device.window);
}

}  // namespace

std::pair<int, int> DefaultPictureSize(int zScreenHeight) {
    const int height =
        std::max(WINDOW_STEP, static_cast<int>(zScreenHeight * SCREEN_SHARE) / WINDOW_STEP * WINDOW_STEP);
    return {height * 9 / 16, height};
}

std::optional<std::pair<int, int>> ParsePictureSize(std::string_view zText) {
    constexpr int LARGEST = 8192;  // pixels on a side; more than any display, and within every device's limits
    int width = 0, height = 0;
    char extra = 0;
    const std::string text(zText);
    if (std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &extra) != 2) return std::nullopt;
    if (width < 1 || height < 1 || width > LARGEST || height > LARGEST) return std::nullopt;
    return std::pair{width, height};
}

Path Device::UserDataFolder() {
    char* folder = SDL_GetPrefPath("Korvane", "korvane");
    Path path = folder ? Path(folder) : std::filesystem::temp_directory_path() / "korvane";
    SDL_free(folder);
    return path;
}

bool Device::Open(const DeviceOptions& zOptions, std::string& oError) {
    if (IsOpen()) Close();
    s_device = {};
    s_device.options = zOptions;
#ifdef __GLIBC__
    // Pictures, sounds and the software renderer's buffers come and go in blocks of megabytes at each stage and
    // screen. Left to itself the allocator raises its threshold for mapping such blocks after the first is freed,
    // then keeps later ones inside a heap that never shrinks back: the process grew race after race.
    constexpr int LARGE_BLOCK_BYTES = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
#endif
#ifdef __linux__
    // With no display server named, SDL would try each in turn, and their libraries print complaints of their own.
    if (!zOptions.isHeadless && !SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("DISPLAY") &&
        !SDL_getenv("WAYLAND_DISPLAY")) {
        oError = "Cannot open a display: there is none to show a window on";
        return false;
    }
#endif
    if (zOptions.isHeadless && !zOptions.showsWindow) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // The mouse is one finger and each finger on a touch screen another; the mouse makes no touches of its own.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        oError = fmt::format("Cannot open a display: {}", SDL_GetError());
        return false;
    }
    // Without a display SDL falls back to drivers that show nothing; a game window there is an error, unless asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!zOptions.isHeadless && (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        oError = "Cannot open a display: there is none to show a window on";
        SDL_Quit();
        return false;
    }

    // One load of the graphics library that no window's end undoes; see Close.
    static const bool s_isLibraryLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
    if (!s_isLibraryLoaded) {
        oError = fmt::format("Cannot load OpenGL ES: {}", SDL_GetError());
        return false;
    }

    const auto [defaultWidth, defaultHeight] =
        zOptions.isHeadless ? std::pair{HEADLESS_WIDTH, HEADLESS_HEIGHT} : DefaultSize();
    s_device.width = zOptions.width > 0 ? zOptions.width : defaultWidth;
    s_device.height = zOptions.height > 0 ? zOptions.height : defaultHeight;

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the picture's own framebuffer has depth and stencil
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (zOptions.isFullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    auto [windowWidth, windowHeight] =
        zOptions.isHeadless ? std::pair{s_device.width, s_device.height} : WindowSize(s_device.width, s_device.height);
    int windowX = SDL_WINDOWPOS_CENTERED, windowY = SDL_WINDOWPOS_CENTERED;
    SDL_Rect screen;
    if (zOptions.isFullscreen && !zOptions.isHeadless && SDL_GetDisplayBounds(0, &screen) == 0) {
        // A desktop without a window manager ignores the wish for full screen, but a window as large as the screen,
        // at its corner, fills it all the same.
        std::tie(windowX, windowY, windowWidth, windowHeight) = std::tuple{screen.x, screen.y, screen.w, screen.h};
    }
    s_device.window = SDL_CreateWindow(zOptions.title.c_str(), windowX, windowY, windowWidth, windowHeight, flags);
    if (s_device.window) s_device.context = SDL_GL_CreateContext(s_device.window);
    if (!s_device.context) {
        oError = fmt::format("Cannot open a window with OpenGL ES 3.0: {}", SDL_GetError());
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(s_device.window, s_device.context);
    gl::SetHasContext(true);
    if (!zOptions.isHeadless) SDL_GL_SetSwapInterval(1);
    if (!CreatePictureBuffers(oError)) {
        Close();
        return false;
    }

    float dpi = REFERENCE_DPI;
    if (!zOptions.isHeadless && SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0) {
        int drawable = 0, unused = 0;
        SDL_GL_GetDrawableSize(s_device.window, &unused, &drawable);
        if (drawable > 0) dpi *= static_cast<float>(s_device.height) / drawable;
    } else {
        dpi = REFERENCE_DPI;
    }
    Screen::Set(s_device.width, s_device.height, dpi);
    return true;
}

void Device::Close() {
    if (s_device.context) {
        Renderer::Shutdown();
        glDeleteFramebuffers(1, &s_device.framebuffer);
        glDeleteRenderbuffers(1, &s_device.colorBuffer);
        glDeleteRenderbuffers(1, &s_device.depthBuffer);
        gl::SetHasContext(false);
        SDL_GL_DeleteContext(s_device.context);
    }
    if (s_device.window) SDL_DestroyWindow(s_device.window);
    // SDL's video stays up until the process ends: the next Open reuses it, and unloading the graphics drivers early
    // would leave the leak checker unable to tell their memory from ours.
    s_device = {};
}

bool Device::IsOpen() { return s_device.context != nullptr; }
bool Device::IsHeadless() { return s_device.options.isHeadless; }
void Device::Quit() { s_device.isQuitting = true; }
bool Device::IsQuitting() { return s_device.isQuitting; }

void Device::PostWindowChange(eWindowChange zChange) {
    if (!IsOpen()) return;
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(s_device.window);
    switch (zChange) {
        case eWindowChange::focusLost: event.window.event = SDL_WINDOWEVENT_FOCUS_LOST; break;
        case eWindowChange::focusGained: event.window.event = SDL_WINDOWEVENT_FOCUS_GAINED; break;
        case eWindowChange::minimised: event.window.event = SDL_WINDOWEVENT_MINIMIZED; break;
        case eWindowChange::restored: event.window.event = SDL_WINDOWEVENT_RESTORED; break;
        case eWindowChange::hidden: event.window.event = SDL_WINDOWEVENT_HIDDEN; break;
        case eWindowChange::shown: event.window.event = SDL_WINDOWEVENT_SHOWN; break;
    }
    SDL_PushEvent(&event);
}

void Device::AddInputListener(std::function<void()> zListener) {
    s_device.inputListeners.push_back(std::move(zListener));
}

double Device::LastLogicMilliseconds() { return s_device.logicMilliseconds; }

void Device::FinishDrawing() {
    if (IsOpen()) glFinish();
}

void Device::RunFrame(float zSeconds, bool zDraw) {
    using Steady = std::chrono::steady_clock;
    const auto start = Steady::now();
    auto drawing = Steady::duration::zero();
    SDL_Event event;
    while (IsOpen() && SDL_PollEvent(&event)) HandleEvent(event);

    const bool hadFocus = Input::HasFocus();
    Input::Feed::BeginFrame();
    Scene& scene = Scene::Instance();
    if (Input::HasFocus() != hadFocus) {
        scene.NotifyFocus(Input::HasFocus());
        SoundDevice::SetSuspended(!Input::HasFocus());
    }
    if (IsHeadless()) platform::Clock::Advance(FromSeconds(zSeconds));
    const bool isSeen = !IsHeadless() || s_device.options.showsWindow;
    // Away, the game is stopped as a phone stops it in the background: no step, no update, and the input of the
    // time away is dropped, a press held as the window went let go on the first frame back. The wall clock goes on, and
    // the scene hears of the return before anything moves again.
    if (!Input::HasFocus()) {
        if (std::exchange(s_device.needsPresent, false) && zDraw && IsOpen() && isSeen) Present();
        s_device.logicMilliseconds = 0.0;
        return;
    }
    s_device.needsPresent = false;

    const int steps = Time::BeginFrame(zSeconds);
    scene.BeginFrame();
    for (size_t i = 0; i < s_device.inputListeners.size(); ++i) s_device.inputListeners[i]();
    for (int step = 0; step < steps; ++step) scene.Run(ePhase::fixedStep);
    scene.Run(ePhase::update);
    scene.Run(ePhase::lateUpdate);
    if (zDraw && IsOpen()) {
        const auto drawStart = Steady::now();
        Renderer::DrawFrame();
        drawing = Steady::now() - drawStart;
    }
    scene.Run(ePhase::guiPass);
    scene.EndFrame();
    s_device.logicMilliseconds = std::chrono::duration<double, std::milli>(Steady::now() - start - drawing).count();
    // Nobody sees an offscreen window, so its picture stays in the picture's own framebuffer.
    if (zDraw && IsOpen() && isSeen) Present();
}

void Device::Run() {
    using Steady = std::chrono::steady_clock;
    const auto frame = std::chrono::duration<double>(FRAME_SECONDS);
    auto last = Steady::now();
    while (!s_device.isQuitting) {
        // Away, nothing needs a frame until the desktop has something to say.
        if (!Input::HasFocus()) {
            SDL_WaitEventTimeout(nullptr, AWAY_WAKE_MILLISECONDS);
            last = Steady::now();
        }
        const auto start = Steady::now();
        const float seconds = IsHeadless() ? FRAME_SECONDS : std::chrono::duration<float>(start - last).count();
        last = start;
        RunFrame(seconds, !IsHeadless());
        // Vertical sync usually holds the pace already; this covers displays and drivers without it.
        if (!IsHeadless()) std::this_thread::sleep_until(start + frame * 0.98);
    }
}

std::vector<uint8_t> Device::ReadPicture() {
    std::vector<uint8_t> pixels(static_cast<size_t>(s_device.width) * s_device.height * 4);
    if (!IsOpen()) return pixels;
    glBindFramebuffer(GL_FRAMEBUFFER, s_device.framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, s_device.width, s_device.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    const size_t row = static_cast<size_t>(s_device.width) * 4;
    for (int y = 0; y < s_device.height / 2; ++y) {
        std::swap_ranges(pixels.begin() + y * row, pixels.begin() + (y + 1) * row,
                         pixels.begin() + (s_device.height - 1 - y) * row);
    }
    return pixels;
}

bool Device::SavePicture(const Path& zFile) {
    std::vector<uint8_t> pixels = ReadPicture();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), s_device.width, s_device.height, 32,
                                                              s_device.width * 4, SDL_PIXELFORMAT_ABGR8888);
    const bool saved = surface && IMG_SavePNG(surface, zFile.c_str()) == 0;
    if (!saved) Log::Error(fmt::format("Cannot save a picture to {}: {}", zFile.string(), SDL_GetError()));
    SDL_FreeSurface(surface);
    return saved;
}

bool Device::IsOpenableLink(std::string_view zUrl) {
    constexpr std::array SCHEMES{"http://", "https://", "mailto:"};
    const bool hasScheme = std::ranges::any_of(SCHEMES, [&](std::string_view zScheme) {
        return zUrl.size() > zScheme.size() &&
               std::equal(zScheme.begin(), zScheme.end(), zUrl.begin(),
                          [](char zA, char zB) { return zA == std::tolower(static_cast<unsigned char>(zB)); });
    });
    return hasScheme && std::ranges::none_of(zUrl, [](char zChar) { return zChar < ' ' || zChar == 0x7F; });
}

// SDL hands the link to the desktop's opener as one argument of a new process, with no shell between.
bool Device::OpenLink(std::string_view zUrl) {
    if (!IsOpenableLink(zUrl)) {
        Log::Error(fmt::format("Refused to open a link that is not http, https or mailto: {}", zUrl));
        return false;
    }
    if (SDL_OpenURL(std::string(zUrl).c_str()) != 0) {
        Log::Warning(fmt::format("Cannot open {}: {}", zUrl, SDL_GetError()));
        return false;
    }
    return true;
}

}  // namespace platform
