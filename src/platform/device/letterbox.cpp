/*
 * Scales a picture to fit a window and maps window points back through the resulting box.
 */
#include "platform/device/letterbox.h"

#include <cmath>

namespace platform {

Letterbox Letterbox::Fit(int zPictureWidth, int zPictureHeight, int zWindowWidth, int zWindowHeight) {
    if (zPictureWidth <= 0 || zPictureHeight <= 0) return {};
    // The tighter side sets the scale: 540x960 in a 1920x1080 window takes 1.125, so the box is
    // 608x1080 at x 656.
    const float scale =
        std::min(static_cast<float>(zWindowWidth) / zPictureWidth, static_cast<float>(zWindowHeight) / zPictureHeight);
    Letterbox box;
    box.width = static_cast<int>(std::lround(zPictureWidth * scale));
    box.height = static_cast<int>(std::lround(zPictureHeight * scale));
    box.x = (zWindowWidth - box.width) / 2;
    box.y = (zWindowHeight - box.height) / 2;
    return box;
}

Vec2 Letterbox::ToPicture(Vec2 zWindowPixels, int zPictureWidth, int zPictureHeight) const {
    // An empty box, as Fit returns for an empty picture, would divide by zero below.
    if (width <= 0 || height <= 0) return {};
    const float px = (zWindowPixels.x - x) * zPictureWidth / width;
    const float py = (zWindowPixels.y - y) * zPictureHeight / height;
    return {px, zPictureHeight - py};
}

}  // namespace platform
