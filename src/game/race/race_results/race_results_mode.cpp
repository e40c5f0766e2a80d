/*
 * Fits the shared results screen to the Classic and Challenge sessions. Each state works out its
 * starting values from the session while it is constructed, whereas each mode looks the session up
 * again whenever it is asked. The builders describe a screen in a ResultsLook, let
 * BuildResultsScreen make it, and then bind the inputs to the buttons it returns.
 */
#include "game/race/race_results/race_results_mode.h"

#include "game/data/user_data.h"
#include "game/race/challenge_session.h"
#include "game/race/classic_session.h"

namespace Tessarine::Game {

namespace {
// Every reward but the gold is a tile; the gold is claimed through the popup.
ResultsStart ChallengeStart(const ChallengeSessionState* zSession) {
    ResultsStart start = ResultsStart::Of(zSession);
    // No session counts as no medal. This replaces the value that Of gave, so it must come after
    // that call.
    start.skipped = !zSession || zSession->EventMedal() == ChallengeGameData::eChallengeMedals::none;
    // The gold has no tile, so the time of one animation comes off: a rewardDuration of three
    // animation lengths becomes two.
    if (zSession && zSession->HasGoldReward()) start.rewardDuration -= GameSessionStateBase::SCORE_ANIMATION_DURATION;
    return start;
}
}  // namespace

void ChallengeResultsKind::RaiseOffer() { EventProcessor::TriggerUserInputEvent(ChallengeSessionClaimRewardEvent()); }

ClassicResultsModeState::ClassicResultsModeState(ModeParamsPtr zParams)
    : GameResultsModeState(std::move(zParams), ResultsStart::Of(ClassicSessionHelper::ObtainSessionState())) {
    CrateShards = MetaData::Instance().User().Inventory().GetCrateProgress(GameDataTypes::eRaceType::Classic);
    // Without a session CrateType keeps its default, regular; the shards come from the inventory
    // and need no session.
    if (const ClassicSessionState* session = ClassicSessionHelper::ObtainSessionState()) {
        CrateType = session->NextCrateType();
    }
}

ChallengeResultsModeState::ChallengeResultsModeState(ModeParamsPtr zParams)
    : GameResultsModeState(std::move(zParams), ChallengeStart(ChallengeSessionHelper::ObtainSessionState())) {}

const GameSessionStateBase* ClassicResultsMode::Session() const { return ClassicSessionHelper::ObtainSessionState(); }

const GameSessionStateBase* ChallengeResultsMode::Session() const {
    return ChallengeSessionHelper::ObtainSessionState();
}

// Uses the same HasGoldReward test as ChallengeStart. The two must agree, or gold taken out of the
// reveal time would not be offered either.
bool ChallengeResultsMode::Offers(const GameSessionStateBase& zSession) const {
    const auto* session = dynamic_cast<const ChallengeSessionState*>(&zSession);
    return session && session->HasGoldReward();
}

ClassicResultsMode& BuildClassicResultsScreen() {
    const ResultsLook look{
        .name = "ClassicResultsScreen",
        .title = &Localization::Screen_Results_Classic,
        .retro = true,
        .addMode = [](platform::Node& zNode) -> GameResultsMode& { return zNode.Add<ClassicResultsMode>(); },
        .addScores = [](platform::Node& zNode) -> ScoresView& { return zNode.Add<ClassicScoresView>(); },
        .addRewards = [](platform::Node& zNode) -> RewardsView& { return zNode.Add<ClassicRewardsView>(); },
    };
    ResultsScreen built = BuildResultsScreen(look);
    built.screen.Add<ClassicResultsModeInputs>().Bind(built.quit, built.skip);
    // The downcast holds only because addMode adds this very type; change the two together.
    return static_cast<ClassicResultsMode&>(built.mode);
}

ChallengeResultsMode& BuildChallengeResultsScreen() {
    // Unlike the Classic look, this one sets offer, offerName and medal; the offer is the third
    // button bound below.
    const ResultsLook look{
        .name = "ChallengeResultsScreen",
        .title = &Localization::Screen_Results_Challenge,
        .offer = &Localization::Screen_Results_Claim_Reward,
        .offerName = "ClaimReward",
        .medal = true,
        .addMode = [](platform::Node& zNode) -> GameResultsMode& { return zNode.Add<ChallengeResultsMode>(); },
        .addScores = [](platform::Node& zNode) -> ScoresView& { return zNode.Add<ChallengeScoresView>(); },
        .addRewards = [](platform::Node& zNode) -> RewardsView& { return zNode.Add<ChallengeRewardsView>(); },
    };
    ResultsScreen built = BuildResultsScreen(look);
    built.screen.Add<ChallengeResultsModeInputs>().Bind(built.quit, built.skip, built.offer);
    return static_cast<ChallengeResultsMode&>(built.mode);
}

}  // namespace Tessarine::Game
