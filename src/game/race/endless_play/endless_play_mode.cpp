/*
 * Shows a running Endless race and turns the screen's buttons into events. Each frame the screen
 * fetches the session and passes it to its panels, which write to their nodes and skip any
 * reference that is empty. The score takes another path: an event reaches the processor, the
 * controller then advances the mode state, and the info panel draws that state. Presses go the
 * other way, from static handlers through user-input events to the processor, which checks the
 * gold, runs the advert or ends the game. A session pointer must not be kept across a raised
 * event.
 */
#include "game/race/endless_play/endless_play_mode.h"

#include <cmath>

#include "game/data/game_data.h"
#include "game/data/game_data_helper.h"
#include "game/data/user_data.h"
#include "game/framework/anim/timeline.h"
#include "game/framework/app/app_root.h"
#include "game/framework/core/console_out.h"
#include "game/framework/core/utils.h"
#include "game/framework/layers/alerts.h"
#include "game/framework/state/korvane_controller.h"
#include "game/race/race_feed.h"
#include "game/services/ads.h"
#include "game/services/analytics.h"
#include "game/services/audio.h"
#include "game/services/engine_sound.h"
#include "game/services/localization.h"
#include "game/shell/alerts/alert_builders.h"
#include "game/shell/currency_view.h"
#include "game/shell/overlays/top_bar.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace Tessarine::Game {

namespace {
using eGamePhase = GameSessionStateBase::eGamePhase;
using eSplitChoice = EndlessSessionState::eSplitChoice;
using eScoreType = ScoreHelper::eScoreType;
using eAdvertResult = FakeWatchAdParams::eAdvertResult;

// Null when there is no game instance, so callers test the result before they use it.
EndlessPlayModeController* FindController() {
    KorvaneGameController* game = KorvaneGameController::GameInstance;
    return game ? game->GameModes().GetController<EndlessPlayModeController>(eMode::EndlessPlay) : nullptr;
}

void SetShown(const platform::Ref<platform::Node>& zNode, bool zShown) {
    if (platform::Node* node = zNode.Get()) node->SetActive(zShown);
}

void SetScale(const platform::Ref<platform::Node>& zNode, float zScale) {
    if (platform::Node* node = zNode.Get()) node->SetLocalScale(platform::Vec3(zScale, zScale, 1.0f));
}

// Read from the game data on each call. The offer panel and the pay handler both use this and
// GoldBalance, so they compare the same two figures.
int ContinuePrice() { return GameData::Instance().BuyPrices.GetGoldPrice(RewardsGameData::eRewards::continueGame); }
int GoldBalance() { return MetaData::Instance().User().Gold.Balance; }

// Undoes the two pauses of the advert handler. The engine sound is released with the same reason
// constant it was paused with, so the two calls must change together.
void ResumeAudio() {
    if (MusicManager* music = MusicManager::Instance()) music->UnPause();
    if (EngineSoundManager* engine = EngineSoundManager::Instance()) {
        engine->UnPause(EndlessPlayModeEventProcessor::ENGINE_PAUSE_ADVERT);
    }
}

void OpenGoldStore() {
    if (const auto open = TopBarLinks::Instance().openStore) open(TopBarLinks::eStoreFocus::Gold);
}
}  // namespace

// The display score.

void EndlessPlayModeParams::SyncBeforeStack() {
    ModeParams::SyncBeforeStack();
    // The score is read from the current mode state, so this has to run while the race screen's
    // state is still the current one. With any other state nothing is kept, and the next state
    // counts from 0.
    const auto* state = dynamic_cast<const EndlessPlayModeState*>(StateManager::Common().Modes().CurrentState());
    if (!state) return;
    int bonus = state->BonusScore();
    // The pop-ups themselves are not carried over, so their points are added to the bonus now.
    // With 400 banked and pop-ups of 50 and 30 showing, 480 is kept.
    for (const ScoreBonusState& popUp : state->BonusStates()) bonus += popUp.GetScore();
    // The Last values must travel with the score. If they restarted at 0, the next UpdateScore
    // would see the whole race as new growth and count it a second time.
    m_keptScore = DisplayScore{
        state->BaseScore(), bonus, state->LastTravel, state->LastSpeedBonus, state->LastDrift, state->LastNearMisses,
        state->LastCleanRun};
}

