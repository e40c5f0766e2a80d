/*
 * Checks the core helpers: enum names, JSON records, UTF-8, colours and rotations, random ranges
 * and file writes. The record types build on one another, so a single text covers inheritance,
 * optionals, maps, arrays and raw JSON. Written JSON is compared as exact text, which makes the
 * order of members part of what is tested.
 */
#include <gmock/gmock.h>

#include <map>

#include "platform/core/json.h"
#include "platform/core/maths.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "support/test_support.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Medal {
    // The values have a gap, silver being 1 and gold 7, so 5 is a valid value without a name and
    // is printed as its number.
    NAMED_ENUM(eKind, none = -1, bronze, silver, gold = 7);
    eKind kind = eKind::none;
    int64_t time = 0;
    JSON_RECORD(kind, time)
};

struct Cabinet : Medal {
    std::optional<std::vector<Medal>> medals;
    std::map<std::string, float> weights;
    std::array<int, 2> size{};
    RawJson extra;
    // The base's members are written first, then these in the order listed; reordering them
    // changes the text the tests expect.
    JSON_RECORD_EXTENDING(Medal, medals, weights, size, extra)
};

TEST(EnumNames, NameAndParseMembers) {
    test::ErrorLog log;
    EXPECT_EQ(fmt::format("{} {}", Medal::eKind::gold, Medal::eKind{5}), "gold 5");
    EXPECT_EQ(ParseEnum<Medal::eKind>("SILVER"), Medal::eKind::silver);
    // The false turns off matching without regard to case. This miss is not logged: the log
    // checked below holds only the line about "tin".
    EXPECT_EQ(ParseEnum<Medal::eKind>("SILVER", false), std::nullopt);
    EXPECT_EQ(ParseEnumOrNone<Medal::eKind>("tin"), Medal::eKind::none);
    EXPECT_THAT(log.Lines(), ElementsAre(HasSubstr("tin")));
}

TEST(Json, RoundTripsWithoutLosingDigits) {
    // The time is 2^53 + 1, the first whole number a double cannot hold; read through one, it
    // would come back ending in 992. The empty list must also stay a list, not become absent.
    const std::string text = R"({"kind":"gold","time":9007199254740993,"medals":[],"weights":{"a":0.1},)"
                             R"("size":[1,2],"extra":{"x":[true]}})";
    EXPECT_EQ(ToJson(FromJson<Cabinet>(text)), text);
    EXPECT_FALSE(FromJson<Cabinet>(R"({"medals":null,"unknown":1})").medals);
}

struct Shelf {
    std::optional<Cabinet> left;
    std::optional<Cabinet> right;
    JSON_RECORD(left, right)
};

TEST(Json, AbsentMembersAreLeftOutOrWrittenAsNullAndReadBackAlike) {
    Shelf shelf;
    // The cabinet inside has no medals, so the choice between leaving out and null must reach
    // nested records as well. Its extra is no optional and is written as null either way.
    shelf.left.emplace();
    const std::string wire = ToJson(shelf);
    EXPECT_EQ(wire, R"({"left":{"kind":"none","time":0,"weights":{},"size":[0,0],"extra":null}})");
    const std::string saved = ToJson(shelf, json::eAbsent::null);
    EXPECT_EQ(saved, R"({"left":{"kind":"none","time":0,"medals":null,"weights":{},"size":[0,0],"extra":null},)"
                     R"("right":null})");
    EXPECT_EQ(ToJson(FromJson<Shelf>(saved), json::eAbsent::null), saved);
    EXPECT_EQ(ToJson(FromJson<Shelf>(saved)), wire);
    EXPECT_EQ(ToJson(FromJson<Shelf>(wire), json::eAbsent::null), saved);
}

TEST(Json, RejectsWrongShapesAndSaysWhere) {
    // Reasons name the path from the outermost member inwards. 4294967296 is 2^32, one more than
    // 32 bits can hold, and the thousand brackets must end in an error, not in runaway recursion.
    const std::pair<std::string, std::string> cases[] = {
        {"", "parse error"},
        {"null", "null"},
        {R"({"medals":[{"time":"soon"}]})", "medals: [0]: time: expected a number"},
        {R"({"size":[1,4294967296]})", "out of range"},
        {R"({"size":[1]})", "expected 2 elements"},
        {std::string(1000, '['), "too deeply"},
    };
    for (const auto& [text, reason] : cases) {
        std::string error;
        EXPECT_FALSE(TryFromJson<Cabinet>(text, &error));
        EXPECT_THAT(error, HasSubstr(reason));
    }
}

TEST(Text, Utf8SurvivesARoundTripAndBadBytesAreReplaced) {
    EXPECT_EQ(DecodeUtf8("aé€😀"), U"aé€😀");
    EXPECT_EQ(EncodeUtf8(U"aé€😀"), "aé€😀");
    // The lone continuation byte gives one replacement mark, and the three-byte sequence cut off
    // after two bytes gives one for both.
    EXPECT_EQ(DecodeUtf8("\x80x\xE2\x82"), U"\uFFFDx\uFFFD");
}

TEST(Maths, ParsesHtmlColoursAndTurnsLeftHanded) {
    // Hex 33 is 51, and 51 / 255 = 0.2. The short form doubles each digit, so f becomes ff.
    EXPECT_EQ(ParseHtmlColor("#FF000033"), Color(1, 0, 0, 0.2f));
    EXPECT_EQ(ParseHtmlColor("#0f0"), Color(0, 1, 0, 1));
    EXPECT_EQ(ParseHtmlColor("#12345"), std::nullopt);
    EXPECT_NEAR((EulerDegrees({0, 90, 0}) * AXIS_FORWARD).x, 1.0f, 1e-5f);
    // Facing along the right axis, one's own right points backwards.
    EXPECT_NEAR((LookRotation(AXIS_RIGHT) * AXIS_RIGHT).z, -1.0f, 1e-5f);
}

TEST(Random, IntegerRangeCoversAllButItsEnd) {
    Random random(1);
    std::map<int, int> counts;
    // With 300 draws over three values, missing one by chance is next to impossible, and the fixed
    // seed makes the run repeatable.
    for (int i = 0; i < 300; ++i) ++counts[random.Range(0, 3)];
    EXPECT_THAT(counts, ElementsAre(testing::Key(0), testing::Key(1), testing::Key(2)));
}

TEST(Files, AFailedWriteLeavesTheOldFileAndNothingKeptAsideIsOverwritten) {
    const test::TemporaryFolder folder;
    const Path file = folder.Path() / "save.json";
    ASSERT_TRUE(Files::Write(file, "first"));
    const Path firstAside = Files::KeepAside(file).value();
    ASSERT_TRUE(Files::Write(file, "second"));

    // A directory in the place of the temporary file makes the next write fail before it can touch
    // save.json.
    std::filesystem::create_directory(folder.Path() / "save.json.tmp");
    EXPECT_FALSE(Files::Write(file, "third"));
    // The second copy must get a name of its own, or the first one would no longer read "first".
    EXPECT_EQ(Files::Read(Files::KeepAside(file).value()), "second");
    EXPECT_EQ(Files::Read(firstAside), "first");
}

}  // namespace
}  // namespace platform
