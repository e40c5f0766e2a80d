#include "game/shell/theme/frames.h"

#include "game/framework/anim/timeline.h"
#include "game/shell/theme/theme.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace Tessarine::theme {

namespace {
constexpr float DESIGN_WIDTH = 1152.0f;  // the canvas's width at 9:16, which every layout is drawn for

// On a screen narrower than 9:16 the panel keeps the width the layouts are drawn for and is shrunk to fit, so that
// nothing laid out from the sides runs into its neighbour or off the screen; taller it gets more height instead.
class NarrowScreenFit final : public platform::Component {
public:
    void OnEnable() override { Fit(); }
    void OnUpdate() override { Fit(); }

private:
    void Fit() {
        const float width = platform::ui::UiScreen::CanvasWidth();
        if (width == m_fittedWidth) return;
        m_fittedWidth = width;
        auto& rect = platform::ui::RectOf(GetNode());
        if (width >= DESIGN_WIDTH) {
            rect.Stretch();
            GetNode().SetLocalScale({1.0f, 1.0f, 1.0f});
            return;
        }
        const float scale = width / DESIGN_WIDTH;
        rect.SetAnchor({0.5f, 0.5f}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({0.0f, 0.0f});
        rect.SetSizeDelta({DESIGN_WIDTH, platform::ui::UiScreen::CANVAS_HEIGHT / scale});
        GetNode().SetLocalScale({scale, scale, 1.0f});
    }

    float m_fittedWidth = -1.0f;
};

platform::Node& FittedPanel(platform::Node& zCanvas) {
    platform::Node& panel = Stretched(zCanvas, "Panel");
    panel.Add<NarrowScreenFit>();
    return panel;
}

// A fade of the panel's group, eased, over the whole timeline.
void AddFade(platform::Node& zCanvas, platform::ui::CanvasGroup& zGroup, eAnimationType zType) {
    const bool isIn = zType == eAnimationType::Default_In;
    platform::Node& holder = zCanvas.AddChild(isIn ? "TransitionIn" : "TransitionOut");
    auto& timeline = holder.Add<UIAnimationController>(zType, TRANSITION_SECONDS);
    auto& fade = holder.AddChild("Fade").Add<UIAnimationEventCanvasGroupFade>();
    fade.m_canvasGroup = zGroup;
    fade.fromAlpha = isIn ? 0.0f : 1.0f;
    fade.toAlpha = isIn ? 1.0f : 0.0f;
    timeline.AddEvent(fade, 0.0f, TRANSITION_SECONDS);
}

Frame Build(platform::Node& zRoot, bool zFadeIn, bool zFadeOut) {
    platform::Node& canvas = zRoot.AddChild("Canvas");
    platform::ui::RectOf(canvas);
    canvas.Add<platform::ui::Canvas>();
    platform::Node& panel = FittedPanel(canvas);
    auto& group = panel.Add<platform::ui::CanvasGroup>();
    if (zFadeIn) {
        AddFade(canvas, group, eAnimationType::Default_In);
    } else {
        // The way in takes its usual time but changes nothing on screen.
        canvas.AddChild("TransitionIn").Add<UIAnimationController>(eAnimationType::Default_In, TRANSITION_SECONDS);
    }
    if (zFadeOut) AddFade(canvas, group, eAnimationType::Default_Out);
    return {zRoot, canvas, panel};
}
}  // namespace

Frame ModeFrame(std::string zName) { return Build(platform::Node::Create(std::move(zName)), true, true); }

Frame OverlayFrame(std::string zName, bool zFadeIn) {
    // Overlays are dropped at once, so they have no way out.
    return Build(platform::Node::Create(std::move(zName)), zFadeIn, false);
}

Frame DialogFrame(platform::Node& zRoot) {
    platform::Node& canvas = zRoot.AddChild("Canvas");
    platform::ui::RectOf(canvas);
    canvas.Add<platform::ui::Canvas>();
    return {zRoot, canvas, FittedPanel(canvas)};
}

}  // namespace Tessarine::theme