EndlessPlayModeState::EndlessPlayModeState(ModeParamsPtr zParams) : ModeState(std::move(zParams)) {
    // zParams has already been moved into the base class, so the parameters are read back through
    // Params().
    const EndlessPlayModeParams* params = Params();
    // A first opening has no kept score, and every counter stays at its initial 0.
    if (!params || !params->m_keptScore) return;
    const EndlessPlayModeParams::DisplayScore& kept = *params->m_keptScore;
    m_baseScore = kept.baseScore;
    m_bonusScore = kept.bonusScore;
    LastTravel = kept.lastTravel;
    LastSpeedBonus = kept.lastSpeedBonus;
    LastDrift = kept.lastDrift;
    LastNearMisses = kept.lastNearMisses;
    LastCleanRun = kept.lastCleanRun;
}

// Works on growth since the last call, so it can be called at any rate. A total that stands still
// or falls adds nothing and leaves its Last value at the highest figure counted so far.
void EndlessPlayModeState::UpdateScore(const GameSessionStateBase& zSession, float zDeltaTime) {
    if (const int feet = zSession.TravelDistanceFeet(); feet > LastTravel) {
        // Distance goes straight into the base score without a pop-up. With LastTravel at 100 and
        // 130 feet driven, points are asked for 30 feet and LastTravel becomes 130.
        m_baseScore += ScoreHelper::GetScore(eScoreType::TravelDistance, feet - LastTravel);
        LastTravel = feet;
    }
    // The last count is taken by reference, so moving it forward here is what stops the same
    // growth being added again on the next call.
    const auto grow = [this](eScoreType zType, int zNow, int& zLast) {
        if (zNow <= zLast) return;
        m_bonusStates.AddGrowth(zType, zNow - zLast);
        zLast = zNow;
    };
    // Only whole points count, and the fraction waits in the session's total. A bonus of 12.7
    // counts as 12; when it reaches 13.1, the growth is 1.
    grow(eScoreType::SpeedBonus, static_cast<int>(std::floor(zSession.SpeedBonus())), LastSpeedBonus);
    grow(eScoreType::DriftDistance, zSession.DriftDistanceFeet(), LastDrift);
    grow(eScoreType::NearMisses, zSession.NearMisses(), LastNearMisses);
    grow(eScoreType::CleanRun, zSession.CleanRunTimeMilliseconds(), LastCleanRun);
    // Runs after the four grow calls, so that this step's growth is already in the list when the
    // pop-ups age. The points it returns move into the banked bonus.
    m_bonusScore += m_bonusStates.UpdateBonusStates(zDeltaTime);
}

// Null when the controller's state is missing or of another type.
EndlessPlayModeState* EndlessPlayModeController::PlayState() const {
    return dynamic_cast<EndlessPlayModeState*>(State());
}

void EndlessPlayModeController::UpdateDisplayScore() {
    EndlessPlayModeState* state = PlayState();
    const EndlessSessionState* session = EndlessSessionHelper::ObtainSessionState();
    // UpdateScore is private in the state class, so it is reached through Writable(). With no
    // state or no session the step is skipped, and the growth is picked up by the next successful
    // one.
    if (state && session) state->Writable().UpdateScore(*session, platform::Time::Delta());
}

// The processor.

void EndlessPlayModeEventProcessor::HandleEvent(EndlessPlayUpdateScoreEvent&) {
    if (EndlessPlayModeController* controller = FindController()) controller->UpdateDisplayScore();
}

