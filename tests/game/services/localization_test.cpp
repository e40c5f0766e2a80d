/*
 * Compares the string table, expanded from the same include list that the macros below walk, with
 * what the Localization class returns by index, by key and through its static fields. Most tests
 * go through one shared instance, while the fields are static and are read without it. Two ways of
 * reading by text exist and differ: a key's index is found for every entry, but its text only for
 * entries listed with LOC_LOOKUP. The last tests hold the format strings and the shipped credits
 * file to the same table.
 */
#include "game/services/localization.h"

#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "platform/core/files.h"
#include "support/test_support.h"

using Tessarine::Localization;
using Tessarine::LocString;

namespace {

// The table grows at its end; the first 461 entries keep the indices that scenes bind.
constexpr int CountEntries() {
    // The include below expands to one increment per entry whatever its kind, so the total follows
    // the table without being kept by hand.
    int count = 0;
#define LOC_UNNAMED(Key, Text) ++count;
#define LOC_ENTRY(Field, Key, Text) ++count;
#define LOC_LOOKUP(Field, Key, Text) ++count;
#include "game/services/string_table.inc"
#undef LOC_UNNAMED
#undef LOC_ENTRY
#undef LOC_LOOKUP
    return count;
}
constexpr int ENTRY_COUNT = CountEntries();
// Index 460 is the highest one the tests below spell out, so the table needs at least 461 entries.
static_assert(ENTRY_COUNT >= 461);
// Unlike the entry count this is written by hand, so a new LOC_LOOKUP line must raise it.
constexpr int LOOKUP_COUNT = 29;

const Localization& Table() { return Localization::GetInstance(); }

}  // namespace

TEST(Localization, OneSharedTableOfEveryEntry) {
    EXPECT_EQ(&Localization::GetInstance(), &Localization::GetInstance());
    EXPECT_EQ(Table().Count(), ENTRY_COUNT);
    EXPECT_EQ(Table().LookupCount(), LOOKUP_COUNT);
    EXPECT_EQ(Table().Current(), Localization::eLanguages::English_Latest);
    EXPECT_EQ(Table().CurrentAssetString(), "english");

    // A repeated key would collapse in the set and leave it smaller than the entry count.
    std::set<std::string> keys;
    for (int i = 0; i < Table().Count(); ++i) keys.emplace(Table().GetID(i));
    EXPECT_EQ(static_cast<int>(keys.size()), ENTRY_COUNT) << "keys must be distinct";
}

// Each field must read the entry at its own index: a field out of step with the table shows the wrong text in scenes.
TEST(Localization, EveryFieldHoldsTheTextAtItsKeysIndex) {
    Table();
    int index = 0;
    int lookups = 0;
    // The index is raised before it is compared, so the first field checked belongs to index 1.
    // Index 0 is left to the entry without a field.
    const auto check = [&](const LocString& zField, std::string_view zKey, std::string_view zText, bool zLookup) {
        ++index;
        EXPECT_EQ(Table().GetID(zKey), index) << zKey;
        EXPECT_EQ(zField.Str, zText) << zKey;
        EXPECT_EQ(Table().GetString(index), zText) << zKey;
        // An entry listed without lookup must fail here, because asking for its text by key gives
        // the key followed by a not-found message. The expected result is therefore the flag
        // itself.
        EXPECT_EQ(Table().GetString(zKey) == zText, zLookup) << zKey;
        lookups += zLookup ? 1 : 0;
        EXPECT_FALSE(zText.empty()) << zKey;
    };
// Compares without advancing, so an unnamed entry matches only at index 0, ahead of the fields.
#define LOC_UNNAMED(Key, Text) EXPECT_EQ(Table().GetID(Key), index);
#define LOC_ENTRY(Field, Key, Text) check(Localization::Field, Key, Text, false);
#define LOC_LOOKUP(Field, Key, Text) check(Localization::Field, Key, Text, true);
#include "game/services/string_table.inc"
#undef LOC_UNNAMED
#undef LOC_ENTRY
#undef LOC_LOOKUP
    // Entries with a field advance the index and unnamed ones don't, so ending at the count less
    // one also proves that there is exactly one unnamed entry.
    EXPECT_EQ(index, ENTRY_COUNT - 1);
    EXPECT_EQ(lookups, LOOKUP_COUNT);
}

TEST(Localization, ReadsByIndexAndKey) {
    struct Case {
        int index;
        std::string_view key;
        std::string_view text;
    };
    const Case cases[] = {
        {0, "NOTSET", "not set yet!"},
        {14, "BUTTON_OK", "OK"},
        {2, "SETTINGS_TITLE", "SETTINGS"},
        {154, "STAGE_NAME_0", "CITY"},
        {161, "STAGE_NAME_7", "NEON HIGHWAY"},
        {306, "POPUP_CREDITS_ROLE_QA", "QA"},
        {460, "POPUP_PURCHASE_CLASSIC_TOKEN_TITLE", "BUY CLASSIC TOKENS"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Table().GetString(c.index), c.text) << c.index;
        EXPECT_EQ(Table().GetID(c.index), c.key) << c.index;
        EXPECT_EQ(Table().GetID(c.key), c.index) << c.key;
    }
    EXPECT_EQ(Localization::Button_Ok.Str, "OK");
    EXPECT_EQ(Localization::Popup_Purchase_ClassicToken_Title.Str, Table().GetString(460));
    // Keys are case-sensitive: NOTSET has index 0, while its lower-case form is unknown and gives
    // -1.
    EXPECT_EQ(Table().GetID("notset"), -1);
    EXPECT_EQ(Table().GetID(""), -1);
}

