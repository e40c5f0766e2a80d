// What the scripted player can see on the screen: visible texts and tappable controls, from the interface kit.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/maths.h"

namespace drive {

// Pixels from the top left of the picture: x, y, width, height.
struct ScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    platform::Vec2 Centre() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

struct SeenItem {
    std::string name;  // the node's name
    std::string text;  // empty for a control
    ScreenRect rect;
};

struct Inspection {
    std::vector<SeenItem> texts;     // visible texts, in drawing order
    std::vector<SeenItem> controls;  // tappable controls, in drawing order
};

// The interface kit's view of the screen, unless another is set (tests set their own; null goes back to the kit's).
void SetInspector(std::function<Inspection()> zInspector);
Inspection Inspect();

}  // namespace drive