void EndlessPlayModeEventProcessor::HandleEvent(EndlessPlayDontContinueEvent&) {
    Audio::GameOver();
    EventProcessor::TriggerEvent(GameEndEvent());
}

// Both pay buttons end up here, and the balance is compared again at the press, whichever button
// was showing. A balance equal to the price is enough. No gold is taken in this handler: it only
// raises the continue with its type set to gold.
void EndlessPlayModeEventProcessor::HandleEvent(EndlessPlayPayToContinueEvent& zEvent) {
    if (GoldBalance() < ContinuePrice()) {
        // The store opens over the race, and going back from it returns to the offer.
        EventProcessor::TriggerEvent(
            ShowAlertEvent(GameAlertHelper::GetNotEnoughGoldAlert([] {}, zEvent.BuyGoldNowCallback)));
        // Without this return the continue would be raised although the gold falls short.
        return;
    }
    EventProcessor::TriggerEvent(EndlessContinueEvent(EndlessContinueEvent::eContinueType::gold));
}

// Silences the race, then asks for the advert. Both outcomes go through the same answer, so the
// sound comes back whether the video succeeds or fails.
void EndlessPlayModeEventProcessor::HandleEvent(EndlessPlayWatchAdEvent& zEvent) {
    if (MusicManager* music = MusicManager::Instance()) music->Pause();
    if (EngineSoundManager* engine = EngineSoundManager::Instance()) engine->Pause(ENGINE_PAUSE_ADVERT);
    // Stored before ShowAdvert is called, so that an answer given during that call already finds
    // it.
    mAdEvent = zEvent.Callback;
    // The answer captures this processor, which therefore has to outlive the request.
    const auto answer = [this](eAdvertResult zResult) {
        ResumeAudio();
        // The member is emptied before the callback runs. A second answer to the same request
        // finds nothing to call, and a callback that starts another advert does not have its new
        // entry wiped afterwards.
        const auto callback = std::exchange(mAdEvent, nullptr);
        if (callback) callback(zResult);
    };
    Ads::ShowAdvert(
        ADVERT_PLACEMENT, [answer] { answer(eAdvertResult::success); }, [answer] { answer(eAdvertResult::failure); });
}

// The panels.

bool EndlessSplitPanelView::Shown() const {
    // A panel whose root reference is empty counts as not shown.
    const platform::Node* root = m_root.Get();
    return root && root->IsActive();
}

void EndlessSplitPanelView::UpdateSplitRoute(const EndlessSessionState& zSession) {
    bool visible = zSession.InSplitRoute();
    const eSplitChoice choice = zSession.SplitChoice();
    // Once a side is chosen the panel lingers for a while, then goes even if the car is still in
    // the split route. A choice without a recorded time, marked by DateTime::min(), skips the
    // limit and leaves the panel up.
    if (visible && choice != eSplitChoice::none && zSession.ChoiceTime() != platform::DateTime::min()) {
        const auto since = platform::Clock::LocalNow() - zSession.ChoiceTime();
        // 3.0 seconds become 3000 ms, and the comparison is strict: after 2999 ms the panel still
        // shows, at 3000 ms it is hidden.
        visible = since < std::chrono::milliseconds(static_cast<int64_t>(SHOW_AFTER_CHOICE_SECONDS * 1000.0));
    }
    SetShown(m_root, visible);
    // The contents of a hidden panel are left stale. That does no harm, because everything below
    // is written again on each call that shows it.
    if (!visible) return;
    SetShown(m_onlyStateContainer, false);
    SetShown(m_leftContainer, true);
    SetShown(m_rightContainer, true);
    if (Atlas::UISprite* icon = m_leftStageIcon.Get()) {
        icon->SetSprite(GameDataHelper::GetStageSpriteNameForID(zSession.LeftStage()));
    }
    if (Atlas::UISprite* icon = m_rightStageIcon.Get()) {
        icon->SetSprite(GameDataHelper::GetStageSpriteNameForID(zSession.RightStage()));
    }
    if (platform::ui::Text* name = m_leftStageName.Get()) {
        name->SetText(GameDataHelper::GetStageDisplayName(zSession.LeftStage()));
    }
    if (platform::ui::Text* name = m_rightStageName.Get()) {
        name->SetText(GameDataHelper::GetStageDisplayName(zSession.RightStage()));
    }
    // Until there is a choice, the highlight follows the side the car is on and can change from
    // frame to frame. After it, the choice alone decides, wherever the car moves.
    const bool left = choice == eSplitChoice::none ? zSession.CarOnLeftSideOfTrack() : choice == eSplitChoice::left;
    // The no-entry sign goes on the side that was not taken: choosing right closes the left.
    // Before a choice neither side has one.
    SetShown(m_leftNoEntry, choice == eSplitChoice::right);
    SetShown(m_rightNoEntry, choice == eSplitChoice::left);
    // Exactly one of these three icons shows for the choices none, left and right.
    SetShown(m_splitIconContainer, choice == eSplitChoice::none);
    SetShown(m_splitLeftIconContainer, choice == eSplitChoice::left);
    SetShown(m_splitRightIconContainer, choice == eSplitChoice::right);
    SetShown(m_leftHighlight, left);
    SetShown(m_rightHighlight, !left);
    SetScale(m_leftContainer, left ? CHOSEN_SCALE : OTHER_SCALE);
    SetScale(m_rightContainer, left ? OTHER_SCALE : CHOSEN_SCALE);
}

