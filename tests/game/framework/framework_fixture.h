// A whole app root in an empty world, with stand-in screens, popups, alerts and overlays, driven frame by frame.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "game/framework/anim/timeline.h"
#include "game/framework/back_key.h"
#include "game/framework/layers/alerts.h"
#include "game/framework/layers/overlays.h"
#include "game/framework/layers/popups.h"
#include "game/framework/navigation/navigation_manager.h"
#include "game/framework/stages/assets.h"
#include "game/framework/stages/stages.h"
#include "game/framework/state/korvane_controller.h"
#include "game/framework/ui_sounds.h"
#include "game/shell/alerts/standard_alerts.h"
#include "game/shell/startup/startup_modes.h"
#include "game/title/korvane_app_root.h"
#include "platform/core/run_scope.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "support/test_support.h"

namespace Tessarine::test {

// Both exact in binary, so that progress sums carry no rounding: 16 frames to the end of a timeline.
constexpr float SCREEN_TIMELINE = 0.25f;  // seconds, the length of every stand-in screen's timelines
constexpr float FRAME = 1.0f / 64.0f;

// A mode whose state, controller and screen record what happens to them.
struct TestParams final : ModeParams {
    explicit TestParams(eMode zMode, int zTag = 0) : ModeParams(zMode), tag(zTag) {}
    int tag;
};

class TestModeStateAny final : public ModeStateBase {
public:
    explicit TestModeStateAny(ModeParamsPtr zParams) : ModeStateBase(std::move(zParams)) {}
    eMode getMode() const override { return ModeParams()->ModeID(); }
};

class TestModeController final : public ModeController {
public:
    explicit TestModeController(eMode zMode) : m_mode(zMode) {}
    eMode getMode() const override { return m_mode; }
    void OnBack() override { ++backs; }
    int backs = 0;

private:
    eMode m_mode;
};

class TestScreen final : public ModeBase {
public:
    explicit TestScreen(eMode zMode, std::vector<std::string>& zTrace) : m_mode(zMode), m_trace(zTrace) {}
    eMode getMode() const override { return m_mode; }
    void BeforeFirstUpdate() override { m_trace.push_back(ModeName() + ".BeforeFirstUpdate"); }
    void AfterLastUpdate() override { m_trace.push_back(ModeName() + ".AfterLastUpdate"); }
    void UpdateWhenFullyActive(float zRealDT, float zDT) override {
        ++activeUpdates;
        lastScaledDt = zDT;
        if (onActiveUpdate) onActiveUpdate(zRealDT);
    }
    // What the screen that this one stands in for does each fully active frame, within the frame's update.
    std::function<void(float zRealDT)> onActiveUpdate;
    void FinalRender() override { ++finalRenders; }
    bool CanvasOn() const { return RootTransform() && RootTransform()->IsActive(); }
    int activeUpdates = 0;
    int finalRenders = 0;
    float lastScaledDt = -1.0f;

private:
    eMode m_mode;
    std::vector<std::string>& m_trace;
};

class TestPopupState final : public PopupBaseState {
public:
    explicit TestPopupState(const PopupParamsPtr& zParams)
        : PopupBaseState(zParams.get()), m_type(zParams->PopupType) {}
    ePopupTypes getPopupType() const override { return m_type; }

private:
    ePopupTypes m_type;
};

class TestPopup final : public PopupBase {
public:
    explicit TestPopup(ePopupTypes zType) : m_type(zType) {}
    ePopupTypes getPopupType() const override { return m_type; }
    void BeforeFirstFrame(const PopupBaseState&) override { ++firstFrames; }
    void OnShow() override {}
    int firstFrames = 0;

private:
    ePopupTypes m_type;
};

struct TestAlertParams final : AlertParams {
    eAlertType AlertType() const override { return eAlertType::test; }
};
using TestAlertState = AlertState<eAlertType::test, TestAlertParams>;

class TestAlert final : public AlertBase {
public:
    eAlertType getAlertType() const override { return eAlertType::test; }
    void BeforeFirstFrame(const AlertBaseState&) override {}
    void OnShow() override {}
};

class TestOverlayState final : public OverlayStateBase {
public:
    explicit TestOverlayState(eOverlayType zType) : m_type(zType) {}
    eOverlayType getType() const override { return m_type; }

private:
    eOverlayType m_type;
};

class TestOverlay final : public OverlayBase {
public:
    explicit TestOverlay(eOverlayType zType) : m_type(zType) {}
    eOverlayType getType() const override { return m_type; }
    bool IsVisible() override { return visible; }
    void BeforeFirstRefresh() override { ++firstRefreshes; }
    void RefreshView() override { ++refreshes; }
    bool visible = true;
    int firstRefreshes = 0;
    int refreshes = 0;

private:
    eOverlayType m_type;
};

// Records what the navigation asks of the atlas registry.
struct RecordingAtlases final : IAtlasRegistry {
    bool LoadAtlas(eAtlases zAtlas) override {
        loaded.push_back(zAtlas);
        return true;
    }
    bool UnloadAtlas(eAtlases zAtlas) override {
        unloaded.push_back(zAtlas);
        return true;
    }
    AtlasList loaded;
    AtlasList unloaded;
};

struct CountingSounds final : IUiSounds {
    void GoBack() override { ++goBack; }
    void ClosePopup() override { ++closePopup; }
    void AlertMessage() override { ++alertMessage; }
    int goBack = 0;
    int closePopup = 0;
    int alertMessage = 0;
};

class FrameworkTest : public testing::Test {
protected:
    FrameworkTest();
    ~FrameworkTest() override;

    // One frame of the engine loop: fixed steps, update, late update and the GUI pass.
    void Frame(float zSeconds = FRAME);
    void Frames(int zCount, float zSeconds = FRAME) {
        for (int i = 0; i < zCount; ++i) Frame(zSeconds);
    }
    // Runs frames until the navigation is idle, at most zLimit of them.
    void Settle(int zLimit = 200);
    void PressBack() { s_backPressed = true; }

    void Go(eMode zMode, eNavStackAction zAction = eNavStackAction::NONE, int zTag = 0);
    TestScreen& Screen(eMode zMode) { return *m_screens.at(zMode); }
    TestModeController& Controller(eMode zMode) { return *m_controllers.at(zMode); }
    // Puts the test's controller in place of the title's own for that screen.
    void StandIn(eMode zMode) {
        KorvaneModesControllerHolder& modes = KorvaneGameController::GameInstance->GameModes();
        modes.RemoveControllers(zMode);
        m_controllers[zMode] = &modes.CreateController<TestModeController>(zMode);
    }
    const GameStateBase& Game() const { return StateManager::Common(); }
    eMode CurrentMode() const { return Game().Transitions().CurrentModeID(); }
    TestPopup& Popup(ePopupTypes zType);
    TestOverlay& Overlay(eOverlayType zType);

    static inline bool s_backPressed = false;
    std::vector<std::string> trace;
    CountingSounds sounds;
    RecordingAtlases atlases;
    ::test::ErrorLog errors;
    KorvaneGameManagerObject* root = nullptr;

private:
    IAtlasRegistry* m_previousAtlases = nullptr;  // the game's own, given back afterwards
    std::map<eMode, TestScreen*> m_screens;
    std::map<eMode, TestModeController*> m_controllers;
    std::map<ePopupTypes, TestPopup*> m_popups;
    std::map<eOverlayType, TestOverlay*> m_overlays;
};

}  // namespace Tessarine::test
