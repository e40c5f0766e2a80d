// The crate popups: the gold check of a purchase, the taps of a reveal, reveal-all, a reply without rewards or one
// that comes after the popup has gone, the badge of rewards to come, and which rewards fill their card.
#include "game/frontend/crates/crate_popups.h"

#include "game/backend/backend_fixture.h"
#include "game/backend/requests.h"
#include "game/data/game_data.h"
#include "game/framework/events/korvane_events.h"
#include "platform/core/backend_wire.h"
#include "platform/ui/canvas.h"
#include "platform/ui/events.h"
#include "platform/ui/inspect.h"
#include "platform/ui/rect_transform.h"

namespace Tessarine::test {
namespace {

using eRewards = Game::RewardsGameData::eRewards;

struct CratePopupsBuilt {
    BuyCratePopup& buy = BuildBuyCratePopup();
    OpenCratePopup& open = BuildOpenCratePopup();
};

class CratePopupsTest : protected CratePopupsBuilt, public BackendTest {
protected:
    CratePopupsTest() {
        RegisterCratePopupStates();  // in place of the stand-ins the fixture puts in
        SignIn();
        // A tester's profile, so that a cheat fills the server's balances for the crates bought here.
        MakeTester();
        EXPECT_TRUE(Raise(CheatMetaEvent()).Success);
        Settle();
        errors.Take();
    }