void EndlessGamePanelView::FitToInputExcludeArea(platform::Node& zButton) {
    const platform::Vec2 pixels = platform::ui::UiScreen::Pixels();
    const float perUnit = platform::ui::UiScreen::PixelsPerUnit();
    // The scale is a divisor below, so a canvas without a usable one leaves the button as it was.
    if (perUnit <= 0.0f) return;
    const auto area = GameManagerObject::InputExcludeAreaFor(static_cast<int>(pixels.x));
    // The area comes in pixels and the button is laid out in canvas units. The shorter side is
    // used because the button is square.
    const float side = std::min(static_cast<float>(area.width), static_cast<float>(area.height)) / perUnit;
    // Takes the full size only where the inset leaves room. An area of 600 by 500 pixels at 2
    // pixels per unit has a side of 250 units; 88% of that is 220, below 330, so the button is 220
    // units wide with a margin of 15.
    const float button = std::min(BOOST_BUTTON_UNITS, side * (1.0f - 2.0f * BOOST_INSET));
    const platform::Vec2 corner{static_cast<float>(area.x) / perUnit, static_cast<float>(area.y) / perUnit};
    const float margin = (side - button) / 2.0f;
    // Anchor and pivot share the bottom left corner, so the position below is the distance from
    // the container's corner to the button's own.
    platform::ui::RectOf(zButton)
        .SetAnchor({0.0f, 0.0f})
        .SetPivot({0.0f, 0.0f})
        .SetSizeDelta({button, button})
        .SetAnchoredPosition(corner + platform::Vec2(margin, margin));
}

