/*
 * Drives the challenge race's screen from the shared session. A score event goes through the
 * controller to the mode state, which adds what was gained since its last reading and notes
 * whether the medal in reach has changed. Separately, each active frame reads the session again
 * and refreshes the panels, the game-over card and any waiting message. The two meet in the mode
 * state, from which the panels read the base score and the medal change. Where no session exists,
 * the updates are skipped.
 */
#include "game/race/challenge_play/challenge_play_mode.h"

#include "game/framework/anim/timeline.h"
#include "game/framework/core/utils.h"
#include "game/framework/state/controllers.h"
#include "game/framework/ui_kit/formats.h"
#include "game/race/endless_play/endless_play_mode.h"
#include "game/race/race_screen_kit.h"
#include "game/services/audio.h"

namespace Tessarine::Game {

using eGamePhase = GameSessionStateBase::eGamePhase;
using eChallengeType = ChallengeGameData::eChallengeType;
using eChallengeMedals = ChallengeGameData::eChallengeMedals;
using T = ScoreHelper::eScoreType;
using eHowEnded = GameSessionStateBase::eHowEnded;

void ChallengePlayModeState::UpdateScore() {
    const ChallengeSessionState* session = ChallengeSessionHelper::ObtainSessionState();
    // Leaves the score and the medal flag exactly as the last call set them.
    if (!session || !session->ChallengeData()) return;
    switch (session->ChallengeType()) {
        case eChallengeType::Collection:
            // Scores just the items picked up since the last call. Going from 4 to 6 scores 2
            // items and remembers 6; an unchanged count adds nothing.
            if (LastPickups < session->CollectedItems()) {
                m_baseScore += ScoreHelper::GetScore(T::Pickups, session->CollectedItems() - LastPickups);
                LastPickups = session->CollectedItems();
            }
            break;
        case eChallengeType::Survival:
            // LastBaseScore keeps the last raw reading, here in feet, and not a score. Going from
            // 100 to 130 feet scores the 30 new ones; without the next line the same distance
            // would be scored again.
            m_baseScore += ScoreHelper::GetScore(T::TravelDistance, session->TravelDistanceFeet() - LastBaseScore);
            LastBaseScore = session->TravelDistanceFeet();
            break;
        case eChallengeType::BeatTheClock:
            // The same stepwise count, with the raw reading in milliseconds.
            m_baseScore += ScoreHelper::GetScore(T::TimeTaken, session->GameTimeMilliseconds() - LastBaseScore);
            LastBaseScore = session->GameTimeMilliseconds();
            break;
        default: break;
    }
    // The bonus counts towards the medal but is not folded into the base score, which would
    // otherwise take it in again on each call.
    const eChallengeMedals target = session->ChallengeData()->GetTargetMedalForScore(m_baseScore + m_bonusScore);
    // Compared before the old medal is overwritten. The flag then holds until the next call, so
    // the panels can see it in between.
    m_targetMedalChanged = target != LastTargetMedal;
    LastTargetMedal = target;
}

void ChallengePlayModeController::UpdateDisplayScore() {
    if (ChallengePlayModeState* state = PlayState()) state->UpdateScore();
}

void ChallengePlayModeEventProcessor::HandleEvent(ChallengePlayUpdateScoreEvent&) {
    // The event is ignored when no challenge play controller is found.
    if (auto* controller = ModeControllerOf<ChallengePlayModeController>(eMode::ChallengePlay)) {
        controller->UpdateDisplayScore();
    }
}

void ChallengePlayModeEventProcessor::HandleEvent(ChallengeContinueToResultsEvent&) {
    RaceModeScreens::Open(std::make_shared<ChallengeResultsModeParams>());
}

void ChallengePlayMode::BeforeFirstUpdate() {
    ModeBase::BeforeFirstUpdate();
    // Made ready now, as UpdateContainer merely advances it once the race is over.
    if (UIAnimationController* animation = m_gameOverPanel.m_gameOverAnimation.Get()) animation->Initialise();
    if (const ChallengeSessionState* session = ChallengeSessionHelper::ObtainSessionState()) {
        if (HealthPanel* hearts = m_infoPanel.m_healthPanel.Get()) {
            // Health needs its maximum once, at the start; later frames pass the current value
            // alone.
            hearts->BeforeFirstRefresh(session->VehicleHealth(), session->VehicleMaxHPInMode());
        }
        if (FinishLinePanel* finish = m_infoPanel.m_finishLinePanel.Get())
            finish->BeforeFirstRefresh(session->DistToFinishLine());
        // Fills the panels before the first update, with a step of 0 so that the medal animation
        // doesn't move yet.
        RefreshPanels(*session, 0.0f);
    }
    if (MusicManager* music = MusicManager::Instance()) music->PlayMusic(MusicManager::Track::Challenge, false);
}

void ChallengePlayMode::UpdateWhenFullyActive(float zRealDT, float zDT) {
    ModeBase::UpdateWhenFullyActive(zRealDT, zDT);
    if (const ChallengeSessionState* session = ChallengeSessionHelper::ObtainSessionState()) {
        if (HealthPanel* hearts = m_infoPanel.m_healthPanel.Get()) hearts->RefreshView(session->VehicleHealth());
        if (FinishLinePanel* finish = m_infoPanel.m_finishLinePanel.Get())
            finish->RefreshView(session->DistToFinishLine());
        RefreshPanels(*session, zDT);
    }
}

void ChallengePlayMode::RefreshPanels(const ChallengeSessionState& zSession, float zDeltaTime) {
    const ChallengeGameData* challenge = zSession.ChallengeData();
    if (!challenge) return;
    const eGamePhase phase = zSession.GamePhase();
    // Both ways of stopping count, but the game-over card further down appears for gameover alone.
    const bool ending = phase == eGamePhase::gameover || phase == eGamePhase::continue_game;
    // The timer counts up from the end of the race. Until it passes the delay the race panels
    // stay; after that they go and the card may come, so the two are never shown together.
    const bool early = zSession.GameOverTimer() <= GameSessionStateBase::GAMEOVER_END_DELAY;
    const bool shown = phase == eGamePhase::game || (ending && early);
    SetShown(m_gamePanel.m_container, shown);
    SetShown(m_infoPanel.m_container, shown);

    // Null when the current mode state is of another kind; the score then reads 0 and no medal
    // change is seen.
    const auto* state = dynamic_cast<const ChallengePlayModeState*>(StateManager::Common().Modes().CurrentState());
    const eChallengeType type = challenge->ChallengeType();
    int score = 0;
    std::string current;
    // Time and distance are read straight from the session, so they are current even between score
    // events. Other kinds show the base score that the events have added up.
    switch (type) {
        case eChallengeType::BeatTheClock:
            score = zSession.GameTimeMilliseconds();
            current = GameDataHelper::FormatScoreToChallengeTargetTime(score);
            break;
        case eChallengeType::Survival:
            score = zSession.TravelDistanceFeet();
            current = GameUtils::FormatInGameDistance(score);
            break;
        default:
            score = state ? state->BaseScore() : 0;
            current = Extensions::ToNumberString(score);
            break;
    }
    SetText(m_gamePanel.m_scoreView.m_currentLabel, current);
    SetShown(m_gamePanel.m_scoreView.m_timeLeftLabel, type == eChallengeType::Collection);
    if (type == eChallengeType::Collection) {
        SetText(m_gamePanel.m_scoreView.m_timeLeftLabel,
                GameDataHelper::FormatScoreToChallengeTargetTime(
                    std::max(0, challenge->TimeLimitMilliseconds() - zSession.GameTimeMilliseconds())));
    }
    // None means there is no medal to aim for, and the whole target is hidden.
    const eChallengeMedals target = challenge->GetTargetMedalForScore(score);
    SetShown(m_gamePanel.m_scoreView.m_targetContainer, target != eChallengeMedals::none);
    if (target != eChallengeMedals::none) {
        const int goal = challenge->GetMedalTarget(target);
        // Written in the same form as the score above, so the player can compare the two at a
        // glance.
        SetText(m_gamePanel.m_scoreView.m_targetLabel,
                type == eChallengeType::BeatTheClock ? GameDataHelper::FormatScoreToChallengeTargetTime(goal)
                : type == eChallengeType::Survival   ? GameUtils::FormatInGameDistance(goal)
                                                     : Extensions::ToNumberString(goal));
        SetSprite(m_gamePanel.m_scoreView.m_targetMedalIcon, GameDataHelper::GetMedalSprite(target));
    }
    // A new medal in reach pops the target in again.
    if (UIAnimationController* pop = m_gamePanel.m_scoreView.m_targetChangeAnimation.Get()) {
        // Set back to its start first, so the step that follows plays the new pop rather than the
        // end of an old one.
        if (state && state->TargetMedalChanged()) pop->Initialise();
        if (!pop->IsComplete()) pop->UpdateTime(zDeltaTime);
    }
    SetSprite(m_gamePanel.m_kindIcon, GameDataHelper::GetChallengeIcon(type));
    SetShown(m_infoPanel.m_finishLinePanel, type == eChallengeType::BeatTheClock);

    // The game-over card, once the race's last messages have had their moment.
    m_gameOverPanel.UpdateContainer(phase == eGamePhase::gameover && !early, current, zDeltaTime);
    UpdateMessage(zSession);
}

void ChallengeGameOverPanelView::UpdateContainer(bool zOver, const std::string& zScore, float zDeltaTime) {
    SetShown(m_container, zOver);
    // Set while the card is still hidden too, so it never appears with an old score.
    SetText(m_gameOverScore, zScore);
    UIAnimationController* animation = m_gameOverAnimation.Get();
    if (zOver && animation && !animation->IsComplete()) {
        // Moves by at least MIN_FRAME_TIME, so the card still plays to its end when the frame's
        // own step is 0.
        animation->UpdateTime(std::max(zDeltaTime, GameSessionControllerBase::MIN_FRAME_TIME));
    }
}

void ChallengePlayMode::UpdateMessage(const ChallengeSessionState& zSession) {
    // Each message passes through here once: it is shown, its animation is started, and it is
    // cleared at the end.
    if (!zSession.HasGameMessage()) return;
    using M = GameMessageTypes::eMessageType;
    SetText(m_messagePanel.m_messageLabel, zSession.GameMessage());
    // The label and the goal message exclude each other; ShowGoal picks which is seen.
    SetShown(m_messagePanel.m_messageLabel, !zSession.ShowGoal());
    SetShown(m_messagePanel.m_goalMessage, zSession.ShowGoal());
    if (platform::anim::Animator* animator = m_messagePanel.m_animator.Get()) {
        const eHowEnded how = zSession.HowEnded();
        // A completed race uses the simple animation, whatever type the message asks for.
        const M type = how == eHowEnded::completed || how == eHowEnded::outOfTimeCompleted ? M::simple
                                                                                           : zSession.GameMessageType();
        switch (type) {
            case M::delayPulse: animator->Play(EndlessGameMessagePanelView::DELAY_PULSE_STATE, 0.0f); break;
            case M::pulse: animator->Play(EndlessGameMessagePanelView::PULSE_STATE, 0.0f); break;
            case M::simple: animator->Play(EndlessGameMessagePanelView::SIMPLE_STATE, 0.0f); break;
            default: break;
        }
    }
    // Sends an empty message to clear the one just shown. If it stayed, the animation would start
    // over on each frame.
    EventProcessor::TriggerEvent(GameMessageEvent(false, M::none, ""));
}

}  // namespace Tessarine::Game
