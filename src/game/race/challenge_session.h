// The Challenge race: one stage against a challenge's three medal targets, as beat the clock (finish fast),
// survival (drive far before the fourth hit) or collection (gather pick-ups before the time runs out).
#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/data/records/refresh_records.h"
#include "game/race/session_controller.h"

namespace Tessarine::Game {

struct IWritableChallengeSessionState {
    std::string m_challengeUID;
    std::shared_ptr<const ChallengeGameData> m_challengeData;  // the catalogue's record, shared
    int m_collectedItems = 0;
    float m_distToFinishLine = 0.0f;  // feet, never negative
    ChallengeGameData::eChallengeMedals m_eventMedal = ChallengeGameData::eChallengeMedals::none;

protected:
    ~IWritableChallengeSessionState() = default;
};

class ChallengeSessionState final : public GameSessionStateBase, private IWritableChallengeSessionState {
public:
    using eChallengeType = ChallengeGameData::eChallengeType;
    using eChallengeMedals = ChallengeGameData::eChallengeMedals;
    static constexpr int START_HIT_POINTS = 4;  // shown as two hearts

    ChallengeSessionState();
    eSession SessionType() const override { return eSession::Challenge; }
    GameDataTypes::eRaceType RaceType() const override { return GameDataTypes::eRaceType::Challenge; }
    IWritableChallengeSessionState& WritableChallenge() { return *this; }

    const std::string& ChallengeUID() const { return m_challengeUID; }
    const ChallengeGameData* ChallengeData() const { return m_challengeData.get(); }
    eChallengeType ChallengeType() const {
        return m_challengeData ? m_challengeData->ChallengeType() : eChallengeType::None;
    }
    int CollectedItems() const { return m_collectedItems; }
    float DistToFinishLine() const { return m_distToFinishLine; }
    eChallengeMedals EventMedal() const { return m_eventMedal; }
    bool HasGoldReward() const;

    // The medal that a total earns in this race. A beat-the-clock time counts only once the road is finished:
    // a crash early on has a short time but no medal.
    eChallengeMedals MedalForTotal(int zTotal) const;
};

struct ChallengeSessionSelectChallengeEvent;
struct ChallengeSessionCollectEvent;
struct ChallengeSessionClaimRewardEvent;

class ChallengeSessionController final : public GameSessionControllerBase {
public:
    static constexpr std::array<int, 5> BEEP_MARKS_MS = {1000, 2000, 3000, 4000, 5000};

    eSession Kind() const override { return eSession::Challenge; }
    ChallengeSessionState* State() const;
    IWritableChallengeSessionState* WritableChallenge() const;

    void Update(float zDeltaTime, float zDeltaDist, float zDeltaDrift) override;
    void ChangePhase(eGamePhase zPhase) override;
    void OnCrash() override;
    void OnGameOver() override;
    void RequestRewards() override;
    int GetHighscore() const override;
    void SendGameOverMessage() override;
    void GoToResultsScreen() override;

    void SetChallenge(const std::string& zChallengeUID);
    void Collect();
    void ClaimReward();
    void OnRewardsReceived(bool zSuccess, const std::vector<RewardItem>& zRewards) override;

private:
    // Ends the race on the time limit; the game time is cut to the limit's whole seconds.
    void RunOutOfTime(eHowEnded zHowEnded);
    void SetGameTimeToLimit();

    float m_previousTimeLeft = 0.0f;  // milliseconds, the frame before
};

class ChallengeSessionEventProcessor final : public GameSessionEventProcessorBase {
public:
    GameSessionControllerBase& Controller() override;
    ChallengeSessionController* ChallengeController();
    using GameSessionEventProcessorBase::HandleEvent;
    void HandleEvent(GameCompleteSetupEvent& zEvent) override;
    void HandleEvent(ChallengeSessionSelectChallengeEvent& zEvent);
    void HandleEvent(ChallengeSessionCollectEvent& zEvent);
    void HandleEvent(ChallengeSessionClaimRewardEvent& zEvent);
};

using ChallengeSessionEventBase = EventArea<SessionEventBase, ChallengeSessionEventProcessor>;

struct ChallengeSessionSelectChallengeEvent final
    : Event<ChallengeSessionSelectChallengeEvent, ChallengeSessionEventBase> {
    explicit ChallengeSessionSelectChallengeEvent(std::string zUID) : ChallengeUID(std::move(zUID)) {}
    const std::string ChallengeUID;
};
struct ChallengeSessionCollectEvent final : UserInput<ChallengeSessionCollectEvent, ChallengeSessionEventBase> {};
struct ChallengeSessionClaimRewardEvent final : UserInput<ChallengeSessionClaimRewardEvent, ChallengeSessionEventBase> {
};

struct ChallengeSessionHelper {
    static bool HasSession();
    static ChallengeSessionState* ObtainSessionState();
    static ChallengeSessionController* Controller();
};

}  // namespace Tessarine::Game