void EndlessGamePanelView::Refresh(const EndlessSessionState& zSession) {
    const eGamePhase phase = zSession.GamePhase();
    if (CountdownPanel* countdown = m_countdownPanel.Get()) {
        countdown->RefreshView(zSession.CountdownTimeleft());
        countdown->SetNodeActive(phase == eGamePhase::game);
    }
    // The panel stays up during the continue offer as well, so the distance driven can still be
    // read. The countdown and the boost button are limited to the game phase.
    SetShown(m_container, phase == eGamePhase::game || phase == eGamePhase::continue_game);
    // The button goes away as soon as the boost is used, and also while the race is paused, so
    // that it cannot be pressed then.
    const bool boost = !zSession.UsedBoost() && !zSession.Paused() &&
                       zSession.SelectedBoost() != BoostGameData::eBoost::none && phase == eGamePhase::game;
    SetShown(m_boostContainer, boost);
    // Done on every refresh, even while the button is hidden, so a change of window size is
    // followed at once and the button is in place when it appears.
    if (platform::Node* button = m_boostButton.Get()) FitToInputExcludeArea(*button);
    if (boost) {
        if (Atlas::UISprite* icon = m_boostIcon.Get()) {
            icon->SetSprite(GameDataHelper::GetBoostSpriteNameForID(zSession.SelectedBoost()));
        }
    }
    if (EndlessSplitPanelView* split = m_splitPanel.Get()) split->UpdateSplitRoute(zSession);
    if (platform::ui::Text* distance = m_distanceLabel.Get()) {
        // The cast drops the fraction: 1234.9 shows as 1234.
        distance->SetText(Extensions::ToNumberString(static_cast<int64_t>(zSession.TravelDistance())));
    }
    if (platform::ui::Text* drift = m_driftLabel.Get()) {
        drift->SetText(Extensions::ToNumberString(static_cast<int64_t>(zSession.DriftDistance())));
    }
}

// Score, hearts and checkpoint outlast the end of the race until the timer passes SHOW_AFTER. The
// game-over card tests the same limit with the opposite comparison, so in the gameover phase the
// two never show together, not even at exactly that time.
bool EndlessGameInfoView::ContainerShown(const EndlessSessionState& zSession) {
    switch (zSession.GamePhase()) {
        case eGamePhase::game: return true;
        case eGamePhase::gameover:
        case eGamePhase::continue_game: return zSession.GameOverTimer() <= EndlessGameOverPanelView::SHOW_AFTER;
        default: return false;
    }
}

void EndlessGameInfoView::BeforeFirstRefresh(const EndlessSessionState& zSession) {
    if (ScoreBonusPanel* score = m_scorePanel.Get()) score->BeforeFirstRefresh(zSession);
    if (HealthPanel* hearts = m_healthPanel.Get()) {
        // The maximum is passed only here; RefreshView sends just the current health. This call
        // therefore has to come before the first RefreshView.
        hearts->BeforeFirstRefresh(zSession.VehicleHealth(), zSession.VehicleMaxHPInMode());
    }
    if (CheckpointPanel* checkpoint = m_checkpointPanel.Get()) {
        checkpoint->BeforeFirstRefresh(zSession.ShowInfinite(), zSession.DistToCheckpointRound());
    }
    SetShown(m_container, ContainerShown(zSession));
}

void EndlessGameInfoView::RefreshView(const EndlessSessionState& zSession, const EndlessPlayModeState& zState,
                                      float zDeltaTime) {
    if (ScoreBonusPanel* score = m_scorePanel.Get()) {
        score->RefreshView(zSession, zState.BaseScore(), zState.BonusScore(), zState.BonusStates(), zDeltaTime);
    }
    if (HealthPanel* hearts = m_healthPanel.Get()) {
        // While the offer stands, the currency bar has the top edge to itself. Shown before the refresh: hearts that
        // change while hidden could not play their alarm's end, and would throb on after a continue.
        hearts->SetNodeActive(!(zSession.GamePhase() == eGamePhase::continue_game &&
                                zSession.ContinueTimer() > EndlessContinuePanelView::SKIP_SECONDS));
        hearts->RefreshView(zSession.VehicleHealth());
    }
    if (CheckpointPanel* checkpoint = m_checkpointPanel.Get()) {
        checkpoint->RefreshView(zSession.ShowInfinite(), zSession.DistToCheckpointRound());
    }
    SetShown(m_container, ContainerShown(zSession));
}

void EndlessContinuePanelView::BeforeFirstRefresh(const EndlessSessionState& zSession) {
    // UpdateContinuePanel fills in the price and picks the button only while the panel is
    // inactive. Hiding it first makes sure that this happens even if the node starts out active.
    SetShown(m_panelContainer, false);
    UpdateContinuePanel(zSession);
}

