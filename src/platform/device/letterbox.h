// Where the fixed-size picture sits in a window of any shape: scaled to fit, centred between bars.
#pragma once

#include "platform/core/maths.h"

namespace platform {

struct Letterbox {
    // In window pixels from the top left.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    static Letterbox Fit(int zPictureWidth, int zPictureHeight, int zWindowWidth, int zWindowHeight);
    // From window pixels (top left) to picture pixels (bottom left); points on the bars land outside the picture.
    Vec2 ToPicture(Vec2 zWindowPixels, int zPictureWidth, int zPictureHeight) const;
};

}  // namespace platform
