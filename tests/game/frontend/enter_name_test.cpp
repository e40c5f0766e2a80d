// The enter-name popup: how edits are cleaned, what a name must pass, and the round trip of a name to the service.
#include "game/backend/backend_fixture.h"
#include "game/backend/requests.h"
#include "game/framework/events/korvane_events.h"
#include "game/framework/layers/alerts.h"
#include "game/frontend/enter_name/enter_name_popup.h"
#include "game/frontend/enter_name/layout.h"
#include "game/frontend/enter_name/name_filter.h"
#include "platform/ui/text.h"

namespace Tessarine::test {
namespace {

using eNameError = EnterNamePopupState::eNameError;

TEST(NameFilterTest, EditsLoseForbiddenPunctuationAndAllWhitespace) {
    // The backslash stays although the slash goes. The no-break space and the wide ideographic
    // space count as whitespace, while accents, underscore, hyphen and digits are kept.
    const std::pair<const char*, const char*> cases[] = {
        {"Ace Racer!", "AceRacer"},
        {"back\\slash", "back\\slash"},
        {"~#%&*{}/<>?!|\"x", "x"},
        {" tab\tnew\nline ", "tabnewline"},
        {"no\u00A0break\u3000wide", "nobreakwide"},
        {"Zo\u00EB_J\u00F6rg-99", "Zo\u00EB_J\u00F6rg-99"},
    };
    for (const auto& [typed, kept] : cases) EXPECT_EQ(NameFilter::Clean(typed), kept) << typed;
}

TEST(NameFilterTest, LengthCountsCharactersNotBytes) {
    // Both bounds are inclusive: 4 and 12 characters pass, 3 and 13 do not.
    const std::pair<const char*, bool> cases[] = {
        {"Abc", false},
        {"Abcd", true},
        {"Abcdefghijkl", true},
        {"Abcdefghijklm", false},
        {"\u00C9\u00E9\u0141\u017B", true},  // four letters in eight bytes
        {"\u00C9\u00E9\u0141\u017B\u00C9\u00E9\u0141\u017B\u00C9\u00E9\u0141\u017B\u00C9", false},
    };
    for (const auto& [name, ok] : cases) EXPECT_EQ(EnterNamePopupController::CheckLength(name), ok) << name;
}

TEST(NameFilterTest, FoldingMakesAccentsAndLookAlikesPlainLowerCase) {
    EXPECT_EQ(NameFilter::Fold("\u017B\u017C\u0179\u017A\u017D\u017E"), "zzzzzz");
    EXPECT_EQ(NameFilter::Fold("\u00C9\u00C6\u00DF\u0152\u20AC$"),
              "eabo"
              "es");
    // Digits become the letters they resemble: 0 o, 3 e, 4 a, 5 s, 7 t and 9 g. The space passes
    // through unchanged.
    EXPECT_EQ(NameFilter::Fold("03457 9"), "oeast g");
    // Fold leaves plain capitals as they are, so the profanity check has to deal with case
    // separately. The 1 stays because it has two readings, which that check tries in turn.
    EXPECT_EQ(NameFilter::Fold("ABC1268"), "ABC1268") << "plain capitals and 1, 2, 6, 8 stay";
}

TEST(NameFilterTest, BadWordsAreFoundThroughFoldingButOrdinaryNamesPass) {
    // These mix capitals, accents, digits and signs: in "4ssh0le" the 4 is read as a and the 0 as
    // o, and in "pu$$y" both signs are read as s.
    const char* refused[] = {
        "FUCKER", "F\u00DCCK", "wh0re",     "b1tch" /* 1 read as i */, "4ssh0le", "pu$$y",  "bull5hit", "7wa7",
        "ni99er", "fa99ot",    "c\u00FCnt", "shith\u00E9ad",           "wanker",  "r4p1st",
    };
    for (const char* name : refused) EXPECT_TRUE(EnterNamePopupController::IsProfane(name)) << name;
    // Several of these hold a rude word inside them, such as Hancock or Matsushita, so merely
    // finding the letters somewhere in a name must not be enough to refuse it.
    const char* ordinary[] = {"Yamashita",   "Matsushita", "Nazir",      "Slutsky", "Hancock",
                              "Dickson",     "Cassandra",  "Wankel",     "Bassett", "Sch\u00FCtz",
                              "\u0141ukasz", "Zo\u00EB",   "Ren\u00E9e", "Titch"};
    for (const char* name : ordinary) EXPECT_FALSE(EnterNamePopupController::IsProfane(name)) << name;
}

TEST(NameFilterTest, TheOneIsReadAsIOrAsLButNeverBothInOneReading) {
    EXPECT_TRUE(NameFilter::IsProfane("b1tch"));     // i
    EXPECT_TRUE(NameFilter::IsProfane("bul15hit"));  // l
    // "bullshit" needs 1 as l in "bu11" and as i in "sh1t": no single reading gives it.
    EXPECT_FALSE(NameFilter::IsProfane("bu115h1t"));
}

// The accented letters of the folding table are drawn by the interface's font.
TEST(NameFilterTest, TheFontDrawsEveryFoldedLetter) {
    const std::shared_ptr<platform::ui::Font> font = platform::ui::Font::Default();
    // An ASSERT, because the loop below goes through this pointer.
    ASSERT_TRUE(font);
    // A UTF-32 literal holds one element per letter, so the loop needs no decoding. A letter added
    // to the folding table has to be added here by hand.
    const std::u32string letters =
        U"\u00C0\u00C1\u00C2\u00C4\u00C6\u00C3\u00C5\u0100\u00E0\u00E1\u00E2\u00E4\u00E6\u00E3\u00E5\u0101\u00DF"
        U"\u00C7\u010C\u0106\u00E7\u010D\u0107\u0110\u0111\u20AC\u00C8\u00C9\u00CA\u00CB\u0112\u0116\u0118\u00E8"
        U"\u00E9\u00EA\u00EB\u0113\u0117\u0119\u00CE\u00CF\u00CD\u012A\u012E\u00CC\u00EE\u00EF\u00ED\u012B\u012F"
        U"\u00EC\u0141\u0142\u00D1\u0143\u00F1\u0144\u00D4\u00D6\u00D2\u00D3\u0152\u00D8\u014C\u00D5\u00F4\u00F6"
        U"\u00F2\u00F3\u0153\u00F8\u014D\u00F5\u0160\u015A\u0161\u015B\u00DB\u00DC\u00D9\u00DA\u016A\u00FB\u00FC"
        U"\u00F9\u00FA\u016B\u00FF\u017D\u0179\u017B\u017E\u017A\u017C";
    // The cast to an integer makes a failure print the code point in hex, which can be read even
    // when the letter cannot be drawn.
    for (char32_t letter : letters) EXPECT_TRUE(font->HasGlyph(letter)) << "U+" << std::hex << uint32_t(letter);
}

class EnterNameTest : public BackendTest {
protected:
    // The order matters: the popup is built before it is opened, and the name is noted after
    // signing in but before any test can change it.
    EnterNameTest() {
        BuildEnterNamePopup();
        SignIn();
        m_firstName = User().PlayerName;
        Open(false);
    }