void EndlessContinuePanelView::UpdateContinuePanel(const EndlessSessionState& zSession) {
    const bool offer = zSession.GamePhase() == eGamePhase::continue_game;
    const float timer = zSession.ContinueTimer();
    // This is the state the previous call left behind. It must be tested before the panel is
    // switched on below, otherwise a screen that opens straight into the offer would show it
    // without a price.
    const platform::Node* panel = m_panelContainer.Get();
    // Price and balance are read until the offer shows, then kept while it shows.
    if (panel && !panel->IsActive() && offer) {
        const int price = ContinuePrice();
        if (CurrencyView* cost = m_continueCostView.Get()) cost->Set(GameDataTypes::eCurrency::Gold, price);
        if (CurrencyView* cost = m_continueCostViewUnaffordable.Get()) {
            cost->Set(GameDataTypes::eCurrency::Gold, price);
        }
        // A balance that equals the price is affordable, which matches the test in the pay
        // handler. Exactly one of the two buttons is shown.
        const bool affordable = GoldBalance() >= price;
        SetShown(m_buyContinueButton, affordable);
        SetShown(m_buyContinueButtonUnaffordable, !affordable);
    }
    // The timer divides the offer in two. Up to and including 2.5 seconds only the skip area is
    // there; beyond that only the panel. Outside the offer both are hidden.
    SetShown(m_panelContainer, offer && timer > SKIP_SECONDS);
    SetShown(m_skipContainer, offer && timer <= SKIP_SECONDS);
}

void EndlessGameOverPanelView::BeforeFirstRefresh(const EndlessSessionState& zSession, float zDeltaTime) {
    // Comes before the refresh, because a screen that opens with the card already due advances the
    // animation in that very call.
    if (UIAnimationController* animation = m_gameOverAnimation.Get()) animation->Initialise();
    Refresh(zSession, zDeltaTime);
}

void EndlessGameOverPanelView::Refresh(const EndlessSessionState& zSession, float zDeltaTime) {
    // Strictly later than SHOW_AFTER, the moment at which ContainerShown gives up the info panel.
    const bool shown = zSession.GamePhase() == eGamePhase::gameover && zSession.GameOverTimer() > SHOW_AFTER;
    SetShown(m_container, shown);
    SetShown(m_skipContainer, false);
    if (platform::ui::Text* score = m_scoreLabel.Get(); score && shown) {
        // Worked out from the session and not from the display score, which may still have pop-ups
        // running. It is computed only while the card shows.
        score->SetText(Extensions::ToNumberString(ScoreHelper::GetScoreForSession(zSession, true).TotalScore));
    }
    UIAnimationController* animation = m_gameOverAnimation.Get();
    if (shown && animation && !animation->IsComplete()) {
        // A delta of zero would leave the card stuck at the start of its animation, so each step
        // is at least MIN_FRAME_TIME long.
        animation->UpdateTime(std::max(zDeltaTime, GameSessionControllerBase::MIN_FRAME_TIME));
    }
}

void EndlessGameMessagePanelView::UpdateMessage(const EndlessSessionState& zSession) {
    if (!zSession.HasGameMessage()) return;
    // The frame just after a split still counts as being at the fork, so a message raised as the
    // route ends gets the fork's height too.
    const bool atFork = zSession.LastFrameWasSplit() || zSession.InSplitRoute();
    platform::ui::RectOf(GetNode()).SetAnchor({0.5f, atFork ? m_forkHeight : 0.5f});
    if (platform::ui::Text* label = m_messageLabel.Get()) label->SetText(zSession.GameMessage());
    if (platform::anim::Animator* animator = m_animator.Get()) {
        // Each animation is played from 0, so a new message starts from the beginning even if the
        // one before it was still running. A type not listed changes the text but plays nothing.
        switch (zSession.GameMessageType()) {
            case GameMessageTypes::eMessageType::delayPulse: animator->Play(DELAY_PULSE_STATE, 0.0f); break;
            case GameMessageTypes::eMessageType::pulse: animator->Play(PULSE_STATE, 0.0f); break;
            case GameMessageTypes::eMessageType::simple: animator->Play(SIMPLE_STATE, 0.0f); break;
            default: break;
        }
    }
    // Clears the message in the session; otherwise HasGameMessage would stay true and the
    // animation would restart every frame. It comes last because the event may end the race, after
    // which zSession must not be touched. Callers have to fetch the session again for the same
    // reason.
    EventProcessor::TriggerEvent(GameMessageEvent(false, GameMessageTypes::eMessageType::none, ""));
}

