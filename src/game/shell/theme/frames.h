// The objects every screen and overlay stands on: a canvas, a panel that fades, and the short timelines in and out.
#pragma once

#include <string>

#include "platform/scene/node.h"

namespace Tessarine::theme {

inline constexpr float TRANSITION_SECONDS = 0.2f;

struct Frame {
    platform::Node& root;
    platform::Node& canvas;
    platform::Node& panel;
};

// A mode screen's objects; the screen's own component goes on a child of the root.
Frame ModeFrame(std::string zName);
// An overlay's objects; its component goes on the root, which the overlay layer shows and hides. Without the fade
// in, the overlay is whole from the first frame: its timeline runs on scaled time, which stands still while paused.
Frame OverlayFrame(std::string zName, bool zFadeIn = true);
// A popup's or an alert's objects, for a template: no timelines, the layers show them at once.
Frame DialogFrame(platform::Node& zRoot);

}  // namespace Tessarine::theme
