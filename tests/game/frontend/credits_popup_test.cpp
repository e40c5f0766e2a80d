// The credits popup: how the catalogue becomes a flat list of entries with their gaps, and the list that waits a moment
// and then runs to its end in a fixed time, whatever its length.
#include "game/frontend/credits/credits_popup.h"

#include <fmt/format.h>

#include "game/framework/framework_fixture.h"
#include "game/services/localization.h"
#include "platform/ui/rect_transform.h"

namespace Tessarine::test {
namespace {

using testing::ElementsAre;
using eEntryType = CreditsEntryTypes::eEntryType;

// One line per entry: its kind and what it shows.
std::vector<std::string> Lines(const std::vector<CreditsEntryPtr>& zEntries) {
    std::vector<std::string> lines;
    for (const CreditsEntryPtr& entry : zEntries) {
        // Headings and small messages share this class, so the name of the entry type is printed
        // as well: it is what tells "title" from "message" in the expected list.
        if (const auto* title = dynamic_cast<const CreditsTitleState*>(entry.get())) {
            lines.push_back(fmt::format("{} {}", platform::EnumName(title->EntryType()), title->Title));
        } else if (const auto* role = dynamic_cast<const CreditsRoleState*>(entry.get())) {
            lines.push_back("role " + role->Role);
        } else if (const auto* person = dynamic_cast<const CreditsPersonState*>(entry.get())) {
            lines.push_back("person " + person->Name);
        } else if (const auto* both = dynamic_cast<const CreditsRolePersonState*>(entry.get())) {
            lines.push_back(fmt::format("role_person {} {}", both->Role, both->Name));
        } else if (const auto* padding = dynamic_cast<const CreditsPaddingState*>(entry.get())) {
            // The size is part of the line, so a gap of the wrong height fails just as a missing
            // one does. An entry of a kind not tested for here would leave no line at all.
            lines.push_back(fmt::format("padding {}", padding->Size));
        }
    }
    return lines;
}

TEST(CreditsEntriesTest, SectionsBecomeHeadingsLinesAndGapsAndEntriesWithoutNamesLeaveNothing) {
    // The text shown for an unknown key is fetched once and used for every heading and role, so
    // the expected list does not depend on any real translation.
    const std::string T = Localization::GetInstance().GetString(std::string_view("NOT_A_CREDITS_KEY"));
    Game::CreditsDeserialiseData catalogue;
    Game::CreditsData thanks;
    thanks.Title = "NOT_A_CREDITS_KEY";
    // This section has neither persons nor roles: it gives its message with a gap on either side
    // and the closing gap of 50, and no more.
    thanks.Small = true;
    Game::CreditsData studio;
    studio.Title = "NOT_A_CREDITS_KEY";
    // The first entry has three names but yields one line with "Ada". The second has an empty list
    // and must leave neither a line nor a gap.
    studio.Persons = std::vector<Game::CreditsEntryData>{{"NOT_A_CREDITS_KEY", Game::StringArray{"Ada", "Bo", "Cy"}},
                                                         {"NOT_A_CREDITS_KEY", Game::StringArray{}}};
    // An empty list and an absent one are separate cases, and both must vanish with their gaps.
    // Just the third entry gets a role line, followed by one line for each name.
    studio.Roles = std::vector<Game::CreditsEntryData>{{"NOT_A_CREDITS_KEY", Game::StringArray{}},
                                                       {"NOT_A_CREDITS_KEY", std::nullopt},
                                                       {"NOT_A_CREDITS_KEY", Game::StringArray{"Di", "Ed"}}};
    catalogue.Credits = {thanks, studio};

    // ElementsAre compares order and number as well as content, so one stray gap among the 17
    // entries fails. Each section ends with its own gap of 50, which is why 50 and 80 meet between
    // the two.
    EXPECT_THAT(Lines(CreditsPopupState::BuildEntries(catalogue)),
                ElementsAre("padding 50", "message " + T, "padding 30", "padding 50",  // the small section
                            "padding 80", "title " + T, "padding 30",                  // the studio's heading
                            "role_person " + T + " Ada", "padding 30",                 // the first name only
                            "padding 20", "role " + T, "padding 10",                   // the one role with names
                            "person Di", "padding 10", "person Ed", "padding 10", "padding 50"));
    EXPECT_EQ(T, "NOT_A_CREDITS_KEY NOT FOUND.") << "an unknown key shows itself";
}

class CreditsScrollTest : public FrameworkTest {
protected:
    // A list eleven times as tall as its window, so that a tenth of the list is a tenth of the way.
    CreditsScrollTest() {
        platform::Node& viewport = root.AddChild("Viewport");
        platform::ui::RectOf(viewport).SetSize({100.0f, 100.0f});
        platform::Node& content = viewport.AddChild("Content");
        // A content 1100 high in a window of 100 leaves 1000 to scroll. The pivot at the top edge
        // makes the list hang down from there.
        platform::ui::RectOf(content).SetPivot({0.5f, 1.0f}).SetSize({100.0f, 1100.0f});
        auto& scroll = viewport.Add<platform::ui::ScrollRect>();
        scroll.horizontal = false;
        scroll.SetViewport(&platform::ui::RectOf(viewport));
        scroll.SetContent(&platform::ui::RectOf(content));
        view.m_scrollRect = &scroll;
        view.m_content = &content;
        // The view is wired by hand here, so this call has to come after both pointers are set and
        // before the first RefreshView.
        view.BeforeFirstRefresh({});
    }
    void Run(float zSeconds) {
        // Adding 0.5 rounds to the nearest whole frame before the cast cuts off the fraction: 1.45
        // seconds give 87 frames, even if the product comes out slightly below 87.
        for (int frame = 0; frame < static_cast<int>(zSeconds * 60.0f + 0.5f); ++frame) view.RefreshView(1.0f / 60.0f);
    }
    // The position runs from 1 at the top down to 0 at the bottom.
    float Position() { return view.m_scrollRect->VerticalNormalizedPosition(); }

    platform::Node& root = platform::Node::Create("Credits");
    // The view is added to the root, so it must stay declared after it: members are initialised in
    // the order of their declaration.
    CreditsScrollView& view = root.Add<CreditsScrollView>();
};

TEST_F(CreditsScrollTest, TheListStandsForTheDelayThenReachesItsEndInThirtySecondsAndStays) {
    EXPECT_FLOAT_EQ(Position(), 1.0f) << "it opens at the top";
    Run(1.45f);
    EXPECT_FLOAT_EQ(Position(), 1.0f) << "still within the delay";
    // The 0.05 uses up the rest of a delay of 1.5 seconds, and the 15 that follow are half of the
    // thirty. The tolerance of 0.01 allows about 0.3 seconds of drift.
    Run(0.05f + 15.0f);
    EXPECT_NEAR(Position(), 0.5f, 0.01f) << "half the list in fifteen seconds";
    // The total is now 31.55 seconds or slightly more, just past the 31.5 at which delay and
    // scroll end together, so the position must be exactly 0.
    Run(15.1f);
    EXPECT_FLOAT_EQ(Position(), 0.0f);
    Run(1.0f);
    EXPECT_FLOAT_EQ(Position(), 0.0f) << "it stays at the bottom";
}

}  // namespace
}  // namespace Tessarine::test