// The screen.

void EndlessPlayMode::BeforeFirstUpdate() {
    ModeBase::BeforeFirstUpdate();
    const EndlessSessionState* session = EndlessSessionHelper::ObtainSessionState();
    // Without a session the panels keep the state they were built with and the music is not
    // started.
    if (!session) {
        ConsoleOut::LogError("The Endless race display opened without an Endless race");
        return;
    }
    const float dt = platform::Time::Delta();
    if (EndlessGameInfoView* info = m_infoPanel.Get()) info->BeforeFirstRefresh(*session);
    if (EndlessGamePanelView* game = m_gamePanel.Get()) game->Refresh(*session);
    if (EndlessContinuePanelView* offer = m_continuePanel.Get()) offer->BeforeFirstRefresh(*session);
    if (EndlessGameOverPanelView* over = m_gameOverPanel.Get()) over->BeforeFirstRefresh(*session, dt);
    // Placed after the other panels because it is the one that raises an event. They can all use
    // the first pointer without another check.
    if (EndlessGameMessagePanelView* message = m_messagePanel.Get()) {
        message->UpdateMessage(*session);
        // Assigns and tests in one step. If the race is gone, the music does not start either.
        if (!(session = EndlessSessionHelper::ObtainSessionState())) return;
    }
    if (MusicManager* music = MusicManager::Instance()) music->PlayMusic(MusicManager::Track::Endless, false);
}

void EndlessPlayMode::UpdateWhenFullyActive(float zRealDT, float zDT) {
    // Only the base class receives zRealDT. The card's animation and the score pop-ups run on zDT.
    ModeBase::UpdateWhenFullyActive(zRealDT, zDT);
    // Looked up again after each panel that raises an event: an event may end the race.
    const EndlessSessionState* session = EndlessSessionHelper::ObtainSessionState();
    if (!session) return;
    if (EndlessGamePanelView* game = m_gamePanel.Get()) game->Refresh(*session);
    if (EndlessContinuePanelView* offer = m_continuePanel.Get()) offer->UpdateContinuePanel(*session);
    if (EndlessGameOverPanelView* over = m_gameOverPanel.Get()) over->Refresh(*session, zDT);
    if (EndlessGameMessagePanelView* message = m_messagePanel.Get()) {
        message->UpdateMessage(*session);
        // The info panel below needs a live session, so it is skipped for this frame if the
        // message event ended the race.
        if (!(session = EndlessSessionHelper::ObtainSessionState())) return;
    }
    // Null when another mode's state is current, in which case the info panel keeps what it last
    // drew.
    const auto* state = dynamic_cast<const EndlessPlayModeState*>(StateManager::Common().Modes().CurrentState());
    if (EndlessGameInfoView* info = m_infoPanel.Get(); info && state) info->RefreshView(*session, *state, zDT);
}

// The buttons.

