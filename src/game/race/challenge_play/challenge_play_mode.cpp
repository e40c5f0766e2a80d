#include "game/race/challenge_play/challenge_play_mode.h"

#include "game/framework/core/utils.h"
#include "game/framework/state/controllers.h"
#include "game/framework/ui_kit/formats.h"
#include "game/race/race_screen_kit.h"
#include "game/services/audio.h"

namespace Tessarine::Game {

using eGamePhase = GameSessionStateBase::eGamePhase;
using eChallengeType = ChallengeGameData::eChallengeType;
using eChallengeMedals = ChallengeGameData::eChallengeMedals;
using T = ScoreHelper::eScoreType;

void ChallengePlayModeState::UpdateScore() {
    const ChallengeSessionState* session = ChallengeSessionHelper::ObtainSessionState();
    if (!session || !session->ChallengeData()) return;
    switch (session->ChallengeType()) {
        case eChallengeType::Collection:
            if (m_lastPickups < session->CollectedItems()) {
                m_baseScore += ScoreHelper::GetScore(T::Pickups, session->CollectedItems() - m_lastPickups);
                m_lastPickups = session->CollectedItems();
            }
            break;
        case eChallengeType::Survival:
            m_baseScore += ScoreHelper::GetScore(T::TravelDistance, session->TravelDistanceFeet() - m_lastBaseScore);
            m_lastBaseScore = session->TravelDistanceFeet();
            break;
        case eChallengeType::BeatTheClock:
            m_baseScore += ScoreHelper::GetScore(T::TimeTaken, session->GameTimeMilliseconds() - m_lastBaseScore);
            m_lastBaseScore = session->GameTimeMilliseconds();
            break;
        default: break;
    }
    const eChallengeMedals target = session->ChallengeData()->GetTargetMedalForScore(m_baseScore + m_bonusScore);
    m_targetMedalChanged = target != m_lastTargetMedal;
    m_lastTargetMedal = target;
}

void ChallengePlayModeController::UpdateDisplayScore() {
    if (ChallengePlayModeState* state = PlayState()) state->UpdateScore();
}

void ChallengePlayModeEventProcessor::HandleEvent(ChallengePlayUpdateScoreEvent&) {
    if (auto* controller = ModeControllerOf<ChallengePlayModeController>(eMode::ChallengePlay)) {
        controller->UpdateDisplayScore();
    }
}

void ChallengePlayModeEventProcessor::HandleEvent(ChallengeContinueToResultsEvent&) {
    RaceModeScreens::Open(std::make_shared<ChallengeResultsModeParams>());
}

void ChallengePlayMode::BeforeFirstUpdate() {
    ModeBase::BeforeFirstUpdate();
    if (const ChallengeSessionState* session = ChallengeSessionHelper::ObtainSessionState()) RefreshPanels(*session);
    if (MusicManager* music = MusicManager::Instance()) music->PlayMusic(MusicManager::Track::Challenge, false);
}

void ChallengePlayMode::UpdateWhenFullyActive(float zRealDT, float zDT) {
    ModeBase::UpdateWhenFullyActive(zRealDT, zDT);
    if (const ChallengeSessionState* session = ChallengeSessionHelper::ObtainSessionState()) RefreshPanels(*session);
}

void ChallengePlayMode::RefreshPanels(const ChallengeSessionState& zSession) {
    const ChallengeGameData* challenge = zSession.ChallengeData();
    if (!challenge) return;
    const eGamePhase phase = zSession.GamePhase();
    const bool ending = phase == eGamePhase::gameover || phase == eGamePhase::continue_game;
    const bool early = zSession.GameOverTimer() <= GameSessionStateBase::GAMEOVER_END_DELAY;
    const bool shown = phase == eGamePhase::game || (ending && early);
    SetShown(m_gameContainer, shown);
    SetShown(m_infoContainer, shown);
    SetShown(m_gameOverContainer, phase == eGamePhase::gameover && !early);

    const auto* state = dynamic_cast<const ChallengePlayModeState*>(StateManager::Common().Modes().CurrentState());
    const eChallengeType type = challenge->ChallengeType();
    int score = 0;
    std::string current;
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
    SetText(m_currentLabel, current);
    SetShown(m_timeLeftLabel, type == eChallengeType::Collection);
    if (type == eChallengeType::Collection) {
        SetText(m_timeLeftLabel, GameDataHelper::FormatScoreToChallengeTargetTime(std::max(
                                     0, challenge->TimeLimitMilliseconds() - zSession.GameTimeMilliseconds())));
    }
    const eChallengeMedals target = challenge->GetTargetMedalForScore(score);
    SetShown(m_targetContainer, target != eChallengeMedals::none);
    if (target != eChallengeMedals::none) {
        const int goal = challenge->GetMedalTarget(target);
        SetText(m_targetLabel, type == eChallengeType::BeatTheClock
                                   ? GameDataHelper::FormatScoreToChallengeTargetTime(goal)
                               : type == eChallengeType::Survival ? GameUtils::FormatInGameDistance(goal)
                                                                  : Extensions::ToNumberString(goal));
        SetSprite(m_targetMedalIcon, GameDataHelper::GetMedalSprite(target));
    }
    // Two hearts of two hit points each.
    const int hp = zSession.VehicleHP();
    for (size_t i = 0; i < m_hearts.size(); ++i) {
        const int left = hp - static_cast<int>(i) * 2;
        SetSprite(m_hearts[i], {Atlas::UIAtlas::eAtlases::IconAtlas, left >= 2   ? "icon_heart_full"
                                                                     : left == 1 ? "icon_heart_half"
                                                                                 : "icon_heart_empty"});
    }
    SetSprite(m_kindIcon, GameDataHelper::GetChallengeIcon(type));
    SetText(m_gameOverScore, current);
    SetShown(m_finishContainer, type == eChallengeType::BeatTheClock);
    SetText(m_finishLabel, GameUtils::FormatInGameDistance(static_cast<int64_t>(zSession.DistToFinishLine())));
    if (zSession.HasGameMessage()) {
        SetText(m_messageLabel, zSession.GameMessage());
        EventProcessor::TriggerEvent(GameMessageEvent(false, GameMessageTypes::eMessageType::none, ""));
    }
    SetShown(m_messageLabel, ending && early);
}

}  // namespace Tessarine::Game
