// The pause button and pause menu of the race screens: opening the menu pauses the engine and the session,
// resuming undoes both, quitting asks first and then ends the race.
#pragma once

#include <vector>

#include "game/framework/layers/overlays.h"
#include "platform/ui/controls.h"

namespace Tessarine {

class PauseOverlayState final : public OverlayState<eOverlayType::Pause> {
public:
    // Reads the race screen that is coming in.
    PauseOverlayState();
    bool InMenu() const { return m_inMenu; }
    bool InOnBoarding() const { return m_inOnboarding; }
    bool InClassic() const { return m_inClassic; }

private:
    friend class PauseOverlayController;
    // The controller's face; the two race flags are fixed when the overlay is enabled.
    struct IWritablePauseOverlayState {
        PauseOverlayState& m_self;
        void InMenu(bool zInMenu) { m_self.m_inMenu = zInMenu; }
    };
    IWritablePauseOverlayState Edit() { return {*this}; }

    bool m_inMenu = false;
    bool m_inOnboarding;
    bool m_inClassic;
};

class PauseOverlayController {
public:
    // Null while the pause overlay is not enabled.
    PauseOverlayState* State() const;
    // Flips the menu and the engine's pause together; returns whether the menu is now open.
    bool TogglePause();
};

struct PauseOverlayTogglePauseEvent;
struct PauseOverlayQuitEvent;

class PauseOverlayEventProcessor final : public EventProcessorNode {
public:
    void HandleEvent(PauseOverlayTogglePauseEvent& zEvent);
    void HandleEvent(PauseOverlayQuitEvent& zEvent);
    static void OnCancelPressed() {}  // the alert closes and the menu stays open
    static void OnQuitPressed();
};

using PauseOverlayEventBase = EventArea<OverlaysEventBase, PauseOverlayEventProcessor>;
struct PauseOverlayTogglePauseEvent final : UserInput<PauseOverlayTogglePauseEvent, PauseOverlayEventBase> {};
struct PauseOverlayQuitEvent final : UserInput<PauseOverlayQuitEvent, PauseOverlayEventBase> {};

class PauseOverlay final : public OverlayBase {
public:
    eOverlayType getType() const override { return eOverlayType::Pause; }
    // Only on a race screen whose session runs and is not waiting for a continue, showing results or over.
    bool IsVisible() override;
    void BeforeFirstRefresh() override { Refresh(true); }
    void RefreshView() override { Refresh(false); }

    platform::Ref<platform::Node> m_pauseButton;
    platform::Ref<platform::Node> m_pauseMenu;
    platform::Ref<platform::Node> m_quitButton;
    platform::Ref<platform::Node> m_resumeButton;  // alone in the middle of the row while quitting is not offered
    std::vector<platform::Ref<platform::Node>> m_normalVisuals;
    std::vector<platform::Ref<platform::Node>> m_classicVisuals;

private:
    void Refresh(bool zForce);
};

// Binds the overlay's buttons once; they only play their cue and raise events.
class PauseOverlayInputs final : public platform::Component {
public:
    void Bind(platform::ui::Button* zPause, platform::ui::Button* zResume, platform::ui::Button* zQuit);
    static void OnPausePressed();
    static void OnResumePressed();
    static void OnQuitPressed();
};

// The pause overlay's controller, as the overlays controller hands it out.
PauseOverlayController& PauseController();

}  // namespace Tessarine
