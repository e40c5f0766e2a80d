/*
 * Checks that ReadGraph turns a byte stream into objects whose members can be looked up by name,
 * and that what GraphWriter writes can be read the same way. The fixture tests walk from the root
 * with Child, which follows a member to the object it refers to, and Single, which reads a number.
 * The other tests feed cut, altered and hand-built streams, which may be refused but must not
 * crash or hang the reader.
 */
#include "platform/nrbf/object_graph.h"

#include <gmock/gmock.h>

#include "platform/core/files.h"

namespace platform::nrbf {
namespace {

// A missing file is recorded as a failure and gives no bytes. ASSERT cannot be used here, because
// it returns without a value.
std::vector<uint8_t> Fixture(const char* zName) {
    const auto text = Files::Read(Path(FIXTURES_DIR) / "nrbf" / zName);
    EXPECT_TRUE(text) << zName;
    return text ? std::vector<uint8_t>(text->begin(), text->end()) : std::vector<uint8_t>{};
}

// A member that is absent or not a double gives -999.0, which no test expects, so the comparison
// fails with a readable number instead of an exception from std::get.
double Single(const Graph& zGraph, const Object& zObject, std::string_view zName) {
    const Value* value = zGraph.Member(zObject, zName);
    return value && std::holds_alternative<double>(*value) ? std::get<double>(*value) : -999.0;
}

// Returning a reference leaves no way to report a missing member, so this throws. GoogleTest turns
// the exception into a failure of the running test, and the message names the member.
const Object& Child(const Graph& zGraph, const Object& zObject, std::string_view zName) {
    const Value* value = zGraph.Member(zObject, zName);
    const Object* child = value ? zGraph.Resolve(*value) : nullptr;
    if (!child) throw std::runtime_error(std::string("no member ") + std::string(zName));
    return *child;
}

TEST(ObjectGraphTest, ReadsAPaintWrittenByAnotherSerialiser) {
    std::string error;
    const auto graph = ReadGraph(Fixture("paint_sunset.bytes"), &error);
    ASSERT_TRUE(graph) << error;
    const Object& root = *graph->Root();
    EXPECT_EQ(root.className, "rcVehicleShaderConfig+All");
    EXPECT_THAT(root.library, testing::StartsWith("Game, Version="));
    EXPECT_EQ(graph->String(*graph->Member(root, "m_ConfigName")), "Sunset");
    EXPECT_EQ(std::get<int64_t>(*graph->Member(root, "m_PaintPatternIndex")), 2);

    const Object& body = Child(*graph, root, "m_PaintAreaBody");
    const Object& red = Child(*graph, body, "m_PatternColorR");
    EXPECT_EQ(red.className, "rcVehicleShaderConfig+Col");
    // The fractions in these checks, such as 0.5 and 0.25, are exact in binary, so they compare
    // equal even after going from single to double precision.
    EXPECT_EQ(Single(*graph, red, "g"), 0.5);
    EXPECT_EQ(Single(*graph, red, "b"), 0.25);

    const Object& roof = Child(*graph, root, "m_PaintAreaRoof");
    EXPECT_EQ(std::get<bool>(*graph->Member(roof, "m_InheritColorsFromBody")), false);
    EXPECT_EQ(Single(*graph, Child(*graph, roof, "m_PatternColorG"), "g"), 0.75);
    EXPECT_EQ(Single(*graph, roof, "m_RoughnessB"), 0.125);

    const Object& exclusions = Child(*graph, root, "m_DecalExclusions");
    // The array behind the list may be longer than the number of used entries in _size, so only
    // its first entry is checked.
    EXPECT_EQ(std::get<int64_t>(*graph->Member(exclusions, "_size")), 1);
    const Object& items = Child(*graph, exclusions, "_items");
    ASSERT_FALSE(items.values.empty());
    EXPECT_EQ(graph->String(items.values[0]), "flames");
}

TEST(ObjectGraphTest, ReadsADecalWrittenByAnotherSerialiser) {
    const auto graph = ReadGraph(Fixture("decal_stripes.bytes"));
    ASSERT_TRUE(graph);
    const Object& root = *graph->Root();
    EXPECT_EQ(graph->String(*graph->Member(root, "ConfigName")), "stripes");
    const Object& roof = Child(*graph, root, "DecalArea_Roof");
    const Object& offset = Child(*graph, roof, "Offset");
    EXPECT_EQ(Single(*graph, offset, "y"), 1.25);
    EXPECT_EQ(Single(*graph, offset, "z"), -0.5);
    EXPECT_EQ(Single(*graph, roof, "Scale"), 0.75);
}

TEST(ObjectGraphTest, WhatWeWriteReadsBack) {
    // The colour goes inline under two members and the area is referenced from two. The checks
    // below read through m_Roof and m_Other, the second use of each.
    GraphWriter::ClassObject colour("Paint+Col");
    colour.Single("r", 1.0f).Single("g", 0.5f).Single("b", 0.0f);
    GraphWriter::ClassObject area("Paint+Area");
    area.Bool("m_Inherit", false).Inline("m_Colour", colour).Inline("m_Other", colour);
    GraphWriter::ClassObject root("Paint+All");
    root.String("m_Name", "Dusk")
        .String("m_Nothing", std::nullopt)
        .Int32("m_Index", -3)
        .Referenced("m_Body", area)
        .Referenced("m_Roof", area)
        .StringList("m_Exclusions", {"flames", "stars"});

    const auto bytes = GraphWriter("Korvane").Write(root);
    std::string error;
    const auto graph = ReadGraph(bytes, &error);
    ASSERT_TRUE(graph) << error;
    const Object& read = *graph->Root();
    EXPECT_EQ(read.library, "Korvane");
    EXPECT_EQ(graph->String(*graph->Member(read, "m_Name")), "Dusk");
    // A null member is still present and holds Null, whereas Member gives a null pointer for a
    // name it cannot find.
    EXPECT_EQ(*graph->Member(read, "m_Nothing"), Value(Null{}));
    // Written as 32 bits and read as int64_t; the negative number shows that the sign survives the
    // widening.
    EXPECT_EQ(std::get<int64_t>(*graph->Member(read, "m_Index")), -3);
    const Object& roof = Child(*graph, read, "m_Roof");
    EXPECT_EQ(Single(*graph, Child(*graph, roof, "m_Other"), "g"), 0.5);
    const Object& items = Child(*graph, Child(*graph, read, "m_Exclusions"), "_items");
    ASSERT_EQ(items.values.size(), 2u);
    EXPECT_EQ(graph->String(items.values[1]), "stars");
}

TEST(ObjectGraphTest, ACutOrScrambledStreamFailsCleanly) {
    const auto whole = Fixture("paint_sunset.bytes");
    // Runs from the empty stream to one that lacks just its last byte; the whole stream is left
    // out because it is valid.
    for (size_t length = 0; length < whole.size(); ++length) {
        EXPECT_FALSE(ReadGraph(std::span(whole).first(length))) << "cut at " << length;
    }
    // Each byte in turn set to values that make lengths, counts and record types nonsense: no crash, no hang.
    for (size_t at = 0; at < whole.size(); ++at) {
        for (const uint8_t noise : {0x00, 0x7F, 0x80, 0xFF}) {
            auto bytes = whole;
            bytes[at] = noise;
            // The result is ignored on purpose, since a changed byte may still leave a readable
            // stream.
            ReadGraph(bytes);
        }
    }
}

TEST(ObjectGraphTest, HugeCountsAndDeepNestingAreRefused) {
    // Header, then an array that claims a billion elements in a few bytes.
    std::vector<uint8_t> bytes = {0, 1, 0, 0,  0, 0xFF, 0xFF, 0xFF, 0xFF, 1,    0,    0,    0, 0,
                                  0, 0, 0, 17, 1, 0,    0,    0,    0,    0xCA, 0x9A, 0x3B, 11};
    std::string error;
    EXPECT_FALSE(ReadGraph(bytes, &error));
    // Checking the reason as well keeps a refusal on other grounds from passing for the count
    // check.
    EXPECT_THAT(error, testing::HasSubstr("count"));

    // A value object whose one member is another of its kind, nested a thousand deep.
    const std::vector<uint8_t> header = {0, 1,  0, 0, 0,   0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0,   0,
                                         0, 12, 2, 0, 0,   0,    1,    'L',  5,    1, 0, 0, 0, 1, 'A', 1,
                                         0, 0,  0, 1, 'm', 4,    1,    'A',  2,    0, 0, 0, 2, 0, 0,   0};
    bytes = header;
    // 248 ids times 4 repeats make 992 nested records, and id and repeat together differ in each.
    // The loop stops at 250 so that the id fits in its byte.
    for (uint8_t id = 2; id < 250; ++id) {
        for (int repeat = 0; repeat < 4; ++repeat)
            bytes.insert(bytes.end(), {1, id, static_cast<uint8_t>(repeat), 0, 1, 1, 0, 0, 0});
    }
    EXPECT_FALSE(ReadGraph(bytes, &error));
    // The string still holds the reason from the first stream, so this also needs ReadGraph to
    // replace it.
    EXPECT_THAT(error, testing::HasSubstr("too deep"));
}

}  // namespace
}  // namespace platform::nrbf
