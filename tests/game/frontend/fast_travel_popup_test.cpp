// The fast-travel confirmation: its message, and a confirmation that selects the stage on the Endless pre-race screen
// or, on any other screen, only closes the popup.
#include "game/frontend/fast_travel/fast_travel_popup.h"

#include "game/backend/requests.h"
#include "game/data/game_data_helper.h"
#include "game/race/endless_mode/endless_mode.h"
#include "game/race/race_fixture.h"
#include "game/services/localization.h"

namespace Tessarine::Game::test {
namespace {

// Drives the real popup through events: Open raises the show event, Inputs gives access to the
// buttons' handlers, and the frames run after each step let the popup layer act before a test
// looks. The constructor signs in and settles with the Endless state registered, then empties the
// error log, so whatever a test takes from it later came from that test.
class FastTravelPopupTest : public RaceTest {
protected:
    FastTravelPopupTest() : popup(BuildConfirmFastTravelPopup()) {
        SignIn();
        RegisterEndlessModeState();  // the real pre-race state in place of the framework's stand-in
        Settle();
        errors.Take();
    }
    void Open(eRaceStage zStage) {
        EventProcessor::TriggerEvent(ShowPopupEvent(std::make_shared<ConfirmFastTravelPopupParams>(zStage)));
        Frames(2);
    }
    bool IsOpen() const { return Game().Popups().GetActiveState(ePopupTypes::confirmFastTravel) != nullptr; }
    ConfirmFastTravelPopupInputs& Inputs() { return *popup.GetNode().Get<ConfirmFastTravelPopupInputs>(); }

    ConfirmFastTravelPopup& popup;
};

TEST_F(FastTravelPopupTest, TheMessageNamesTheStageAndACostOfOne) {
    Open(eRaceStage::Desert);
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(popup.m_message->GetText(),
              Localization::Format(Localization::Popup_ConfirmFastTravel_Message_Format,
                                   GameDataHelper::GetStageDisplayName(eRaceStage::Desert), "1"));
    Inputs().OnDismissPressed();
    Frames(2);
    EXPECT_FALSE(IsOpen());
}

TEST_F(FastTravelPopupTest, ConfirmingSelectsTheStageOnTheEndlessScreenAndElsewhereOnlyLogsAndCloses) {
    Open(eRaceStage::Casino);
    Inputs().OnConfirmPressed();
    Frames(2);
    EXPECT_FALSE(IsOpen());
    // Take empties the log as it reads, so the closing check for no errors covers only the part on
    // the Endless screen.
    EXPECT_EQ(errors.Take().size(), 1u) << "Home is no Endless screen";

    EventProcessor::TriggerEvent(SessionBeginEvent(eSession::Endless));
    Go(eMode::Endless, eNavStackAction::STACK);
    // The pointer is fetched once and read again after the confirmation, which relies on the popup
    // leaving the current mode state in place.
    const auto* endless = dynamic_cast<const EndlessModeState*>(Game().Modes().CurrentState());
    ASSERT_TRUE(endless);
    // Without this the last comparison could pass on a stage that was selected from the start.
    ASSERT_NE(endless->GetSelectedStage(), eRaceStage::Casino);
    Open(eRaceStage::Casino);
    Inputs().OnConfirmPressed();
    Frames(2);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(endless->GetSelectedStage(), eRaceStage::Casino);
    EXPECT_THAT(errors.Take(), testing::IsEmpty());
}

}  // namespace
}  // namespace Tessarine::Game::test
