// The window, its drawing context and the frame loop: what turns the scene into frames and the user into input.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/files.h"

namespace platform {

struct DeviceOptions {
    int width = 0;  // of the picture, in pixels; 0 picks a 9:16 portrait that fits the desktop
    int height = 0;
    bool isFullscreen = false;
    // No display: the offscreen driver, simulated clocks of one fixed step a frame, and drawing only when asked.
    bool isHeadless = false;
    bool showsWindow = false;  // a real window even when headless, to watch a scripted run
    std::string title = "Korvane";
};

// The default picture for a screen of this many lines: 9:16, eight ninths as high (540x960 on 1080 lines).
std::pair<int, int> DefaultPictureSize(int zScreenHeight);
// "540x960" as a picture size; nothing for a malformed or out-of-range one.
std::optional<std::pair<int, int>> ParsePictureSize(std::string_view zText);

// What the desktop does to the window.
enum class eWindowChange { focusLost, focusGained, minimised, restored, hidden, shown };

class Device {
public:
    // The user's standard folder for the game's files.
    static Path UserDataFolder();

    // Opens the window and its context and fixes the screen's size. On failure, false and one line in oError.
    static bool Open(const DeviceOptions& zOptions, std::string& oError);
    static void Close();
    static bool IsOpen();
    static bool IsHeadless();

    // Runs frames on the real clock until the window closes or Quit is called; 60 a second at most, without spinning.
    static void Run();
    // One frame of zSeconds: input, fixed steps, update, late update, drawing (when asked), GUI pass.
    static void RunFrame(float zSeconds, bool zDraw);
    // Milliseconds of the last frame spent outside drawing: input, steps, updates and the GUI pass.
    static double LastLogicMilliseconds();
    // Waits until the device has drawn everything asked of it; for measuring.
    static void FinishDrawing();
    static void Quit();
    static bool IsQuitting();

    // Queues the change as the desktop's own event, which the next frame reads; for the scripted player.
    static void PostWindowChange(eWindowChange zChange);

    // Called each frame once the frame's input is known and before any step: the interface kit's event system.
    static void AddInputListener(std::function<void()> zListener);

    // The last drawn picture, 8-bit RGBA, top row first; and the same written as a PNG.
    static std::vector<uint8_t> ReadPicture();
    static bool SavePicture(const Path& zFile);

    // Opens an http, https or mailto link in the user's programs; anything else is refused and logged.
    static bool OpenLink(std::string_view zUrl);
    static bool IsOpenableLink(std::string_view zUrl);
};

}  // namespace platform
