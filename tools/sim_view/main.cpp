// Drives the simulation with the autopilot and saves what its drawing shows: korvane-sim-view STAGE SECONDS FILE.png
// (STAGE is an eStage number; the picture is 540 x 960 from the chase camera). It needs no display.
#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "drive/autopilot.h"
#include "sim/draw_mesh.h"
#include "sim/entry_points.h"
#include "sim/library.h"

namespace {

constexpr int WIDTH = 540, HEIGHT = 960;

// Reinterprets the literal's pointer without copying, so it relies on char16_t and KvChar16 having
// the same size and layout.
const KvChar16* U(const char16_t* zText) { return reinterpret_cast<const KvChar16*>(zText); }

// The entry point list is expanded with a macro that stores the address of each global function in
// the member of the same name. An entry point added to that list is therefore bound here without
// another edit.
autopilot::SimApi DirectApi() {
    autopilot::SimApi api;
#define KV_DIRECT(name) api.name = &::name;
    KV_AUTOPILOT_ENTRY_POINTS(KV_DIRECT)
#undef KV_DIRECT
    return api;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: korvane-sim-view STAGE SECONDS FILE.png [frontend]\n");
        return 2;
    }
    int stage = std::atoi(argv[1]);
    float seconds = static_cast<float>(std::atof(argv[2]));
    // The presence of a fourth argument is what counts; its text is not looked at.
    bool frontend = argc > 4;
    // This has to come before SDL_Init, which picks the video driver. A driver already named in
    // the environment is kept.
    if (!std::getenv("SDL_VIDEODRIVER")) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "no video: %s\n", SDL_GetError());
        return 1;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("sim", 0, 0, WIDTH, HEIGHT, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "no GL ES 3 context: %s\n", SDL_GetError());
        return 1;
    }

    INTERNAL_Game_First();
    INTERNAL_Game_CreateRoot(U(u"KVGame"));
    KvObj root = INTERNAL_Core_ObjList_Get(INTERNAL_Engine_SceneObject_GetGlobalRootLst(), 0);
    INTERNAL_Game_CreateScene(root);
    INTERNAL_STATIC_Host_RenderSceneObject_SetPixelWidthAndHeight(WIDTH, HEIGHT);
    if (stage == eStage_Split) {
        // A short City stage into a fork between Casino and Marina.
        INTERNAL_Game_ClearStages(eStage_City);
        // Both branches get the same shape: 700 m of City as entry 1, the split, then an endless
        // stage as entry 2, Casino on the left and Marina on the right.
        for (bool left : {true, false}) {
            INTERNAL_Game_AddStage(left, 1, eStage_City, true, 700.0f, false);
            INTERNAL_Game_AddStage2(left, eSegmentType_Split);
            INTERNAL_Game_AddStage(left, 2, left ? eStage_Casino : eStage_Marina, true, INFINITY, true);
        }
    } else {
        INTERNAL_Game_ClearStages(stage);
        INTERNAL_Game_AddStage(true, 1, stage, true, INFINITY, true);
    }
    INTERNAL_Game_StartAutoTrans(frontend ? eDriveMode_Frontend : eDriveMode_Play);
    INTERNAL_Game_SetAllowDamage(false);
    autopilot::Autopilot pilot(DirectApi());
    pilot.SetMode(autopilot::Mode::Drive);
    bool held = false;
    // Simulated time advances in steps of 1/60 s whatever the real time taken: 2.5 seconds gives
    // 150 steps, and zero or less gives none.
    for (int step = 0; step < static_cast<int>(seconds * 60.0f); ++step) {
        autopilot::Finger finger = pilot.Step(WIDTH, HEIGHT);
        INTERNAL_Core_Input_RawTouchInput_Begin();
        // A touch is sent while the finger is down and for one step after it lifts, so that the
        // release is reported too. Held values of no, yes, yes, no send nothing, Down, Cont, Up.
        if (finger.held || held) {
            sRawTouchInput touch{};
            touch.state = finger.held ? (held ? eTouchState_Cont : eTouchState_Down) : eTouchState_Up;
            touch.pixelPos = touch.pointPos = sVector2{finger.x, finger.y};
            touch.downID = -1;
            INTERNAL_Core_Input_RawTouchInput_Add(touch);
        }
        INTERNAL_Core_Input_RawTouchInput_End();
        held = finger.held;
        INTERNAL_Engine_SceneObject_FixedStep(root, 1.0f / 60.0f);
    }

    glViewport(0, 0, WIDTH, HEIGHT);
    glClearColor(1.0f, 0.0f, 1.0f, 1.0f);  // magenta shows anything left undrawn
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    INTERNAL_Engine_Components_Camera_TmpSetDefaultProj(INTERNAL_Engine_Components_Camera_GetMain());
    // The engine's state around the hook must come back as it was.
    glEnable(GL_BLEND);
    // These values are set just before the hook so that the comparison after it has a known state
    // to check against.
    glBlendFunc(GL_ONE, GL_ONE);
    glEnable(GL_CULL_FACE);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glUseProgram(0);
    Uint64 start = SDL_GetPerformanceCounter();
    INTERNAL_GetRenderEventFunc()(1);
    // GL may queue its commands, so the clock is read after waiting for them to finish; otherwise
    // the time would leave out drawing still under way.
    glFinish();
    GLint program = -1, depthFunc = 0, blendSrc = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    glGetIntegerv(GL_DEPTH_FUNC, &depthFunc);
    glGetIntegerv(GL_BLEND_SRC_RGB, &blendSrc);
    bool restored = program == 0 && depthFunc == GL_LESS && blendSrc == GL_ONE && glIsEnabled(GL_BLEND) &&
                    glIsEnabled(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    double ms = 1000.0 * (SDL_GetPerformanceCounter() - start) / SDL_GetPerformanceFrequency();
    GLenum error = glGetError();

    std::vector<unsigned char> pixels(WIDTH * HEIGHT * 4);
    glReadPixels(0, 0, WIDTH, HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // On a little-endian machine this format lies in memory as R, G, B, A bytes, the order that
    // glReadPixels delivers.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_ABGR8888);
    // GL returns the bottom row first while the surface starts at the top, so row 0 is copied from
    // row 959. The pitch steps between surface rows because a row may be padded.
    for (int y = 0; y < HEIGHT; ++y)
        std::copy_n(&pixels[(HEIGHT - 1 - y) * WIDTH * 4], WIDTH * 4,
                    static_cast<unsigned char*>(surface->pixels) + y * surface->pitch);
    IMG_SavePNG(surface, argv[3]);
    SDL_FreeSurface(surface);
    // This mesh is built for the triangle count in the report; the picture has already been saved.
    sim::SceneMesh mesh;
    sim::BuildSceneMesh(sim::Lib().m_drive.m_road, INTERNAL_Game_GetTotalDistMeters(), mesh);
    std::printf("drew %zu triangles in %.2f ms, GL error 0x%x, GL state %s, at %.0f m\n", mesh.Triangles(), ms, error,
                restored ? "restored" : "NOT RESTORED", INTERNAL_Game_GetTotalDistMeters());
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    // The picture and the report are written even when the check fails, so a caller learns of a GL
    // error or a changed state from exit code 1.
    return error == GL_NO_ERROR && restored ? 0 : 1;
}