TEST(Localization, KeyLookupFindsOnlyRegisteredKeys) {
    EXPECT_EQ(Table().GetString(std::string_view("POPUP_CREDITS_ROLE_QA")), "QA");
    EXPECT_EQ(Table().GetString(std::string_view("SCREEN_BOOT_LEGALLINE")), Localization::Screen_Boot_LegalLine.Str);
    // BUTTON_OK has index 14, yet its text can't be had by key since it isn't registered for
    // lookup. The answer is built from the key, so an empty key leaves just the message with its
    // leading space.
    EXPECT_EQ(Table().GetString(std::string_view("BUTTON_OK")), "BUTTON_OK NOT FOUND.");
    EXPECT_EQ(Table().GetString(std::string_view("")), " NOT FOUND.");
}

TEST(Localization, IndexOutsideTheTableShowsTheUnsetMarker) {
    // ENTRY_COUNT is the first index past the end. Both sides of the range fall back to the text
    // of entry 0, whereas the key of such an index is empty.
    for (int index : {-1, ENTRY_COUNT, 100000}) EXPECT_EQ(Table().GetString(index), "not set yet!") << index;
    EXPECT_EQ(Table().GetID(ENTRY_COUNT), "");
}

TEST(Localization, UnregisteredTableIsEmptyAndLeavesTheFieldsAlone) {
    Table();
    const Localization empty(false, false);
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_EQ(empty.GetString(std::string_view("POPUP_CREDITS_ROLE_QA")), "POPUP_CREDITS_ROLE_QA NOT FOUND.");
    // With no entries there is no marker to fall back on, so the text is empty.
    EXPECT_EQ(empty.GetString(3), "");
    {
        const Localization other(true, true);
        EXPECT_EQ(other.Count(), ENTRY_COUNT);
    }
    // The other table is gone; the fields must still read the shared one.
    EXPECT_EQ(Localization::Button_Ok.Str, "OK");
}

TEST(Localization, FormatsPositionalArguments) {
    // The rest of this test reads only static fields, so this call is what brings in the shared
    // table.
    Table();
    EXPECT_EQ(Localization::Format(Localization::Unlock_Button_Format, 3, 5), "3/5");
    EXPECT_EQ(Localization::Format(Localization::Alert_ChallengeUnlocked_Message_Format, "MARINA"),
              "MARINA CHALLENGES UNLOCKED");
    // The line break at the end belongs to the stored text, so formatting must not trim its
    // result.
    EXPECT_EQ(Localization::Format(Localization::Popup_ConfirmFastTravel_Message_Format, "DESERT", 2),
              "ARE YOU SURE YOU WANT TO TRAVEL TO DESERT FOR 2 FAST TRAVEL TOKENS?\n");
    EXPECT_EQ(Localization::Format(Localization::OnBoarding_TrafficGoalFormat, 1, 4), "DODGE HAZARDS\n1/4 ");
    EXPECT_EQ(Localization::Format(Localization::Achievement_DriveMiles, 10), "Drive 10 miles");
    EXPECT_EQ(Localization::Format(Localization::Screen_Garage_NextFreeCrate_Format, "02:15"), "02:15");
}

// Every format entry takes exactly the arguments it names, and no other entry holds a brace.
TEST(Localization, FormatEntriesAreWellFormed) {
    Table();
    int formats = 0;
    for (int i = 0; i < Table().Count(); ++i) {
        const std::string_view text = Table().GetString(i);
        const bool hasBrace = text.find('{') != std::string_view::npos;
        const std::string_view key = Table().GetID(i);
        const bool isFormat = key.ends_with("FORMAT") || key.starts_with("ACHIEVEMENT_");
        // Compared both ways: a brace in an ordinary entry fails, and so does a format entry
        // without one.
        EXPECT_EQ(hasBrace, isFormat) << key;
        if (!isFormat) continue;
        ++formats;
        const LocString entry{text};
        // Two arguments serve every entry, as surplus ones are ignored. An entry needing a third
        // would fail to format and come back unchanged, with its brace still in it.
        const std::string two = Localization::Format(entry, "A", "B");
        EXPECT_EQ(two.find('{'), std::string::npos) << key;
    }
    EXPECT_EQ(formats, 39);

    // Created after the loop, so it counts only the one error that the broken text below causes.
    test::ErrorLog errors;
    const LocString broken{"{0} and {"};
    EXPECT_EQ(Localization::Format(broken, 1), "{0} and {");
    EXPECT_EQ(errors.Lines().size(), 1u);
}

// The credits name their titles by key in a shipped file; every one must be a key registered for lookup.
TEST(Localization, EveryKeyTheCreditsNameIsRegisteredForLookup) {
    const auto credits = platform::Files::ReadContent("streaming/Credits.json");
    ASSERT_TRUE(credits.has_value());
    // Group 1 is the value between the quotes. The pattern needs a name of its own because the
    // iterators keep pointing to it.
    const std::regex title("\"Title\"\\s*:\\s*\"([^\"]+)\"");
    int keys = 0;
    for (auto match = std::sregex_iterator(credits->begin(), credits->end(), title); match != std::sregex_iterator();
         ++match, ++keys) {
        const std::string key = (*match)[1];
        EXPECT_FALSE(Table().GetString(std::string_view(key)).ends_with(" NOT FOUND.")) << key;
    }
    // Without this, a file in which the pattern matches nothing would pass.
    EXPECT_GT(keys, 0);
}
