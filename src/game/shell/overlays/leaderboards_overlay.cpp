/*
 * Shows the global and friends leaderboards over the pre-race screens and switches between them.
 * The overlay's state takes both lists and the panel height from the current mode when it is
 * constructed. An arrow press raises an event, whose processor has the controller write the other
 * board's type into that state; the next RefreshView sees that the type differs from the one last
 * drawn and redraws the title and rows. The state is looked up afresh each time and may be null,
 * in which case nothing is changed or drawn.
 */
#include "game/shell/overlays/leaderboards_overlay.h"

#include "game/framework/core/console_out.h"
#include "game/framework/core/utils.h"
#include "game/framework/navigation/navigation.h"
#include "game/framework/ui_kit/formats.h"
#include "game/framework/ui_sounds.h"
#include "game/services/localization.h"
#include "platform/core/text.h"
#include "platform/ui/rect_transform.h"

namespace Tessarine {

namespace {
// Null both when there is no current state and when the current mode's state has no leaderboards.
const ILeaderboardModeState* PreRaceState() {
    const ModesStateHolder& modes = StateManager::Common().Modes();
    return dynamic_cast<const ILeaderboardModeState*>(modes.CurrentState());
}
}  // namespace

LeaderboardsOverlayState::LeaderboardsOverlayState() {
    const ModesStateHolder& modes = StateManager::Common().Modes();
    const ILeaderboardModeState* preRace = PreRaceState();
    // On this return and the one for other modes, the height and both lists keep their defaults.
    if (!preRace) return;
    if (modes.IsCurrentMode(eMode::Endless)) {
        m_leaderboardHeight = ENDLESS_HEIGHT;
    } else if (modes.IsCurrentMode(eMode::Classic) || modes.IsCurrentMode(eMode::Challenge)) {
        m_leaderboardHeight = OTHER_HEIGHT;
    } else {
        return;
    }
    // Taken once: later code here reads the lists from this state and does not ask the mode again.
    m_globalLeaderboardEntries = preRace->LeaderboardState();
    m_socialLeaderboardEntries = preRace->SocialLeaderboardState();
}

// The result may be null, for an unknown type or a list that was never set; RefreshView then hides
// the rows.
const std::vector<LeaderboardEntryState>* LeaderboardsOverlayState::GetCurrentLeaderboardEntries() const {
    switch (m_leaderboardType) {
        case eLeaderboard::Global: return m_globalLeaderboardEntries.get();
        case eLeaderboard::Friend: return m_socialLeaderboardEntries.get();
        default:
            ConsoleOut::LogError("Can't return current leaderboard for type {}", m_leaderboardType);
            return nullptr;
    }
}

LeaderboardsOverlayController& LeaderboardsController() {
    static LeaderboardsOverlayController s_controller;
    return s_controller;
}

// Null when the active overlays hold no leaderboard state, so callers must check it.
LeaderboardsOverlayState* LeaderboardsOverlayController::State() const {
    return dynamic_cast<LeaderboardsOverlayState*>(
        StateManager::Common().Overlays().GetActiveOverlayState(eOverlayType::Leaderboards));
}

void LeaderboardsOverlayController::SetLeaderboard(eLeaderboard zLeaderboardType) {
    // Changes only the type; the drawing follows in RefreshView. With no active state the request
    // is dropped.
    if (LeaderboardsOverlayState* state = State()) state->Edit().LeaderboardType(zLeaderboardType);
}

void LeaderboardsOverlayEventProcessor::HandleEvent(LeaderboardsOverlayShowLeaderboardEvent& zEvent) {
    LeaderboardsController().SetLeaderboard(zEvent.LeaderboardType);
}

void LeaderboardEntryView::UpdateView(const LeaderboardEntryState& zState) {
    // Even display indices get the stripe: 0, 2 and 4 are striped, 1 and 3 are plain.
    if (platform::Node* stripe = m_background.Get()) stripe->SetActive(zState.DisplayIndex % 2 == 0);
    const platform::Color colour = zState.IsPlayer ? PLAYER_COLOUR : platform::WHITE;
    // The pairs hold references to the labels and texts, not copies, so the array must not outlive
    // this call.
    const std::pair<const platform::Ref<platform::ui::Text>&, const std::string&> labels[] = {
        {m_rankLabel, zState.Rank}, {m_usernameLabel, zState.Username}, {m_scoreLabel, zState.Score}};
    for (const auto& [label, text] : labels) {
        if (platform::ui::Text* shown = label.Get()) {
            // Set on each update, since a row that showed the player may show someone else after a
            // switch and must lose the highlight.
            shown->SetColor(colour);
            shown->SetText(text);
        }
    }
}

const std::vector<platform::Ref<LeaderboardEntryView>>& LeaderboardView::GetLeaderboardEntries() {
    if (!m_isFound) {
        platform::Node* container = m_entriesContainer.Get();
        if (container) {
            for (LeaderboardEntryView* row : container->GetAllInChildren<LeaderboardEntryView>()) {
                m_leaderboardEntries.emplace_back(row);
            }
        }
        // The search is repeated until the container exists, then never again: rows added to it
        // later are not picked up.
        m_isFound = container != nullptr;
    }
    return m_leaderboardEntries;
}

void LeaderboardView::RefreshView(const std::vector<LeaderboardEntryState>* zEntries) {
    const auto& rows = GetLeaderboardEntries();
    // The number of rows is the limit. With 8 rows, 3 entries fill rows 0 to 2 and hide the other
    // five, while 12 entries show just the first 8.
    for (size_t i = 0; i < rows.size(); ++i) {
        LeaderboardEntryView* row = rows[i].Get();
        if (!row) continue;
        const bool hasEntry = zEntries && i < zEntries->size();
        row->SetNodeActive(hasEntry);
        if (hasEntry) row->UpdateView((*zEntries)[i]);
    }
}

bool LeaderboardsOverlay::IsVisible() {
    const ModesStateHolder& modes = StateManager::Common().Modes();
    if (!modes.IsCurrentMode(eMode::Endless) && !modes.IsCurrentMode(eMode::Classic) &&
        !modes.IsCurrentMode(eMode::Challenge)) {
        return false;
    }
    const ILeaderboardModeState* preRace = PreRaceState();
    // A non-null preRace was cast from the current state, so CurrentState() can be dereferenced
    // here; keep that test first.
    return preRace && modes.CurrentState()->IsFullyActive() && preRace->ShowLeaderboard();
}

void LeaderboardsOverlay::Draw(const LeaderboardsOverlayState& zState) {
    if (platform::ui::Text* title = m_leaderboardTitle.Get()) {
        title->SetText(std::string(zState.LeaderboardType() == eLeaderboard::Global
                                       ? Localization::Overlay_Leaderboard_Global_Title.Str
                                       : Localization::Overlay_Leaderboard_Social_Title.Str));
    }
    if (LeaderboardView* view = m_leaderboardView.Get()) view->RefreshView(zState.GetCurrentLeaderboardEntries());
    // Remembered so that RefreshView redraws only after a switch.
    m_lastLeaderboardType = zState.LeaderboardType();
}

void LeaderboardsOverlay::BeforeFirstRefresh() {
    const LeaderboardsOverlayState* state = LeaderboardsController().State();
    if (!state) return;
    if (platform::Node* container = m_container.Get())
        platform::ui::RectOf(*container).SetHeight(state->LeaderboardHeight());
    // Drawn without comparing types, so the first board appears even if its type equals the
    // initial m_lastLeaderboardType.
    Draw(*state);
}

void LeaderboardsOverlay::RefreshView() {
    const LeaderboardsOverlayState* state = LeaderboardsController().State();
    // Compares the type alone: new entries under the same type do not cause a redraw.
    if (state && state->LeaderboardType() != m_lastLeaderboardType) Draw(*state);
}

void LeaderboardsOverlayInputs::Bind(platform::ui::Button* zNext, platform::ui::Button* zPrevious) {
    if (zNext) zNext->SetOnClick(&OnNextPressed);
    if (zPrevious) zPrevious->SetOnClick(&OnPreviousPressed);
}

// With two boards, next and previous lead to the same place: Global goes to Friend and Friend to
// Global. The caller's message is logged when there is no state or its type is neither of these,
// and then no sound plays and no event is raised.
void LeaderboardsOverlayInputs::Switch(std::string_view zFailure) {
    const LeaderboardsOverlayState* state = LeaderboardsController().State();
    const eLeaderboard current = state ? state->LeaderboardType() : eLeaderboard::None;
    if (current != eLeaderboard::Global && current != eLeaderboard::Friend) {
        ConsoleOut::LogError(zFailure);
        return;
    }
    UiSounds::Play(&IUiSounds::ScrollItem);
    EventProcessor::TriggerUserInputEvent(LeaderboardsOverlayShowLeaderboardEvent(
        current == eLeaderboard::Global ? eLeaderboard::Friend : eLeaderboard::Global));
}

}  // namespace Tessarine
