// The device's input as the game sees it: touches in pixels from the bottom left, the back and developer keys, text
// and focus.
#pragma once

#include <string>
#include <vector>

#include "platform/core/maths.h"

namespace platform {

enum class eTouchPhase { began, moved, stationary, ended, cancelled };

// The mouse's finger; the device numbers the fingers on a touch screen from 1.
constexpr int MOUSE_FINGER = 0;

struct Touch {
    int fingerId = MOUSE_FINGER;
    Vec2 position;       // pixels, origin bottom left
    Vec2 deltaPosition;  // movement since the last frame, also in the frame of the release
    eTouchPhase phase = eTouchPhase::began;
};

class Input {
public:
    // The touches of this frame, the ended ones included, in finger order.
    static const std::vector<Touch>& Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    // Where the mouse is, pressed or not, in pixels from the bottom left; where the wheel turns.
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
        // Each finger, the mouse's included, is pressed, moved and lifted on its own.
        static void FingerDown(int zFinger, Vec2 zPixels);
        static void FingerMove(int zFinger, Vec2 zPixels);
        static void FingerUp(int zFinger);
        // The mouse's finger.
        static void PointerDown(Vec2 zPixels) { FingerDown(MOUSE_FINGER, zPixels); }
        static void PointerMove(Vec2 zPixels) { FingerMove(MOUSE_FINGER, zPixels); }
        static void PointerUp() { FingerUp(MOUSE_FINGER); }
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