    void Open(bool zCanDismiss) {
        EventProcessor::TriggerEvent(ShowPopupEvent(std::make_shared<EnterNamePopupParams>(zCanDismiss)));
        Frame();
    }
    // A player's input, handled at the start of the next frame as the game does.
    template <class E>
    void Input(E&& zEvent) {
        // Input raised this way waits in a queue, unlike TriggerEvent, so without the frame a test
        // would look at the state before its own edit was handled.
        EventProcessor::TriggerUserInputEvent(std::forward<E>(zEvent));
        Frame();
    }
    void Type(std::string zText) { Input(EnterNameUpdateNameEvent(std::move(zText))); }
    void PumpBackend() {
        // The queues are pumped without running a frame, so a reply can be handled while the
        // popup's change of phase is still to be seen, before the next frame removes it.
        for (int pump = 0; pump < 6; ++pump) TitleHooks::Call(&TitleHooks::updateBackendQueues);
    }
    const EnterNamePopupState* State() const {
        // Null once the popup has gone, so tests assert it before reading through it, and also use
        // it to tell whether the popup is open.
        return dynamic_cast<const EnterNamePopupState*>(Game().Popups().GetActiveState(ePopupTypes::enterName));
    }
    bool Waiting() const { return Game().IsWaitingForNetwork(); }
    // The player taps the top alert's one button.
    void DismissAlert() {
        // at(0) needs an alert to be showing, so callers check for one first. A failed ASSERT
        // below leaves just this helper, not the test that called it.
        auto* alert = dynamic_cast<SimpleAlert*>(root->AlertManager().ActiveViews().at(0).Get());
        ASSERT_TRUE(alert);
        alert->OnDismissPressed();
        Frames(3);
    }

