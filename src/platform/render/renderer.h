// Draws a frame: every camera in depth order, then the screen-space passes such as the interface kit's canvases.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/maths.h"

namespace platform {

class Camera;

// What the last drawn frame cost; the benchmark prints it.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
};

// Linear fog grows from start to end; exponential fog is 1 - e^(-density x distance). Distances in metres.
enum class eFog { none, linear, exponential };

struct FogSettings {
    eFog mode = eFog::none;
    Color color = WHITE;
    float start = 50.0f;
    float end = 300.0f;
    float density = 0.01f;
};

class Renderer {
public:
    // For the device: the picture's framebuffer, which cameras without a target draw into.
    static void SetScreenTarget(uint32_t zFramebuffer, int zWidth, int zHeight);
    static void DrawFrame();
    // For tests and tools that draw outside the loop: clears the screen target.
    static void ClearScreen(Color zColor);

    static const RenderStats& Stats();
    // For the drawing code: counts one draw of zTriangles.
    static void CountDraw(int zTriangles);

    static FogSettings& Fog();
    static Color& AmbientLight();

    // A pass drawn over the screen after all cameras, in ascending order; returns an id for RemoveScreenPass.
    static int AddScreenPass(int zOrder, std::function<void()> zDraw);
    static void RemoveScreenPass(int zId);

    // Frees every cached device object; before the context goes.
    static void Shutdown();
};

}  // namespace platform
