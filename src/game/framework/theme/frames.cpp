/*
 * Builds the node skeleton that screens are filled into: a root, a canvas below it and a stretched
 * panel. Mode and overlay frames share one builder, which puts a canvas group on the panel and
 * hangs the transition timelines beside it under the canvas. Dialog frames are built on a root the
 * caller already has and get neither group nor timelines.
 */
#include "game/framework/theme/frames.h"

#include "game/framework/anim/timeline.h"
#include "game/framework/theme/theme.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace Tessarine::theme {

namespace {
// A fade of the panel's group, eased, over the whole timeline.
void AddFade(platform::Node& zCanvas, platform::ui::CanvasGroup& zGroup, eAnimationType zType) {
    // Any type other than Default_In is treated as the way out, fading from 1 to 0.
    const bool isIn = zType == eAnimationType::Default_In;
    platform::Node& holder = zCanvas.AddChild(isIn ? "TransitionIn" : "TransitionOut");
    auto& timeline = holder.Add<UIAnimationController>(zType, TRANSITION_SECONDS);
    auto& fade = holder.AddChild("Fade").Add<UIAnimationEventCanvasGroupFade>();
    // The timeline's node is a sibling of the panel, so the fade must be handed the panel's group
    // explicitly.
    fade.m_canvasGroup = zGroup;
    fade.fromAlpha = isIn ? 0.0f : 1.0f;
    fade.toAlpha = isIn ? 1.0f : 0.0f;
    timeline.AddEvent(fade, 0.0f, TRANSITION_SECONDS);
}

Frame Build(platform::Node& zRoot, bool zFadeIn, bool zFadeOut) {
    platform::Node& canvas = zRoot.AddChild("Canvas");
    platform::ui::RectOf(canvas);
    canvas.Add<platform::ui::Canvas>();
    platform::Node& panel = Stretched(canvas, "Panel");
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

// Adds the canvas to zRoot itself, so a second call on the same root would add a second canvas.
Frame DialogFrame(platform::Node& zRoot) {
    platform::Node& canvas = zRoot.AddChild("Canvas");
    platform::ui::RectOf(canvas);
    canvas.Add<platform::ui::Canvas>();
    return {zRoot, canvas, Stretched(canvas, "Panel")};
}

}  // namespace Tessarine::theme