    std::string m_firstName;
};

TEST_F(EnterNameTest, OpensWithThePlayersNameAndShowsTheCleanedEdit) {
    ASSERT_TRUE(State());
    EXPECT_EQ(State()->Name(), m_firstName);
    EXPECT_FALSE(State()->CanDismiss());
    Type("Ace Racer!");
    EXPECT_EQ(State()->Name(), "AceRacer");
    // The edit was handled in the frame before; one more passes before the view's own field is
    // read.
    Frame();
    auto* view = dynamic_cast<EnterNamePopup*>(root->PopupManager().GetPopup(ePopupTypes::enterName));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->m_inputField->GetText(), "AceRacer");
    EXPECT_FALSE(view->m_closeButton->IsActive()) << "the first-time popup has no close button";
    EXPECT_TRUE(view->m_changeInSettingsLabel->IsActive());
    PressBack();
    Frames(2);
    EXPECT_TRUE(State()) << "nor does the back key close it";
}

TEST_F(EnterNameTest, RefusedNamesShowTheirErrorUntilTheNextEditAndSendNothing) {
    // "wh0re" has an allowed length, so its error can come from the word alone. The last name
    // breaks both rules and shows which of them is reported.
    const std::tuple<const char*, eNameError> cases[] = {
        {"Abc", eNameError::length},
        {"Abcdefghijklm", eNameError::length},
        {"wh0re", eNameError::inappropriate},
        {"fuckfuckfuckf", eNameError::inappropriate},  // a bad word outweighs the length
    };
    for (const auto& [name, error] : cases) {
        Type(name);
        Input(EnterNameSubmitNameEvent());
        ASSERT_TRUE(State()) << name;
        EXPECT_TRUE(State()->HasError()) << name;
        EXPECT_EQ(State()->ErrorType(), error) << name;
        EXPECT_FALSE(State()->IsSubmitting());
        EXPECT_FALSE(Waiting());
        // The edit clears the error without judging the new text: "Abcx" would be valid, but the
        // names of 13 letters grow to 14 and still lose their error until the next submit.
        Type(std::string(name) + "x");
        EXPECT_FALSE(State()->HasError()) << "an edit clears the error";
    }
    EXPECT_EQ(User().PlayerName, m_firstName);
}

// The size error tells the player the very bounds that the length check applies.
TEST_F(EnterNameTest, TheSizeErrorStatesTheBoundsTheLengthCheckHolds) {
    // The bounds are read from the constants the popup itself declares, so the test follows a
    // change to them. The four checks below stand just inside and just outside each bound.
    constexpr int lowest = EnterNamePopupState::NAME_MINIMUM_LENGTH;
    constexpr int highest = EnterNamePopupState::NAME_MAXIMUM_LENGTH;
    EXPECT_FALSE(EnterNamePopupController::CheckLength(std::string(lowest - 1, 'a')));
    EXPECT_TRUE(EnterNamePopupController::CheckLength(std::string(lowest, 'a')));
    EXPECT_TRUE(EnterNamePopupController::CheckLength(std::string(highest, 'a')));
    EXPECT_FALSE(EnterNamePopupController::CheckLength(std::string(highest + 1, 'a')));

    Type(std::string(lowest - 1, 'a'));
    Input(EnterNameSubmitNameEvent());
    Frame();
    auto* view = dynamic_cast<EnterNamePopup*>(root->PopupManager().GetPopup(ePopupTypes::enterName));
    ASSERT_TRUE(view);
    // The whole chain of parents is checked, since a label can be active itself and still be
    // hidden by an inactive parent.
    ASSERT_TRUE(view->m_errorLabel->GetNode().IsActiveInHierarchy());
    const std::string shown = view->m_errorLabel->GetText();
    // With bounds of 4 and 12 this looks for "4 TO 12". The search is case-sensitive, so the label
    // must show its text in capitals.
    const std::string bounds = std::to_string(lowest) + " TO " + std::to_string(highest);
    EXPECT_NE(shown.find(bounds), std::string::npos) << shown;
}

TEST_F(EnterNameTest, AValidNameIsSentAndThePopupClosesWhenTheReplyComes) {
    // The space is removed by the edit, so the name that is submitted, and expected at the end,
    // has ten letters.
    Type("Night Rider");
    Input(EnterNameSubmitNameEvent());
    ASSERT_TRUE(State());
    EXPECT_TRUE(State()->IsSubmitting());
    EXPECT_TRUE(Waiting()) << "input is held while the name travels";
    PumpBackend();
    EXPECT_FALSE(Waiting());
    // The reply has only marked the popup as dismissed. Its state can still be read here because
    // no frame has run since; the next one takes it away.
    EXPECT_EQ(State()->Phase(), ePopupPhase::DISMISSED);
    Frame();
    EXPECT_FALSE(State());
    EXPECT_EQ(User().PlayerName, "NightRider");
}

TEST_F(EnterNameTest, AReplyAfterThePopupHasGoneOnlyGivesTheInputBack) {
    Type("NightRider");
    Input(EnterNameSubmitNameEvent());
    // The popup is dismissed while its request is still on the way, since the backend has not been
    // pumped yet.
    EventProcessor::TriggerEvent(ChangePopupPhaseEvent(ePopupTypes::enterName, ePopupPhase::DISMISSED));
    Frame();
    ASSERT_FALSE(State());
    // Lines logged so far are dropped, so that the check below concerns the late reply alone.
    errors.Take();
    PumpBackend();
    EXPECT_FALSE(Waiting());
    // front() is safe to write here because the message is evaluated only when the check fails,
    // and then there is at least one line.
    EXPECT_TRUE(errors.Lines().empty()) << errors.Lines().front();

    // A popup opened since is not closed by the earlier popup's reply either.
    Open(false);
    Type("Other");
    Input(EnterNameSubmitNameEvent());
    EventProcessor::TriggerEvent(ChangePopupPhaseEvent(ePopupTypes::enterName, ePopupPhase::DISMISSED));
    Frame();
    // This popup is opened between the second request and its reply. The reply must leave it
    // alone, although both popups are of the same type.
    Open(true);
    PumpBackend();
    // If the reply had dismissed the new popup, this frame would remove it and the assertion below
    // would fail.
    Frame();
    ASSERT_TRUE(State());
    EXPECT_EQ(State()->Phase(), ePopupPhase::ON);
}

TEST_F(EnterNameTest, OfflineTheSubmitShowsTheOfflineAlertWhichClosesThePopup) {
    EventProcessor::TriggerEvent(SetGameOfflineEvent(true));
    Frames(2);
    while (Game().Alerts().HasActiveAlerts()) {  // the choice that going offline raises
        EventProcessor::TriggerEvent(
            ChangeAlertPhaseEvent(Game().Alerts().ActiveAlerts().front()->UniqueID(), eAlertPhase::DISMISSED));
        // The loop looks at the same list again, so the dismissed alert needs these frames to
        // leave it.
        Frames(2);
    }
    Type("NightRider");
    Input(EnterNameSubmitNameEvent());
    // The list was emptied above, so an alert here comes from the submit. DismissAlert also needs
    // one to press.
    ASSERT_TRUE(Game().Alerts().HasActiveAlerts());
    EXPECT_FALSE(Waiting());
    DismissAlert();
    // The popup goes when the alert is dismissed, not when the name is submitted; the frames run
    // by DismissAlert carry that through.
    EXPECT_FALSE(State());
    EXPECT_EQ(User().PlayerName, m_firstName);
}

}  // namespace
}  // namespace Tessarine::test
