// The leaderboard panel beside the pre-race screens: a title, rows of rank, name and score with the player's own
// in green, and arrows that switch between the global and the friends board.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/leaderboard_entries.h"
#include "game/framework/layers/overlays.h"
#include "platform/ui/controls.h"
#include "platform/ui/text.h"

namespace Tessarine {

// What a pre-race mode state offers the panel; the Endless, Classic and Challenge states implement it.
class ILeaderboardModeState {
public:
    virtual ~ILeaderboardModeState() = default;
    virtual bool ShowLeaderboard() const = 0;
    virtual LeaderboardEntries LeaderboardState() const = 0;
    virtual LeaderboardEntries SocialLeaderboardState() const = 0;
};

class LeaderboardsOverlayState final : public OverlayState<eOverlayType::Leaderboards> {
public:
    static constexpr float ENDLESS_HEIGHT = 780.0f;  // canvas units
    static constexpr float OTHER_HEIGHT = 820.0f;

    // Takes the lists of the pre-race screen coming in, and starts on the global board.
    LeaderboardsOverlayState();
    eLeaderboard LeaderboardType() const { return m_leaderboardType; }
    float LeaderboardHeight() const { return m_leaderboardHeight; }
    const LeaderboardEntries& GlobalEntries() const { return m_globalLeaderboardEntries; }
    const LeaderboardEntries& FriendEntries() const { return m_socialLeaderboardEntries; }
    // Null, and logged, for a board that is neither.
    const std::vector<LeaderboardEntryState>* GetCurrentLeaderboardEntries() const;

private:
    friend class LeaderboardsOverlayController;
    // The controller's face: which board shows.
    struct IWritableLeaderboardsOverlayState {
        LeaderboardsOverlayState& m_self;
        void LeaderboardType(eLeaderboard zType) { m_self.m_leaderboardType = zType; }
    };
    IWritableLeaderboardsOverlayState Edit() { return {*this}; }

    eLeaderboard m_leaderboardType = eLeaderboard::Global;
    float m_leaderboardHeight = 0.0f;
    LeaderboardEntries m_globalLeaderboardEntries;
    LeaderboardEntries m_socialLeaderboardEntries;
};

class LeaderboardsOverlayController {
public:
    LeaderboardsOverlayState* State() const;
    void SetLeaderboard(eLeaderboard zLeaderboardType);
};
LeaderboardsOverlayController& LeaderboardsController();

struct LeaderboardsOverlayShowLeaderboardEvent;

class LeaderboardsOverlayEventProcessor final : public EventProcessorNode {
public:
    void HandleEvent(LeaderboardsOverlayShowLeaderboardEvent& zEvent);
};

using LeaderboardsOverlayEventBase = EventArea<OverlaysEventBase, LeaderboardsOverlayEventProcessor>;

struct LeaderboardsOverlayShowLeaderboardEvent final
    : UserInput<LeaderboardsOverlayShowLeaderboardEvent, LeaderboardsOverlayEventBase> {
    explicit LeaderboardsOverlayShowLeaderboardEvent(eLeaderboard zType) : LeaderboardType(zType) {}
    const eLeaderboard LeaderboardType;
};

class LeaderboardEntryView final : public platform::Component {
public:
    static constexpr platform::Color PLAYER_COLOUR{71 / 255.0f, 249 / 255.0f, 30 / 255.0f, 1.0f};

    void UpdateView(const LeaderboardEntryState& zState);

    platform::Ref<platform::Node> m_background;  // the stripe of every other row
    platform::Ref<platform::ui::Text> m_rankLabel;
    platform::Ref<platform::ui::Text> m_usernameLabel;
    platform::Ref<platform::ui::Text> m_scoreLabel;
};

class LeaderboardView final : public platform::Component {
public:
    void RefreshView(const std::vector<LeaderboardEntryState>* zEntries);
    const std::vector<platform::Ref<LeaderboardEntryView>>& GetLeaderboardEntries();

    platform::Ref<platform::Node> m_entriesContainer;

private:
    std::vector<platform::Ref<LeaderboardEntryView>> m_leaderboardEntries;  // in hierarchy order, found once
    bool m_isFound = false;
};

class LeaderboardsOverlay final : public OverlayBase {
public:
    eOverlayType getType() const override { return eOverlayType::Leaderboards; }
    // On a pre-race screen that is fully in and asks for its board.
    bool IsVisible() override;
    void BeforeFirstRefresh() override;
    void RefreshView() override;

    platform::Ref<platform::Node> m_container;
    platform::Ref<LeaderboardView> m_leaderboardView;
    platform::Ref<platform::ui::Text> m_leaderboardTitle;

private:
    void Draw(const LeaderboardsOverlayState& zState);
    eLeaderboard m_lastLeaderboardType = eLeaderboard::None;
};

class LeaderboardsOverlayInputs final : public platform::Component {
public:
    void Bind(platform::ui::Button* zNext, platform::ui::Button* zPrevious);
    static void OnNextPressed() { Switch("Fail to evaluate next leaderboard"); }
    static void OnPreviousPressed() { Switch("Fail to evaluate previous leaderboard"); }

private:
    static void Switch(std::string_view zFailure);
};

}  // namespace Tessarine
