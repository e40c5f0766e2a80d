// Mode screens and the manager that owns them, drives their transitions and runs the current one each frame.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/framework/app/manual_behaviour.h"
#include "game/framework/navigation/navigation.h"
#include "platform/scene/node.h"
#include "platform/ui/canvas.h"

namespace Tessarine {

class UIAnimationController;

// A full-screen screen. It sits on an object under the screen's root, whose child "Canvas" holds a "Panel".
class ModeBase : public ManualBehaviour {
public:
    using eMode = Tessarine::eMode;

    eMode ModeID() const { return getMode(); }
    int ModeIndex() const { return static_cast<int>(getMode()); }
    std::string ModeName() const { return platform::EnumName(getMode()); }
    platform::Node* Root() const { return GetNode().Parent(); }
    platform::Node* RootTransform() const { return m_rootCanvas.Get(); }
    platform::Node* RootPanel() const { return m_rootPanel.Get(); }
    int SortOrder() const;
    // The screen's master alpha: the canvas group of its panel.
    float FaderAlpha() const;

    void CreateManual() override;
    void UpdateManual(float zRealDT, float zDT) override;

    virtual eMode getMode() const = 0;
    virtual void PostCreate();
    virtual void Reset() {}
    virtual void BeforeFirstUpdate() {}
    virtual void UpdateWhenFullyActive(float /*zRealDT*/, float /*zDT*/) {}
    virtual void AfterLastUpdate() {}
    virtual void Transition(const ModeStateBase& zModeState);

    // The adjusted length of the screen's timeline of that type; 0 (logged) when it has none.
    float GetAnimationDuration(eAnimationType zType) const;

protected:
    void SetFaderAlpha(float zAlpha);
    void SetCanvasActive(bool zActive);

private:
    void TimelineStep(const ModeStateBase& zModeState, eAnimationType zType);
    UIAnimationController* FindTimeline(eAnimationType zType) const;

    platform::Ref<platform::Node> m_rootCanvas;
    platform::Ref<platform::Node> m_rootPanel;
    platform::Ref<platform::ui::CanvasGroup> m_rootPanelFader;
    std::vector<platform::Ref<UIAnimationController>> m_transitions;
    platform::Ref<UIAnimationController> m_currentTransition;
};

class NavigationManager final : public IManualBehaviour {
public:
    // The most a transition advances in one frame: one frame at the target rate, so no animation is skipped.
    static constexpr float TARGET_FRAME_RATE = 60.0f;

    explicit NavigationManager(platform::Node* zScreensContainer) : m_screensContainer(zScreensContainer) {}

    void CreateManual() override;
    void StartManual() override;
    void FixedStepManual() override;
    void UpdateManual(float zRealDt, float zDt) override;
    void PostUpdateManual() override;
    void FinalRender() override;
    void OnGameRestart() {}

    ModeBase* CurrentMode();
    // Null, and logged, for NONE.
    ModeBase* GetMode(eMode zModeID) const;

private:
    void BeginModeTransition();
    void OnTransitionUpdate(float zRealDt, float zDt);

    std::array<platform::Ref<ModeBase>, MODE_COUNT> m_modes;
    eMode m_currentModeID = eMode::NONE;
    platform::Ref<ModeBase> m_currentMode;
    platform::Ref<platform::Node> m_screensContainer;
};

}  // namespace Tessarine
