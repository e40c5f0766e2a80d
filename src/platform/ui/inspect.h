// The scripted player's view of the interface: what can be read and what can be tapped, as a player would see it.
#pragma once

#include <string>
#include <vector>

namespace platform::ui {

// Screen pixels with the origin at the top left, y growing downwards.
struct PixelRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    float CenterX() const { return x + width * 0.5f; }
    float CenterY() const { return y + height * 0.5f; }
};

struct VisibleText {
    std::string text;
    std::string node;  // the node's name
    PixelRect rect;    // the laid-out glyphs' box, cut by the masks above it
};

struct TappableControl {
    std::string name;  // the node's name
    PixelRect rect;
};

// In drawing order. Only what a tap at its centre would reach: shown, inside its masks, not behind anything drawn
// later that takes pointers (such as a popup's full-screen dimmer), on a canvas whose groups let pointers in.
struct UiSnapshot {
    std::vector<VisibleText> texts;
    std::vector<TappableControl> controls;
};

UiSnapshot Inspect();

}  // namespace platform::ui
