#include "platform/render/screen.h"

namespace platform {
namespace {

// The size before a device sets one; a 9:16 picture, so that code run without a device still sees a portrait screen.
struct ScreenSize {
    int width = 540;
    int height = 960;
    float dpi = 160.0f;
};

ScreenSize s_screen;

}  // namespace

int Screen::Width() { return s_screen.width; }
int Screen::Height() { return s_screen.height; }
float Screen::Dpi() { return s_screen.dpi; }
void Screen::Set(int zWidth, int zHeight, float zDpi) { s_screen = {zWidth, zHeight, zDpi}; }

}  // namespace platform
