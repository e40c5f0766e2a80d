/*
 * Drives the tutorial screen from the session state, which the panels read but do not write.
 * OnBoardingPlayMode::Refresh fetches the session and the screen state once per update and hands
 * them to the panels, which switch nodes on or off and start animation states. Changes go back as
 * events: a touch on a card raises the dismiss event, and a message that has been played raises
 * one to clear it. Bonus scores age on a separate path, from OnBoardingPlayUpdateEvent through the
 * processor and the controller to the screen state. The functions at the end hook all this into
 * the title and the login.
 */
#include "game/race/tutorial/tutorial_play_mode.h"

#include <cmath>

#include <fmt/format.h>

#include "game/framework/state/korvane_controller.h"
#include "game/services/localization.h"
#include "game/shell/login/login_mode.h"
#include "game/shell/onboarding/onboarding.h"
#include "platform/input/input.h"
#include "platform/scene/time.h"

namespace Tessarine::Game {

using ePhase = OnBoardingSessionState::ePhase;
using eGamePhase = GameSessionStateBase::eGamePhase;
using eMessageType = GameMessageTypes::eMessageType;

namespace {

// Both times are compared with GameOverTimer(): the strip stays up to and including its time,
// while the banner needs the timer to be past its own.
constexpr float STRIP_GAMEOVER_TIME = GameSessionStateBase::GAMEOVER_END_DELAY;        // seconds
constexpr float BANNER_GAMEOVER_TIME = GameSessionStateBase::GAMEOVER_ONSCREEN_DELAY;  // seconds

// Gives null while there is no game instance, so callers test the result before using it.
OnBoardingPlayModeController* FindController() {
    KorvaneGameController* game = KorvaneGameController::GameInstance;
    return game ? game->GameModes().GetController<OnBoardingPlayModeController>(eMode::OnBoardingPlay) : nullptr;
}

// The cast gives null when the current mode is a different one, and Refresh then leaves the panels
// alone.
const OnBoardingPlayModeState* ScreenState() {
    return dynamic_cast<const OnBoardingPlayModeState*>(StateManager::Common().Modes().CurrentState());
}

// Calls SetActive just on a change, so the panels can call this on each refresh. An unset node is
// skipped.
void ShowNode(const platform::Ref<platform::Node>& zNode, bool zShow) {
    if (platform::Node* node = zNode.Get(); node && node->IsActive() != zShow) node->SetActive(zShow);
}

// Length in seconds of the state the animator is in now, or 0 when there is no controller, state
// or clip.
float ClipLength(const platform::anim::Animator& zAnimator) {
    const platform::anim::AnimatorController* controller = zAnimator.Controller();
    const platform::anim::AnimatorState* state = controller ? controller->Find(zAnimator.CurrentState()) : nullptr;
    return state && state->clip ? state->clip->length : 0.0f;
}

}  // namespace

void OnBoardingPlayModeState::UpdateScore() {
    const float dt = platform::Time::Delta();
    for (ScoreBonusState& bonus : m_bonusStates) {
        if (bonus.IsExpired()) {
            m_bonusScore += bonus.GetScore();
        } else {
            bonus.Edit().Update(dt);
        }
    }
    std::erase_if(m_bonusStates, [](const ScoreBonusState& zBonus) { return zBonus.IsExpired(); });
}

// The state's writing methods are private, so the update has to go through Edit().
void OnBoardingPlayModeController::UpdateDisplayScore() {
    if (OnBoardingPlayModeState* state = State()) state->Edit().UpdateScore();
}

OnBoardingPlayModeController* OnBoardingPlayModeEventProcessor::Controller() const { return FindController(); }

void OnBoardingPlayModeEventProcessor::HandleEvent(OnBoardingPlayUpdateEvent&) {
    if (OnBoardingPlayModeController* controller = Controller()) controller->UpdateDisplayScore();
}

void OnBoardingDismissView::OnUpdate() {
    const auto& touches = platform::Input::Touches();
    if (touches.empty() || touches.front().phase != platform::eTouchPhase::began) return;
    // The callback runs from a copy, so a listener that calls SetListener on this view does not
    // destroy the function being executed.
    const auto callback = m_callback;
    if (callback) callback();
    // UpdateView sets this node again from ShowOnBoarding(), so the area returns if the session
    // still wants the card up.
    SetActive(false);
}

void OnBoardingPlayModeInputs::Bind(OnBoardingDismissView* zAcceleration, OnBoardingDismissView* zObstacle,
                                    OnBoardingDismissView* zDrift, OnBoardingDismissView* zDeceleration) {
    m_dismissAccelerationButton = zAcceleration;
    m_dismissObstacleButton = zObstacle;
    m_dismissDriftButton = zDrift;
    m_dismissDecelerationButton = zDeceleration;
    for (OnBoardingDismissView* view : {zAcceleration, zObstacle, zDrift, zDeceleration}) {
        // The four areas share one static listener. It keeps no pointer to this component, and the
        // event it raises does not say which card was touched.
        if (view) view->SetListener(&OnDismissOnBoarding);
    }
}

void OnBoardingPlayModeInputs::OnDismissOnBoarding() {
    EventProcessor::TriggerUserInputEvent(OnBoardingSessionDismissPhaseEvent());
}

// Called for the current phase's card alone, after the card has been made active.
void OnBoardingView::UpdateView(const OnBoardingSessionState& zSession) {
    const bool shown = zSession.ShowOnBoarding();
    if (platform::anim::Animator* card = m_animator.Get()) {
        if (shown) {
            // The simulation holds still while the card is up, so the gesture is stepped here, frame by frame.
            card->speed = 0.0f;
            if (!m_animPlaying) {
                card->Play("Instruction", 0.0f);
                m_animPlaying = true;
                m_animTimer = 0.0f;
            } else {
                // The step is fixed at 1/60 s per refresh, so a one-second gesture takes 60
                // refreshes to play through.
                m_animTimer += INSTRUCTION_STEP;
                const float length = ClipLength(*card);
                // A length of 0 would end up as a divisor below, so the previous duration is kept;
                // it starts at 1.
                if (length > 0.0f) m_animDuration = length;
                card->Play("Instruction", std::fmod(m_animTimer / m_animDuration, m_animDuration));
            }
        } else if (m_animPlaying) {
            // Idle holds the prompt's alpha at 1, and clearing the flag makes the next showing
            // start the gesture from its beginning.
            card->Play("Idle", 0.0f);
            m_animPlaying = false;
        }
    }
    platform::anim::Animator* badge = m_onBoardingGoal.Get();
    // Cards are still updated when the panel's container is hidden outside the game phases, so the
    // badge checks the whole hierarchy.
    if (badge && badge->GetNode().IsActiveInHierarchy()) {
        const int progress = zSession.OnBoardingProgress();
        // Progress must be 0 here because Complete also ends in Hide. With a goal of 3, the badge
        // shows at 0, completes at 3 and falls back to Hide, where a progress of 3 keeps it from
        // popping in again. If the goal is reached while Show is still playing, Complete waits for
        // Idle.
        if (badge->IsInState("Hide") && zSession.PerformOnBoarding() && progress == 0) {
            badge->Play("Show");
        } else if (badge->IsInState("Idle") && progress >= zSession.OnBoardingGoal()) {
            badge->Play("Complete");
        }
    }
    ShowNode(m_dismissButton, shown);
    ShowNode(m_onBoardingPrompt, shown);
    if (platform::ui::Text* label = m_goalLabel.Get()) {
        label->SetText(Localization::Format(LocString{zSession.OnBoardingStringFormat()}, zSession.OnBoardingProgress(),
                                            zSession.OnBoardingGoal()));
    }
}

void OnBoardingPlayGamePanelView::Refresh(const OnBoardingSessionState& zSession) {
    const eGamePhase phase = zSession.GamePhase();
    // The pause card is see-through: the lesson waits out of sight until the drive goes on.
    const bool paused = zSession.Paused();
    ShowNode(m_container, !paused && (phase == eGamePhase::game || phase == eGamePhase::continue_game));
    // Leaves the cards as they are, so a gesture resumes from the same point after the pause.
    if (paused) return;
    const std::pair<OnBoardingView*, ePhase> cards[] = {
        {m_accelerationOnBoardingContainer.Get(), ePhase::acceleration},
        {m_obstaclesOnBoardingContainer.Get(), ePhase::dodge},
        {m_driftOnBoardingContainer.Get(), ePhase::drift},
        {m_deccelerationOnBoardingContainer.Get(), ePhase::decceleration},
    };
    for (const auto& [card, cardPhase] : cards) {
        if (!card) continue;
        const bool current = zSession.CurrentOnBoardingPhase() == cardPhase;
        // Activation comes before UpdateView, whose badge check would otherwise fail on a card
        // that has just been switched on.
        if (card->IsActive() != current) card->SetActive(current);
        if (current) card->UpdateView(zSession);
    }
}

void OnBoardingPlayGameInfoView::BeforeFirstRefresh(const OnBoardingSessionState& zSession,
                                                    const OnBoardingPlayModeState&) {
    if (ScoreBonusPanel* panel = m_scorePanel.Get()) panel->BeforeFirstRefresh(zSession);
}

void OnBoardingPlayGameInfoView::RefreshView(const OnBoardingSessionState& zSession,
                                             const OnBoardingPlayModeState& zScreen) {
    if (ScoreBonusPanel* panel = m_scorePanel.Get()) {
        panel->RefreshView(zSession, zScreen.BaseScore(), zScreen.BonusScore(), zScreen.BonusStates(),
                           platform::Time::Delta());
    }
    const eGamePhase phase = zSession.GamePhase();
    const bool ending = phase == eGamePhase::gameover || phase == eGamePhase::continue_game;
    // During play the timer is ignored; in the two ending phases it decides, and in other phases
    // the strip is hidden.
    ShowNode(m_container, phase == eGamePhase::game || (ending && zSession.GameOverTimer() <= STRIP_GAMEOVER_TIME));
}

void OnBoardingPlayGameMessagePanelView::UpdateMessage(const OnBoardingSessionState& zSession) {
    if (!zSession.HasGameMessage()) return;
    // The last phase swaps the label for the goal message, which has its own fixed text, and uses
    // Simple whatever the message type.
    const bool last = zSession.CurrentOnBoardingPhase() == ePhase::decceleration;
    if (platform::ui::Text* label = m_messageLabel.Get()) {
        label->SetText(zSession.GameMessage());
        if (label->GetNode().IsActive() == last) label->GetNode().SetActive(!last);
    }
    ShowNode(m_goalMessage, last);
    if (platform::anim::Animator* animator = m_animator.Get()) {
        const char* state = "Simple";
        if (!last && zSession.GameMessageType() == eMessageType::delayPulse) state = "DelayPulse";
        if (!last && zSession.GameMessageType() == eMessageType::pulse) state = "Pulse";
        animator->Play(state, 0.0f);
    }
    // Clears the message just played. If it stayed set, each refresh would restart the clip from 0
    // and the praise would never play out.
    EventProcessor::TriggerEvent(GameMessageEvent(false, eMessageType::none, std::string()));
}

// Unlike the score strip, the banner does not appear in continue_game.
void OnBoardingPlayGameOverPanelView::Refresh(const OnBoardingSessionState& zSession) {
    ShowNode(m_container,
             zSession.GamePhase() == eGamePhase::gameover && zSession.GameOverTimer() > BANNER_GAMEOVER_TIME);
}

void OnBoardingPlayMode::BeforeFirstUpdate() {
    ModeBase::BeforeFirstUpdate();
    Refresh(true);
}

void OnBoardingPlayMode::UpdateWhenFullyActive(float zRealDT, float zDT) {
    ModeBase::UpdateWhenFullyActive(zRealDT, zDT);
    Refresh(false);
}

// The first pass prepares the score panel instead of refreshing it; the other panels are treated
// alike in both. The message panel goes last, so the others have read the session before its
// clearing event is raised.
void OnBoardingPlayMode::Refresh(bool zFirst) {
    const OnBoardingSessionState* session = OnBoardingSessionHelper::ObtainSessionState();
    const OnBoardingPlayModeState* screen = ScreenState();
    if (!session || !screen) return;
    if (OnBoardingPlayGameInfoView* info = m_infoPanel.Get()) {
        if (zFirst) {
            info->BeforeFirstRefresh(*session, *screen);
        } else {
            info->RefreshView(*session, *screen);
        }
    }
    if (OnBoardingPlayGamePanelView* game = m_gamePanel.Get()) game->Refresh(*session);
    if (OnBoardingPlayGameOverPanelView* over = m_gameOverPanel.Get()) over->Refresh(*session);
    // Clearing the message may end nothing, but the session is looked up again all the same.
    if (OnBoardingPlayGameMessagePanelView* message = m_messagePanel.Get()) message->UpdateMessage(*session);
}

void InstallTutorial() {
    InstallOnBoarding();
    InstallTutorialSession();
}

void RegisterOnBoardingPlayState() {
    ModeStateFactory::Register(eMode::OnBoardingPlay, &ModeStateFactory::Create<OnBoardingPlayModeState>);
    LoginLinks::Instance().tutorialParams = [] { return std::make_shared<OnBoardingPlayModeParams>(); };
    // Connects the drive's feed to the score: each call raises the event that leads to
    // UpdateScore.
    OnBoardingPlayDebugView::s_refreshScore = [] { EventProcessor::TriggerEvent(OnBoardingPlayUpdateEvent()); };
}

void AddOnBoardingPlayController(KorvaneModesControllerHolder& zHolder) {
    zHolder.CreateController<OnBoardingPlayModeController>();
}

// The processor looks the controller up by mode for each event and stores no pointer to it.
void AddOnBoardingPlayProcessor(EventProcessorNode& zModes) { zModes.AddChild<OnBoardingPlayModeEventProcessor>(); }

}  // namespace Tessarine::Game
