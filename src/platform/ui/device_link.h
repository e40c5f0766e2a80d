// Joins the interface kit to the device: its input each frame, its glyph textures, and its canvases drawn on screen.
#pragma once

namespace platform::ui {

// After each Device::Open (more calls do no harm): takes the screen's size and density, uploads glyphs through the
// renderer, and runs the event system on each frame's input (before the scene's steps) and asks for the text keyboard
// while a field has focus.
void ConnectToDevice();

// In each run, since the renderer's passes last a run (more calls in a run do no harm): draws every canvas, in sort
// order, after the cameras.
void AddCanvasPass(int zOrder = 0);

}  // namespace platform::ui