void EndlessPlayModeInputs::Bind(const Buttons& zButtons) {
    m_boostButton = zButtons.boost;
    m_skipGameOver = zButtons.skipGameOver;
    m_skipContinue = zButtons.skipContinue;
    m_spendGoldToContinueButton = zButtons.spendGold;
    m_watchAdToContinueButton = zButtons.watchAdvert;
    m_quitButton = zButtons.quit;
    // Handlers are plain function pointers to static methods, so a button holds no pointer to this
    // component. Null buttons are passed over.
    const auto bind = [](platform::ui::Button* zButton, void (*zHandler)()) {
        if (zButton) zButton->SetOnClick(zHandler);
    };
    bind(zButtons.boost, &OnBoostPressed);
    bind(zButtons.skipGameOver, &OnSkipPressed);
    bind(zButtons.skipContinue, &OnSkipPressed);
    bind(zButtons.spendGold, &OnSpendGoldPressed);
    // Shares its handler with the affordable button; the processor decides by the balance whether
    // to open the alert or continue.
    bind(zButtons.spendGoldUnaffordable, &OnSpendGoldPressed);
    bind(zButtons.watchAdvert, &OnWatchAdToContinuePressed);
    bind(zButtons.quit, &OnQuitPressed);
}

void EndlessPlayModeInputs::OnBoostPressed() { EventProcessor::TriggerUserInputEvent(EndlessUseBoostEvent()); }
// Serves both skip buttons, the one on the game-over card and the one before the continue offer.
void EndlessPlayModeInputs::OnSkipPressed() { EventProcessor::TriggerUserInputEvent(EndlessSkipGameOverEvent()); }
void EndlessPlayModeInputs::OnQuitPressed() { EventProcessor::TriggerUserInputEvent(EndlessPlayDontContinueEvent()); }

void EndlessPlayModeInputs::OnSpendGoldPressed() {
    // The second callback goes on to the not-enough-gold alert and runs only from there. With
    // enough gold neither callback is used.
    EventProcessor::TriggerUserInputEvent(EndlessPlayPayToContinueEvent([] {}, [] { OpenGoldStore(); }));
}

void EndlessPlayModeInputs::OnWatchAdToContinuePressed() {
    Analytics& analytics = Analytics::Instance();
    // The properties are reset first and sent last, so the event does not carry values left over
    // from an earlier one.
    analytics.ResetProperties("Continue", true);
    analytics.AddProperty("ContinueType", "WatchAd");
    analytics.SendEvent("Continue", true);
    // The result comes back to OnAdvertCallback through the processor, after it has resumed the
    // sound.
    EventProcessor::TriggerUserInputEvent(EndlessPlayWatchAdEvent(&OnAdvertCallback));
}

void EndlessPlayModeInputs::OnAdvertCallback(eAdvertResult zResult) {
    if (zResult == eAdvertResult::success) {
        // Through the input slot, so the continue lands on a later frame than the video's answer.
        EventProcessor::TriggerUserInputEvent(EndlessContinueEvent(EndlessContinueEvent::eContinueType::advert));
        return;
    }
    // No continue is raised on a failure, so the player gets only the alert.
    EventProcessor::TriggerEvent(ShowAlertEvent(GameAlertHelper::GetNoAdvertAvailableAlert()));
}

// The title's lines.

void RegisterEndlessPlayState() {
    // Lets the factory build this state by its mode when the screen is opened.
    ModeStateFactory::Register(eMode::EndlessPlay, &ModeStateFactory::Create<EndlessPlayModeState>);
    // The race feed asks for a score step through this hook. It sets off the chain from the event
    // to the controller and on to UpdateScore, without which the display score would stand still.
    EndlessPlayDebugView::s_refreshScore = [] { EventProcessor::TriggerEvent(EndlessPlayUpdateScoreEvent()); };
}

void AddEndlessPlayController(KorvaneModesControllerHolder& zHolder) {
    // This is the controller that FindController looks up. While it is missing, score updates are
    // ignored without an error.
    zHolder.CreateController<EndlessPlayModeController>();
}

// The four HandleEvent overloads belong to this node, which also holds the pending advert
// callback.
void AddEndlessPlayProcessor(EventProcessorNode& zModes) { zModes.AddChild<EndlessPlayModeEventProcessor>(); }

}  // namespace Tessarine::Game