    const OpenCratePopupState* State() const {
        return dynamic_cast<const OpenCratePopupState*>(Game().Popups().GetActiveState(ePopupTypes::openCrate));
    }
    bool IsOpen(ePopupTypes zType) const { return Game().Popups().GetActiveState(zType) != nullptr; }
    OpenCratePopupController& Controller() { return *OpenCratePopupController::Find(); }
    // A bought crate, with the service's own reply; the number of rewards it holds.
    int OpenBought(Game::CratesGameData::eCrate zCrate = Game::CratesGameData::eCrate::legendary) {
        EventProcessor::TriggerEvent(ShowPopupEvent(std::make_shared<OpenCratePopupParams>(zCrate, 1, true)));
        Frames(3);
        EXPECT_TRUE(State() && State()->HasReceivedRewards());
        return State() ? State()->RewardCount() : 0;
    }
    // A tap once the current reward's reveal has run its time.
    void TapAfterReveal() {
        Controller().UpdateAnimation(1.0f);
        Controller().Next();
    }
    bool Waiting() const { return KorvaneStateManager::Game().IsWaitingForNetwork(); }
    // The badge as the player reads it on the screen; empty while it cannot be seen.
    static std::string BadgeSeen() {
        for (const platform::ui::VisibleText& text : platform::ui::Inspect().texts) {
            if (text.node == "Remaining") return text.text;
        }
        return "";
    }
};

TEST_F(CratePopupsTest, ExactlyThePriceInGoldOpensABoughtCrateAndLessShowsTheAlertAndKeepsThePopup) {
    const int price = Game::GameData::Instance().BuyPrices.GetCratesGoldPrice(Game::CratesGameData::eCrate::epic);
    for (const int gold : {price - 1, price}) {
        User().Gold.Balance = gold;
        EventProcessor::TriggerEvent(
            ShowPopupEvent(std::make_shared<BuyCratePopupParams>(Game::CratesGameData::eCrate::epic)));
        Frame();
        const size_t alerts = Game().Alerts().ActiveAlerts().size();
        EventProcessor::TriggerEvent(BuyCratePopupBuyEvent());
        if (gold < price) {
            EXPECT_EQ(Game().Alerts().ActiveAlerts().size(), alerts + 1);
            EXPECT_TRUE(IsOpen(ePopupTypes::buyCrate));
            EXPECT_FALSE(IsOpen(ePopupTypes::openCrate));
            EventProcessor::TriggerEvent(RemovePopupEvent(ePopupTypes::buyCrate));
            continue;
        }
        EXPECT_EQ(User().Gold.Balance, gold) << "the purchase popup spends nothing itself";
        ASSERT_TRUE(State());
        EXPECT_TRUE(State()->IsBought());
        EXPECT_EQ(State()->Quantity(), 1);
        EXPECT_EQ(State()->CrateID(), Game::CratesGameData::eCrate::epic);
    }
}

TEST_F(CratePopupsTest, EachRewardTakesOneTapAfterTheOpeningAndATapDuringARevealOnlyCompletesIt) {
    const int rewards = OpenBought();
    ASSERT_GE(rewards, 3);
    Controller().Next();  // the box opens
    EXPECT_TRUE(State()->HasOpenedBox());
    Controller().Next();  // too soon: completes the first reveal
    EXPECT_TRUE(State()->AnimationComplete());
    EXPECT_EQ(State()->CurrentRewardIndex(), 0);
    Controller().Next();
    EXPECT_EQ(State()->CurrentRewardIndex(), 1);
    for (int i = 2; i < rewards; ++i) TapAfterReveal();
    EXPECT_EQ(State()->CurrentRewardIndex(), rewards - 1);
    EXPECT_FALSE(State()->ShowSummary());
    TapAfterReveal();
    EXPECT_TRUE(State()->ShowSummary());
    Frame();
    EXPECT_EQ(open.SummaryItems().size(), static_cast<size_t>(rewards));
    EXPECT_TRUE(open.m_summaryContainer->IsActive());
    TapAfterReveal();
    Frame();
    EXPECT_FALSE(IsOpen(ePopupTypes::openCrate));
}

// What a player taps is the crate, then the card, then the summary: each tap there reaches the popup's "next", as
// one anywhere else on the screen does, and the reveal-all button stays its own.
TEST_F(CratePopupsTest, ATapOnTheCrateTheCardOrTheSummaryMeansNext) {
    const auto landsOn = [](platform::Node& zShown) {
        platform::ui::Canvas::UpdateAllLayouts();
        const platform::ui::RectTransform& rect = platform::ui::RectOf(zShown);
        const platform::ui::Rect local = rect.LocalRect();
        const platform::ui::Graphic* hit =
            platform::ui::EventSystem::Instance().Raycast(rect.LocalToScreen((local.min + local.max) * 0.5f));
        return hit ? hit->GetNode().Name() : std::string("nothing");
    };
    OpenBought();
    EXPECT_EQ(landsOn(*open.m_crateCanvas), "TapArea") << "the closed crate";
    Controller().Next();
    Frame();
    EXPECT_EQ(landsOn(open.m_rewardItem->GetNode()), "TapArea") << "the first card";
    EXPECT_EQ(landsOn(*open.m_rewardsGameCounter), "TapArea") << "the badge";
    EXPECT_NE(landsOn(*open.m_skipAllButton), "TapArea") << "reveal-all";
    EventProcessor::TriggerEvent(OpenCrateRevealAllEvent());
    Frame();
    EXPECT_EQ(landsOn(*open.m_summaryContainer), "TapArea") << "the summary";
}

TEST_F(CratePopupsTest, RevealAllShowsEveryCardAndAnUnfinishedRevealTakesOneMoreTapToClose) {
    const int rewards = OpenBought();
    ASSERT_GE(rewards, 3);
    Controller().Next();
    TapAfterReveal();
    EXPECT_EQ(State()->CurrentRewardIndex(), 1);
    EventProcessor::TriggerEvent(OpenCrateRevealAllEvent());
    EXPECT_TRUE(State()->ShowSummary());
    Frame();
    EXPECT_EQ(open.SummaryItems().size(), static_cast<size_t>(rewards));
    EXPECT_TRUE(open.m_summaryContainer->IsActive());
    Controller().Next();  // the second reward's reveal had not run its time
    EXPECT_TRUE(IsOpen(ePopupTypes::openCrate));
    Controller().Next();
    Frame();
    EXPECT_FALSE(IsOpen(ePopupTypes::openCrate));
}

TEST_F(CratePopupsTest, TheBadgeCountsTheRewardsStillToComeAndHidesAtTheLast) {
    const int rewards = OpenBought();
    ASSERT_GE(rewards, 2);
    Controller().Next();
    Frame();
    EXPECT_EQ(open.m_rewardsRemainingLabels->GetText(), std::to_string(rewards)) << "while the card waits in Delay";
    EXPECT_TRUE(open.m_rewardsGameCounter->IsActive());
    Frames(40);
    EXPECT_EQ(open.m_rewardsRemainingLabels->GetText(), std::to_string(rewards - 1));
    for (int i = 1; i < rewards; ++i) TapAfterReveal();
    Frame();
    EXPECT_EQ(State()->CurrentRewardIndex(), rewards - 1);
    EXPECT_FALSE(open.m_rewardsGameCounter->IsActive());
}

// What the badge reads on the screen at each reward: while the card waits in "Delay", then once it shows. It counts
// the rewards still to come, this one included while it waits, and is gone at the last.
TEST_F(CratePopupsTest, TheBadgeReadsOnScreenEveryRewardStillToCome) {
    struct Crate {
        int rewards;
        std::vector<std::pair<const char*, const char*>> seen;  // per reward: in "Delay" or "Hide", then shown
    };
    const Crate crates[] = {
        {1, {{"", ""}}},
        {2, {{"2", "1"}, {"", ""}}},
        {3, {{"3", "2"}, {"1", "1"}, {"", ""}}},
    };
    for (const Crate& crate : crates) {
        SCOPED_TRACE(testing::Message() << "a crate of " << crate.rewards);
        OpenBought();
        Controller().OnCrateReceived(true, std::vector<Game::CrateItem>(crate.rewards, Game::CrateItem{"Cash", 100}));
        Frame();
        EXPECT_EQ(BadgeSeen(), "") << "before the box opens";
        for (size_t i = 0; i < crate.seen.size(); ++i) {
            i == 0 ? Controller().Next() : TapAfterReveal();
            Frame();
            EXPECT_EQ(BadgeSeen(), crate.seen[i].first) << "reward " << i + 1 << " arriving";
            Frames(40);
            EXPECT_EQ(BadgeSeen(), crate.seen[i].second) << "reward " << i + 1 << " shown";
        }
        EventProcessor::TriggerEvent(RemovePopupEvent(ePopupTypes::openCrate));
        Frames(3);
    }
}

TEST_F(CratePopupsTest, AReplyWithoutRewardsGoesToTheEmptySummaryAndOneTapCloses) {
    OpenBought();
    Controller().OnCrateReceived(true, {});
    Frames(3);  // the view refreshes with no reward to show
    EXPECT_TRUE(State()->ShowSummary());
    EXPECT_EQ(State()->RewardCount(), 0);
    Controller().Next();
    Frame();
    EXPECT_FALSE(IsOpen(ePopupTypes::openCrate));
}

TEST_F(CratePopupsTest, AReplyAfterThePopupHasGoneOnlySwitchesTheWaitOff) {
    OpenBought();
    EventProcessor::TriggerEvent(RemovePopupEvent(ePopupTypes::openCrate));
    EventProcessor::TriggerEvent(SetGameWaitingForNetworkEvent(true));
    Controller().OnCrateReceived(true, {{"Cash", 100}});
    EXPECT_FALSE(Waiting());
    Controller().OnCrateReceived(false, {});
    Controller().Next();
    Controller().RevealAll();
    Controller().UpdateAnimation(1.0f);
    EXPECT_FALSE(IsOpen(ePopupTypes::openCrate));
}

TEST_F(CratePopupsTest, BlueprintsAndCustomisationsFillTheirCardAndEverythingElseSitsSmall) {
    for (int value = -1; value <= static_cast<int>(eRewards::customRims) + 1; ++value) {
        const auto reward = static_cast<eRewards>(value);
        const bool large = (reward >= eRewards::blueprint2 && reward <= eRewards::blueprint8) ||
                           (reward >= eRewards::customDecal && reward <= eRewards::customRims);
        EXPECT_EQ(CrateRewardItemState::IsLargeIconReward(reward), large) << value;
    }
    const CrateRewardItemState blueprint("blueprint4", 3);
    EXPECT_TRUE(blueprint.IsLargeIcon());
    EXPECT_EQ(blueprint.Quantity(), 3);
    EXPECT_FALSE(CrateRewardItemState("engineParts", 5).IsLargeIcon());
}

}  // namespace
}  // namespace Tessarine::test
