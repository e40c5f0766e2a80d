/*
 * Covers reading and writing the binary paint and decal configurations. Stored fixture files show
 * that streams from another build are understood, and a write followed by a read shows that the
 * two directions agree. A stream with the wrong root or a cut-off end must give an empty result
 * instead of a partly filled record.
 */
#include "game/engine/vehicle/paint_records.h"

#include <gmock/gmock.h>

#include "platform/core/files.h"

namespace Tessarine::Game::KVEngine {
namespace {

using R = rcVehicleShaderConfigRecords;

// Returns the file's bytes, or an empty vector when it cannot be read, so a missing fixture shows
// up in the test that uses it and not here.
std::vector<uint8_t> Fixture(const char* zName) {
    const auto text = platform::Files::Read(platform::Path(FIXTURES_DIR) / "nrbf" / zName);
    return text ? std::vector<uint8_t>(text->begin(), text->end()) : std::vector<uint8_t>{};
}

TEST(PaintRecordsTest, APaintOfAnotherBuildLoadsWithItsDefaults) {
    std::string error;
    const auto paint = ReadPaintConfig(Fixture("paint_sunset.bytes"), &error);
    // The reader's own message is printed on failure, and the ASSERT keeps the lines below from
    // dereferencing an empty result.
    ASSERT_TRUE(paint) << error;
    EXPECT_EQ(paint->m_ConfigName, "Sunset");
    EXPECT_EQ(paint->m_PaintPatternIndex, 2);
    // The fixture's numbers are exact binary fractions such as 0.5 and 0.125, so comparing floats
    // for equality is sound here.
    EXPECT_EQ(paint->m_PaintAreaBody.m_PatternColorR.value(), platform::Color(1.0f, 0.5f, 0.25f, 1.0f));
    EXPECT_FALSE(paint->m_PaintAreaRoof.m_InheritColorsFromBody);
    EXPECT_EQ(paint->m_PaintAreaRoof.m_PatternColorG.g, 0.75f);
    EXPECT_EQ(paint->m_PaintAreaRoof.m_RoughnessB, 0.125f);
    EXPECT_TRUE(paint->m_PaintAreaBonnet.m_InheritColorsFromBody);
    EXPECT_EQ(paint->m_PaintAreaBonnet.m_EnvmapShininess, 2.5f);
    EXPECT_THAT(paint->m_DecalExclusions, testing::ElementsAre("flames"));
}

TEST(PaintRecordsTest, ADecalOfAnotherBuildLoads) {
    const auto decal = ReadDecalConfig(Fixture("decal_stripes.bytes"));
    ASSERT_TRUE(decal);
    EXPECT_EQ(decal->ConfigName, "stripes");
    EXPECT_EQ(decal->DecalArea_Roof.Offset.value(), platform::Vec3(0.0f, 1.25f, -0.5f));
    EXPECT_EQ(decal->DecalArea_Roof.Scale, 0.75f);
    EXPECT_EQ(decal->DecalArea_Bonnet.Scale, 1.0f);
    // Scale 1 and a rotation with w of 1 are the neutral placement, in contrast to the roof's
    // moved and scaled decal.
    EXPECT_EQ(decal->DecalArea_Bonnet.Rotation.w, 1.0f);
}

TEST(PaintRecordsTest, WhatTheBuilderWritesReadsBack) {
    R::All paint;
    paint.m_ConfigName = "Dusk";
    paint.m_PaintPatternIndex = 12;
    paint.m_PaintAreaRearSpoiler.m_InheritColorsFromBody = false;
    paint.m_PaintAreaRearSpoiler.m_PatternColorB = {0.1f, 0.2f, 0.3f};
    paint.m_DecalExclusions = {"stars", "flames"};
    const auto read = ReadPaintConfig(WritePaintConfig(paint));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->m_PaintPatternIndex, 12);
    // 0.3 has no exact binary form, so this equality holds only if the float's bits come through
    // the stream unchanged.
    EXPECT_EQ(read->m_PaintAreaRearSpoiler.m_PatternColorB.b, 0.3f);
    EXPECT_FALSE(read->m_PaintAreaRearSpoiler.m_InheritColorsFromBody);
    EXPECT_THAT(read->m_DecalExclusions, testing::ElementsAre("stars", "flames"));

    R::AllDecal decal;
    decal.DecalArea_LeftDoor.Rotation = {0.0f, 0.7071f, 0.0f, 0.7071f};
    const auto readDecal = ReadDecalConfig(WriteDecalConfig(decal));
    ASSERT_TRUE(readDecal);
    // The name was never set, and it must come back as no value at all, not as an empty string.
    EXPECT_FALSE(readDecal->ConfigName);
    EXPECT_EQ(readDecal->DecalArea_LeftDoor.Rotation.y, 0.7071f);
}

TEST(PaintRecordsTest, AnotherRootOrABrokenStreamIsRefused) {
    std::string error;
    // A decal stream is well formed but has a different root class, so the paint reader has to
    // check the root before it fills anything in.
    EXPECT_FALSE(ReadPaintConfig(Fixture("decal_stripes.bytes"), &error));
    EXPECT_THAT(error, testing::HasSubstr("rcVehicleShaderConfig+All"));
    auto cut = Fixture("paint_sunset.bytes");
    // Half the file still begins like a valid paint, so the failure has to be noticed part way
    // through the stream.
    cut.resize(cut.size() / 2);
    EXPECT_FALSE(ReadPaintConfig(cut, &error));
}

}  // namespace
}  // namespace Tessarine::Game::KVEngine
