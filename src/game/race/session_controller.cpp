/*
 * Carries a race session through its phases, from setup and intro through play, a possible
 * continue and game over to the results. Event handlers at the end call controller operations, and
 * those that write the session look it up afresh and do nothing when no session of their kind is
 * current. GameUpdateEvent drives the clocks, the distances and the comparison of recorded hit
 * points with the engine's. An impact at zero hit points hands over to the kind's OnGameOver,
 * while GameEndEvent asks for the rewards, enters game over and builds the score rows. A reward
 * reply comes back later through a callback that checks the session is still the same one.
 */
#include "game/race/session_controller.h"

#include "game/backend/requests.h"
#include "game/data/user_data.h"
#include "game/engine/controller.h"
#include "game/engine/stage_controls.h"
#include "game/framework/back_key.h"
#include "game/framework/core/console_out.h"
#include "game/framework/layers/alerts.h"
#include "game/framework/layers/popups.h"
#include "game/framework/state/korvane_state.h"
#include "game/race/game_sessions.h"
#include "game/race/score_helper.h"
#include "game/services/audio.h"
#include "game/services/engine_sound.h"
#include "game/shell/overlays/pause_overlay.h"
#include "platform/core/log.h"

namespace Tessarine::Game {

using KVEngine::Controller;

// A session of another kind counts as no session, so a controller whose kind is not current cannot
// write into someone else's race.
GameSessionStateBase* GameSessionControllerBase::State() const {
    GameSessionStateBase* current = GameSessions::Instance().CurrentSession();
    return current && current->SessionType() == Kind() ? current : nullptr;
}

IWritableGameSessionStateBase* GameSessionControllerBase::WritableState() const {
    GameSessionStateBase* state = State();
    return state ? &state->Writable() : nullptr;
}

bool GameSessionControllerBase::IsOffline() {
    return KorvaneStateManager::GameInstance && KorvaneStateManager::Game().InOfflineMode();
}

// Records the crate shards held before the race, so that the results can start their bar from that
// count and not from one that already includes the reward.
void GameSessionControllerBase::BeginSession() {
    if (auto* state = WritableState()) {
        state->m_startCrateShards = MetaData::Instance().User().Inventory().GetCrateProgress(State()->RaceType());
    }
}

void GameSessionControllerBase::SetStage(StageGameData::eStage zStage) {
    auto* state = WritableState();
    if (!state) return;
    state->m_startingStage = zStage;
    state->m_currentStage = zStage;
}

void GameSessionControllerBase::SetVehicle(VehicleTypes::eVehicle zVehicle) {
    auto* state = WritableState();
    if (!state) return;
    // The snapshot starts with zero hit points and takes the session's values in the next two
    // lines, so the session's own hit points must be set before this call.
    state->m_vehicleState = std::make_shared<VehicleSessionState>(zVehicle);
    state->m_vehicleState->Edit().SetVehicleMaxHPInMode(state->m_vehicleMaxHPInMode);
    state->m_vehicleState->Edit().SetVehicleHP(state->m_vehicleHP);
}

void GameSessionControllerBase::ChangePhase(eGamePhase zPhase) {
    auto* state = WritableState();
    if (!state) return;
    // Tested before the phase is overwritten below, because the old phase is what tells a resumed
    // race from one coming out of its intro.
    if (zPhase == eGamePhase::game && state->m_gamePhase == eGamePhase::continue_game) m_justContinued = true;
    state->m_gamePhase = zPhase;
}

// Compares the engine's hit points with the last recorded ones and raises the difference: 3
// falling to 2 raises -1. With zEvenFromZero false, a rise from a recorded 0 is stored without an
// event, so the first reading of a race, say 0 to 3, is not reported as healing.
void GameSessionControllerBase::HealthCheck(bool zEvenFromZero) {
    auto* state = WritableState();
    if (!state) return;
    const int hp = Controller::GetVehicleHP();
    if (hp == state->m_vehicleHP) return;
    if (zEvenFromZero || state->m_vehicleHP != 0) {
        EventProcessor::TriggerEvent(GameHealthChangeEvent(hp - state->m_vehicleHP));
    }
    // The event may have ended the session, so the earlier pointer must not be used again.
    if ((state = WritableState())) state->m_vehicleHP = hp;
}

void GameSessionControllerBase::Update(float zDeltaTime, float zDeltaDist, float zDeltaDrift) {
    auto* state = WritableState();
    if (!state) return;
    switch (state->m_gamePhase) {
        case eGamePhase::intro:
            if (!Controller::IsInIntro()) {
                // The player's steering preference is applied at the moment the intro hands over,
                // just before play begins.
                Controller::SetInvertedControl(MetaData::Instance().User().GetLocalPrefs().m_invertedControl);
                ChangePhase(eGamePhase::game);
            }
            CheckForPause();
            break;
        case eGamePhase::game: {
            // A paused race skips this whole branch: no clock, distance or bonus grows, and
            // neither the health nor the back key is looked at.
            if (state->m_paused) break;
            state->m_gameTime += zDeltaTime;
            state->m_travelDistance += zDeltaDist;
            state->m_driftDistance += zDeltaDrift;
            const double ms = zDeltaTime * 1000.0;
            // Grows in step with the totals above. A frame of 1 m without drift lasting 20 ms adds
            // 7 * 1 + 3 * 0 + 0.011 * 20, about 7.22. A change to what is counted here changes the
            // value sent with the rewards.
            state->m_securityCode +=
                SECURITY_DIST_WEIGHT * zDeltaDist + SECURITY_DRIFT_WEIGHT * zDeltaDrift + SECURITY_TIME_WEIGHT * ms;
            state->m_lastImpactTimer += zDeltaTime;
            // The first ten seconds after an impact, or after the start of play, do not count as
            // clean: 25 seconds without a hit give about 15 seconds of clean run.
            if (state->m_lastImpactTimer > CLEAN_RUN_START_DELAY) {
                state->m_cleanRunTime += zDeltaTime;
                state->m_securityCode += SECURITY_CLEAN_WEIGHT * ms;
            }
            const int maxHP = Controller::GetVehicleMaxHP();
            // A fraction of the maximum, 2 of 4 giving 0.5; a maximum of zero gives 0 instead of a
            // division by zero.
            state->m_vehicleHealth = maxHP > 0 ? static_cast<float>(Controller::GetVehicleHP()) / maxHP : 0.0f;
            HealthCheck(false);
            // HealthCheck raises an event that may end the session, so the pointer is fetched
            // again before the remaining writes.
            if (!(state = WritableState())) return;
            // Points per foot at the kind's current multiplier: 10 m is 32.8 feet, and at 0.5 adds
            // 16.4. The base multiplier is 0, so a kind that does not override it earns no speed
            // bonus.
            state->m_speedBonus +=
                static_cast<float>(zDeltaDist * GameSessionStateBase::METRES_TO_FEET) * GetScoreMultiplierForSpeed();
            CheckForPause();
            if (BackKey::PressedThisFrame()) EventProcessor::TriggerUserInputEvent(PauseOverlayTogglePauseEvent());
            break;
        }
        // Hit points are restored from zero during a continue, so here a rise from 0 has to be
        // reported too.
        case eGamePhase::continue_game: HealthCheck(true); break;
        case eGamePhase::gameover:
            // A zero frame time still adds a sixtieth of a second, so 2.5 seconds pass within
            // about 150 updates even if the engine's time has stopped.
            state->m_gameOverTimer += std::max(zDeltaTime, MIN_FRAME_TIME);
            HealthCheck(true);
            break;
        case eGamePhase::setup:
        case eGamePhase::results: break;
    }
}

// Pauses the race when a popup or alert covers it. After a continue the mark m_justContinued holds
// this back until one check finds nothing on screen, otherwise a popup still open from the
// continue would pause the race at once.
void GameSessionControllerBase::CheckForPause() {
    const GameStateBase& game = StateManager::Common();
    if (!game.Popups().HasActivePopups() && !game.Alerts().HasActiveAlerts()) {
        m_justContinued = false;
        return;
    }
    const GameSessionStateBase* state = State();
    if (state && !state->Paused() && !m_justContinued) {
        // Goes through the overlay's event and not straight to TogglePause, so that the menu opens
        // together with the pause.
        EventProcessor::TriggerUserInputEvent(PauseOverlayTogglePauseEvent());
    }
}

void GameSessionControllerBase::RegisterNearMiss() {
    auto* state = WritableState();
    if (!state) return;
    const platform::DateTime now = platform::Clock::LocalNow();
    const bool chained =
        state->m_lastNearMissTime != platform::DateTime::min() &&
        now - state->m_lastNearMissTime <= std::chrono::milliseconds(static_cast<int64_t>(NEAR_MISS_CHAIN_DELAY_MS));
    // A miss is worth its place in the chain. Three misses within two seconds of each other add 1,
    // 2 and 3, making 6; a fourth after a longer gap restarts at 1 and makes 7.
    state->m_nearMissesChainCount = chained ? state->m_nearMissesChainCount + 1 : 1;
    state->m_nearMisses += state->m_nearMissesChainCount;
    state->m_securityCode += SECURITY_NEAR_MISS_WEIGHT * state->m_nearMissesChainCount;
    state->m_lastNearMissTime = now;
}

void GameSessionControllerBase::RegisterHealthChangeEvent(int zDeltaHealth) {
    // The delta is new minus old, so a loss of 2 arrives as -2 and adds 2 to the damage, while
    // regained points lower it.
    if (auto* state = WritableState()) state->m_damageTaken -= zDeltaHealth;
}

void GameSessionControllerBase::RegisterImpact(eImpactType zType) {
    auto* state = WritableState();
    if (!state) return;
    // Once the race has ended, or while the continue is on offer, a hit changes nothing: a race ends once.
    if (state->m_gamePhase != eGamePhase::intro && state->m_gamePhase != eGamePhase::game) return;
    // Even a harmless touch restarts the wait for a clean run; clean time already earned is kept.
    state->m_lastImpactTimer = 0.0;
    KVEngine::PlayStageControl::ResetNearMisses();
    if (zType == eImpactType::major_damage) Audio::PlayFatalCrash();
    if (zType == eImpactType::minor_damage) Audio::PlayMinorCrash();
    // The engine's hit points decide the crash, not the impact type: a major impact with points
    // left only plays its sound.
    if (Controller::GetVehicleHP() == 0) {
        // The wreck's frame leaves the game phase before its health is read: the hearts empty here.
        state->m_vehicleHealth = 0.0f;
        state->m_hasCrashed = true;
        // The way the race ended is recorded before OnGameOver runs, so the kind's ending can read
        // it.
        OnCrash();
        OnGameOver();
    }
}

void GameSessionControllerBase::OnCrash() {
    if (auto* state = WritableState()) state->m_howEnded = eHowEnded::crashed;
}

void GameSessionControllerBase::TogglePause() {
    auto* state = WritableState();
    if (!state) return;
    const bool inPlay = state->m_gamePhase == eGamePhase::intro || state->m_gamePhase == eGamePhase::game;
    // Only the step into a pause is refused; a race that is already paused can be released in any
    // phase.
    if (!state->m_paused && !inPlay) {
        // Expected in play: a pause pressed, or the focus lost, in the frame the race leaves its drive.
        platform::Log::Info(fmt::format("Refusing to pause a race in phase {}", state->m_gamePhase));
        ClearPauseOutsidePlay();
        return;
    }
    state->m_paused = !state->m_paused;
}

void GameSessionControllerBase::ClearPauseOutsidePlay() {
    if (auto* state = WritableState()) state->m_paused = false;
    // The overlay has already opened its menu for this pause; take it back so the engine runs again.
    const PauseOverlayState* overlay = PauseController().State();
    // The menu is checked first because the call is a toggle and is meant only to close it.
    if (overlay && overlay->InMenu()) PauseController().TogglePause();
}

void GameSessionControllerBase::SetGameOver() {
    auto* state = WritableState();
    if (!state) return;
    // Must read the phase before ChangePhase below replaces it. The timer then starts at 2.5 of
    // the 3.5 seconds in GAMEOVER_LEAVE_TIME, leaving 1 second; other endings send their message
    // and keep the timer as it stands.
    if (state->m_howEnded == eHowEnded::quit || state->m_gamePhase == eGamePhase::continue_game) {
        state->m_gameOverTimer = GAMEOVER_SKIP_TIMER;
    } else {
        SendGameOverMessage();
    }
    ChangePhase(eGamePhase::gameover);
    KVEngine::CollectablePlacer::DisableCollectables();
    GenerateScore();
}

void GameSessionControllerBase::GenerateScore() {
    auto* state = WritableState();
    if (!state) return;
    const ScoreHelper::Score score = ScoreHelper::GetScoreForSession(*State(), true);
    std::vector<ScoreEntryState> rows;
    // A race that was quit gets no rows, so the way it ended must be settled before this runs.
    if (state->m_howEnded != eHowEnded::quit) {
        for (const ScoreHelper::ScoreField& field : score.ScoreComponents) {
            // The row count before the push serves as the index, so rows are numbered from 0 in
            // the order of the score's components.
            rows.push_back({static_cast<int>(rows.size()), field.Name(), field.Value, field.UseTimeFormat});
        }
    }
    // The old rows are replaced as a whole, so scoring again does not duplicate them.
    state->m_scores = std::move(rows);
}

void GameSessionControllerBase::EndSession() {
    if (EngineSoundManager* sound = EngineSoundManager::Instance()) sound->EndSession();
}

void GameSessionControllerBase::OpenCrate(CratesGameData::eCrate zCrate) {
    auto* state = WritableState();
    if (!state) return;
    if (state->m_openedCrate) {
        ConsoleOut::LogError("Trying to open crate at end of the game which has already been opened");
        return;
    }
    // Set before the popup is shown, so a second request, even one made while it opens, is
    // refused. It is set even if no popup function has been supplied.
    state->m_openedCrate = true;
    // Calls a copy of the function, which stays valid if the screen replaces or clears the shared
    // one during the call.
    if (const auto show = s_showOpenCratePopup) show(zCrate);
}

// There is one message slot and no queue: a new message overwrites the one on show.
void GameSessionControllerBase::ShowMessage(std::string zText, GameMessageTypes::eMessageType zType) {
    auto* state = WritableState();
    if (!state) return;
    state->m_hasGameMessage = true;
    state->m_gameMessageType = zType;
    state->m_gameMessage = std::move(zText);
}

void GameSessionControllerBase::HideMessage() {
    auto* state = WritableState();
    if (!state) return;
    state->m_hasGameMessage = false;
    state->m_gameMessageType = GameMessageTypes::eMessageType::none;
    state->m_gameMessage.clear();
}

void GameSessionControllerBase::UpdateSpeed(float zSpeed) {
    if (auto* state = WritableState()) state->m_vehicleSpeed = zSpeed;
}

int GameSessionControllerBase::RaceCheckValue() const {
    const GameSessionStateBase* state = State();
    if (!state) return 0;
    // Unsigned arithmetic lets the products wrap, where signed overflow would be undefined.
    // Multiplication binds before the exclusive or, so the three terms are mixed only after
    // scaling.
    const auto mix = static_cast<uint32_t>(state->SecurityCodeInt()) * 2654435761u ^
                     static_cast<uint32_t>(Controller::GetTracker()) * 40503u ^
                     static_cast<uint32_t>(state->DamageTaken());
    // Dropping the lowest bit clears the top one, so the result is never negative: a mix of 5
    // gives 2.
    return static_cast<int>(mix >> 1);
}

RewardRaceRequestJsonData GameSessionControllerBase::RewardRequest(const GameSessionStateBase& zState,
                                                                   GameDataTypes::eRaceType zType, int zScore) const {
    RewardRaceRequestJsonData data;
    // The enumerator's name goes into the request as text, so renaming one changes what is sent.
    data.m_type = platform::EnumName(zType);
    data.m_score = zScore;
    // Feet are cut to whole numbers, not rounded: 10 m is 32.8 and is sent as 32.
    data.m_distanceInFeet = zState.TravelDistanceFeet();
    data.m_time = zState.GameTimeMilliseconds();  // elapsed, for every kind
    data.m_driftDistanceFeet = zState.DriftDistanceFeet();
    data.m_cleanRunTime = zState.CleanRunTimeMilliseconds();
    data.m_nearMisses = zState.NearMisses();
    // This field carries the check value. It is computed from the current session, so zState must
    // be that session for the figures to agree.
    data.m_ipAddress = RaceCheckValue();
    return data;
}

void GameSessionControllerBase::SendRewardRequest(RewardRaceRequestJsonData zData) {
    const eSession kind = Kind();
    // Held weakly so that a pending request does not keep a finished session alive.
    std::weak_ptr<GameSessionStateBase> session = GameSessions::Instance().SharedSession(kind);
    EventProcessor::TriggerEvent(
        RewardRaceMetaEvent(std::move(zData), [session, kind](bool zSuccess, const std::vector<RewardItem>& zItems) {
            const auto alive = session.lock();
            GameSessionControllerBase* controller = GameSessionsController::Instance().Controller(kind);
            // The reply is dropped if the session is gone, its controller is missing, or another
            // session has become current. Comparing addresses while holding the session rules out
            // a later race reusing the same memory.
            if (!alive || !controller || alive.get() != controller->State()) {
                EventProcessor::TriggerEvent(SetGameWaitingForNetworkEvent(false));
                return;
            }
            controller->OnRewardsReceived(zSuccess, zItems);
        }));
}

void GameSessionEventProcessorBase::HandleEvent(GameCompleteSetupEvent& zEvent) {
    Controller().SetStage(zEvent.StageID);
    Controller().SetVehicle(zEvent.VehicleID);
    // Comes last because Update does nothing in setup: the race starts to move only once stage and
    // car are in place.
    Controller().ChangePhase(GameSessionStateBase::eGamePhase::intro);
}

void GameSessionEventProcessorBase::HandleEvent(GameUpdateEvent& zEvent) {
    Controller().Update(zEvent.DeltaTime, zEvent.DeltaDist, zEvent.DeltaDrift);
}

void GameSessionEventProcessorBase::HandleEvent(GameRegisterImpactEvent& zEvent) {
    Controller().RegisterImpact(zEvent.ImpactType);
}

void GameSessionEventProcessorBase::HandleEvent(GameHealthChangeEvent& zEvent) {
    Controller().RegisterHealthChangeEvent(zEvent.mDHealth);
}

void GameSessionEventProcessorBase::HandleEvent(GameRegisterNearMissEvent&) { Controller().RegisterNearMiss(); }

// Before a double colon, name lookup skips functions, so this is the engine's Controller and not
// the member function of that name.
void GameSessionEventProcessorBase::HandleEvent(GameResetCarEvent&) { Controller::ResetNow(false, false); }

void GameSessionEventProcessorBase::HandleEvent(GameEndEvent&) {
    const GameSessionStateBase* state = Controller().State();
    if (!state) return;
    const auto phase = state->GamePhase();
    // The first ending moves the phase to gameover, so a second one stops here. The intro, game
    // and continue phases may end a race.
    if (phase == GameSessionStateBase::eGamePhase::gameover || phase == GameSessionStateBase::eGamePhase::results ||
        phase == GameSessionStateBase::eGamePhase::setup) {
        ConsoleOut::LogError("Ignoring the end of a race in phase {}", phase);
        return;
    }
    // Asked for before SetGameOver, while the session is still in the phase in which the race
    // ended.
    Controller().RequestRewards();
    Controller().SetGameOver();
}

void GameSessionEventProcessorBase::HandleEvent(GameContinueToResultsEvent&) {
    // ChangePhase copes with a missing session by itself; this check keeps the results screen from
    // opening without one.
    if (!Controller().State()) return;
    Controller().ChangePhase(GameSessionStateBase::eGamePhase::results);
    GoToResultScreen();
}

void GameSessionEventProcessorBase::HandleEvent(GameOpenCrateEvent& zEvent) {
    Controller().OpenCrate(zEvent.CrateType);
}

void GameSessionEventProcessorBase::HandleEvent(GameTogglePauseEvent&) { Controller().TogglePause(); }

void GameSessionEventProcessorBase::HandleEvent(GameMessageEvent& zEvent) {
    if (zEvent.Show) {
        Controller().ShowMessage(zEvent.Message, zEvent.MessageType);
    } else {
        Controller().HideMessage();
    }
}

void GameSessionEventProcessorBase::HandleEvent(GameUpdateSpeedEvent& zEvent) {
    Controller().UpdateSpeed(zEvent.Speed);
}

void RaceFeedActions::PauseOnResume() {
    if (MusicManager* music = MusicManager::Instance()) music->Pause();
    if (EngineSoundManager* sound = EngineSoundManager::Instance()) sound->Pause(EngineSoundManager::PAUSE_MENU);
    // This is a toggle, so the caller must know that the race is not paused yet.
    EventProcessor::TriggerEvent(PauseOverlayTogglePauseEvent());
}
void RaceFeedActions::SmallImpact() {
    EventProcessor::TriggerUserInputEvent(GameRegisterImpactEvent(eImpactType::harmless));
}
void RaceFeedActions::TakeDamage() {
    EventProcessor::TriggerUserInputEvent(GameRegisterImpactEvent(eImpactType::minor_damage));
}
// Plays the fatal crash sound, but ends the race only if the engine's hit points are already zero.
void RaceFeedActions::Crash() {
    EventProcessor::TriggerUserInputEvent(GameRegisterImpactEvent(eImpactType::major_damage));
}
void RaceFeedActions::NearMiss() { EventProcessor::TriggerUserInputEvent(GameRegisterNearMissEvent()); }

}  // namespace Tessarine::Game
