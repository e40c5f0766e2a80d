// The picture that the game draws: its size in pixels, fixed at start, and its density.
#pragma once

namespace platform {

struct Screen {
    static int Width();
    static int Height();
    static float Dpi();
    // The device sets these once, before the game starts.
    static void Set(int zWidth, int zHeight, float zDpi);
};

}  // namespace platform
