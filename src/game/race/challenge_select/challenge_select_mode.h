// The Challenge select screen: the challenges in groups, one per stage in the challenge order, after a group of
// limited-time challenges once Classic is open. A row shows the stage, the kind and the medal earned; the rows of
// stages not yet driven are greyed and only say how to open them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/framework/navigation/navigation_manager.h"
#include "game/race/race_modes.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

namespace Tessarine::Game {

struct ChallengeItemState {
    explicit ChallengeItemState(const ChallengeGameData& zChallenge);
    std::string m_challengeUID;
    bool m_isLimitedTimeEvent = false;
    platform::DateTime m_endDate;
    StageGameData::eStage m_stageID = StageGameData::eStage::none;
    int m_challengeIndex = 0;
    ChallengeGameData::eChallengeType m_challengeType = ChallengeGameData::eChallengeType::None;
    ChallengeGameData::eChallengeMedals m_challengeMedal = ChallengeGameData::eChallengeMedals::none;
    bool m_locked = false;  // the stage has not been driven; a Classic-stage challenge never is
};

struct ChallengeGroupState {
    std::string Name;
    std::vector<ChallengeItemState> Challenges;
    bool GroupLocked = false;
};

class ChallengeSelectModeState final : public ModeState<eMode::ChallengeSelect, ChallengeSelectModeParams> {
public:
    explicit ChallengeSelectModeState(ModeParamsPtr zParams);
    const std::vector<ChallengeGroupState>& Groups() const { return m_groups; }

private:
    std::vector<ChallengeGroupState> m_groups;  // built once, from the player's data at opening
};

class ChallengeSelectModeController final : public ModeController {
public:
    eMode getMode() const override { return eMode::ChallengeSelect; }
    // Backing out of the list ends the Challenge session.
    void OnBack() override;
};

struct SelectChallengeEvent;

class ChallengeSelectModeEventProcessor final : public EventProcessorNode {
public:
    void HandleEvent(SelectChallengeEvent& zEvent);
};

using ChallengeSelectModeEventBase = EventArea<ModeEventBase, ChallengeSelectModeEventProcessor>;
struct SelectChallengeEvent final : UserInput<SelectChallengeEvent, ChallengeSelectModeEventBase> {
    explicit SelectChallengeEvent(std::string zUID) : SelectChallengeUID(std::move(zUID)) {}
    const std::string SelectChallengeUID;
};

using SelectChallengeCallback = std::function<void(const std::string&)>;

// One row: tapping it hands its id to the callback, locked or not; the processor decides.
class ChallengeView final : public platform::Component {
public:
    void BeforeFirstRefresh(const ChallengeItemState& zItem);
    void AddListener(SelectChallengeCallback zCallback) { m_selectCallback = std::move(zCallback); }
    void OnChallengePressed();

    platform::Ref<platform::ui::Button> m_button;
    platform::Ref<platform::ui::Image> m_background;
    platform::Ref<platform::ui::Image> m_stagePreview;
    platform::Ref<platform::ui::Image> m_challengeIcon;
    platform::Ref<platform::ui::Image> m_rewardGoldIcon;
    platform::Ref<platform::ui::Image> m_rewardSilverIcon;
    platform::Ref<platform::ui::Image> m_rewardBronzeIcon;
    platform::Ref<platform::ui::Text> m_stageName;
    platform::Ref<platform::ui::Text> m_kindName;
    std::string m_challengeUID;
    bool m_locked = false;

private:
    SelectChallengeCallback m_selectCallback;
};

using RowTemplate = std::function<ChallengeView&(platform::Node& zParent)>;

class ChallengesGroupView final : public platform::Component {
public:
    void BeforeFirstRefresh(const ChallengeGroupState& zGroup, RowTemplate zTemplate);
    void AfterLastRefresh();
    void AddListener(SelectChallengeCallback zCallback) { m_selectChallengeCallback = std::move(zCallback); }

    platform::Ref<platform::ui::Text> m_groupTitleLabel;
    platform::Ref<platform::Node> m_challengesGroup;

private:
    std::vector<platform::Ref<ChallengeView>> m_challenges;
    SelectChallengeCallback m_selectChallengeCallback;
};

class ChallengesScrollView final : public platform::Component {
public:
    void BeforeFirstRefresh();
    void AfterLastRefresh();
    void AddListener(SelectChallengeCallback zCallback) { m_selectChallengeCallback = std::move(zCallback); }

    std::function<ChallengesGroupView&(platform::Node& zParent)> m_groupTemplate;
    RowTemplate m_challengeTemplate;
    platform::Ref<platform::Node> m_content;  // the scroll area's content

private:
    std::vector<platform::Ref<ChallengesGroupView>> m_groups;
    SelectChallengeCallback m_selectChallengeCallback;
};

class ChallengeSelectMode final : public ModeBase {
public:
    eMode getMode() const override { return eMode::ChallengeSelect; }
    void BeforeFirstUpdate() override;
    void AfterLastUpdate() override;

    platform::Ref<ChallengesScrollView> m_scrollView;
};

class ChallengeSelectModeInputs final : public platform::Component {
public:
    void Bind(ChallengesScrollView& zScrollView);
    static void OnChallengeSelected(const std::string& zChallengeUID);
};

ChallengeSelectMode& BuildChallengeSelectScreen();

}  // namespace Tessarine::Game
