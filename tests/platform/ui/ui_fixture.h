// A scene with a portrait screen and one canvas, and frames driven by hand with pointer input in pixels.
#pragma once

#include <gtest/gtest.h>

#include "platform/core/run_scope.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/events.h"
#include "platform/ui/graphic.h"

namespace platform::ui::test {

struct UiFixture : testing::Test {
    static constexpr int WIDTH = 540;
    static constexpr int HEIGHT = 960;

    UiFixture() {
        UiScreen::Set(WIDTH, HEIGHT, 160.0f);
        canvasNode.Add<RectTransform>();
        canvas = &canvasNode.Add<Canvas>();
    }
    ~UiFixture() override {
        Scene::Instance().Clear();
        EndRun();
    }

    // One frame: input, update, late update, then the layout that drawing does.
    void Frame(UiInput zInput = {}) {
        Time::BeginFrame(1.0f / 60.0f);
        scene.BeginFrame();
        EventSystem::Instance().Process(zInput);
        scene.Run(ePhase::update);
        scene.Run(ePhase::lateUpdate);
        Canvas::UpdateAllLayouts();
        scene.EndFrame();
    }

    void Pointer(Vec2 zPixels, eTouchPhase zPhase) {
        UiInput input;
        input.touches.push_back({0, zPixels, zPixels - m_last, zPhase});
        m_last = zPixels;
        Frame(input);
    }
    void Press(Vec2 zPixels) {
        m_last = zPixels;
        Pointer(zPixels, eTouchPhase::began);
    }
    void MoveTo(Vec2 zPixels) { Pointer(zPixels, eTouchPhase::moved); }
    void Release() { Pointer(m_last, eTouchPhase::ended); }
    void Tap(Vec2 zPixels) {
        Press(zPixels);
        Release();
    }

    // An image element under zParent, sized in canvas units and placed by its centre from the parent's centre.
    Node& Box(Node& zParent, std::string zName, Vec2 zCenter, Vec2 zSize) {
        Node& node = AddElement(zParent, std::move(zName));
        RectOf(node).SetSizeDelta(zSize).SetAnchoredPosition(zCenter);
        node.Add<Image>();
        return node;
    }

    // The pixel position of a canvas point given from the canvas's centre.
    static Vec2 PixelsAt(Vec2 zFromCenter) {
        return (Vec2(UiScreen::CanvasWidth(), UiScreen::CANVAS_HEIGHT) * 0.5f + zFromCenter) *
               UiScreen::PixelsPerUnit();
    }

    Scene& scene = Scene::Instance();
    Node& canvasNode = Node::Create("Canvas");
    Canvas* canvas = nullptr;

private:
    Vec2 m_last{0.0f};
};

}  // namespace platform::ui::test
