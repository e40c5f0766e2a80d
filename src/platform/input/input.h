// The device's input as the game sees it: touches in pixels from the bottom left, the back and developer keys, text
// and focus.
#pragma once

#include <string>
#include <vector>

#include "platform/core/maths.h"

namespace platform {

enum class eTouchPhase { began, moved, stationary, ended, cancelled };

struct Touch {
    int fingerId = 0;    // the mouse is finger 0
    Vec2 position;       // pixels, origin bottom left
    Vec2 deltaPosition;  // movement since the last frame, also in the frame of the release
    eTouchPhase phase = eTouchPhase::began;
};

class Input {
public:
    // The touches of this frame, the ended ones included, in finger order.
    static const std::vector<Touch>& Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    // Where the pointer is, pressed or not, in pixels from the bottom left; where the wheel turns.
    static Vec2 PointerPosition();
    // The mouse wheel's turn in this frame, in notches; positive moves content up.
    static float ScrollDelta();
    // True in one frame for each press of the back key (Escape).
    static bool BackPressed();
    // True in one frame for each press of the developer key (C), which only developer actions read.
    static bool DeveloperKeyPressed();
    // Text typed in this frame, UTF-8, and editing keys.
    static const std::string& TypedText();
    static bool BackspacePressed();
    static bool ReturnPressed();
    // Whether the game is in the foreground: its window shown, not minimised, and holding the focus. The scene hears
    // of real changes only.
    static bool HasFocus();
    // Asks the device for a text keyboard, or lets it go.
    static void SetTextInputActive(bool zActive);

    // For the device and for the scripted player: what the next frame will report.
    struct Feed {
        static void BeginFrame();
        static void PointerDown(Vec2 zPixels);
        static void PointerMove(Vec2 zPixels);
        static void PointerUp();
        static void Scroll(float zNotches);
        static void Back();
        static void DeveloperKey();
        static void Text(std::string_view zUtf8);
        static void Backspace();
        static void Return();
        static void Focus(bool zHasFocus);
    };
};

}  // namespace platform
