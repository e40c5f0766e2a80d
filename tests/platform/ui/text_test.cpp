/*
 * Checks how a text element measures, wraps, scales and colours its string. Each layout test puts
 * a label of a given size on the fixture's canvas, then reads its bounds and shown size or counts
 * the quads that Build writes. No frame is run, so the results come straight from calls on the
 * component.
 */
#include "platform/ui/text.h"

#include "platform/scene/node.h"
#include "ui_fixture.h"

namespace platform::ui::test {
namespace {

struct TextTest : UiFixture {
    Text& MakeText(std::string zString, Vec2 zSize) {
        Node& node = AddElement(canvasNode, "Label");
        RectOf(node).SetSizeDelta(zSize);
        Text& text = node.Add<Text>();
        text.SetText(std::move(zString));
        return text;
    }
    // Six indices make one quad. Only the first mesh part is counted, and a mesh without parts
    // gives zero.
    static int GlyphQuads(Text& zText) {
        Mesh2D mesh;
        zText.Build(mesh, WHITE);
        return mesh.parts.empty() ? 0 : static_cast<int>(mesh.parts[0].indices.size() / 6);
    }
};

TEST_F(TextTest, TheGameFaceCoversAccentedLatin) {
    const auto font = Font::Default();
    ASSERT_TRUE(font);
    for (const char32_t letter : std::u32string(U"ÀÉÎÕÜÇÑØÅßàéîõüçñøåœŁłŠšŽžĞğİı")) {
        EXPECT_TRUE(font->HasGlyph(letter)) << static_cast<uint32_t>(letter);
    }
    EXPECT_GT(font->Advance(U'W'), font->Advance(U'i'));
}

TEST_F(TextTest, WrapsAtSpacesAndKeepsLinesInsideTheWidth) {
    Text& text = MakeText("NEAR MISS BONUS AWARDED", {300, 600});
    text.SetFontSize(60);
    const float oneLine = text.PreferredWidth();
    EXPECT_GT(oneLine, 300.0f);
    const Rect bounds = text.TextBounds();
    EXPECT_LE(bounds.Width(), 300.01f);
    // Breaking at spaces leaves lines partly empty, so the text may need one line more than the
    // plain division gives; the tolerance allows for it.
    EXPECT_NEAR(bounds.Height(), 60.0f * std::ceil(oneLine / 300.0f), 60.0f * 1.01f);
    EXPECT_EQ(GlyphQuads(text), 20);  // the spaces draw nothing

    text.SetWrap(false);
    EXPECT_NEAR(text.TextBounds().Width(), oneLine, 0.01f);
    EXPECT_NEAR(text.TextBounds().Height(), 60.0f, 0.01f);
}

TEST_F(TextTest, BestFitShrinksToTheLargestSizeThatFits) {
    Text& text = MakeText("CHAMPIONSHIP", {400, 200});
    text.SetBestFit(true, 20, 150);
    const float size = text.ShownSize();
    EXPECT_LT(size, 150.0f);
    EXPECT_GE(size, 20.0f);
    EXPECT_LE(text.TextBounds().Width(), 400.01f);
    // One size up would no longer fit on the line.
    text.SetBestFit(false);
    text.SetFontSize(size + 2);
    EXPECT_GT(text.PreferredWidth(), 400.0f);

    // A short text grows to the largest size the height allows.
    Text& small = MakeText("GO", {400, 200});
    small.SetBestFit(true, 20, 150);
    // The upper limit of 150 stops the growth here, still below the box's height of 200.
    EXPECT_FLOAT_EQ(small.ShownSize(), 150.0f);
}

TEST_F(TextTest, MarkupIsReadOnlyWhenAskedFor) {
    Text& text = MakeText("<color=#FF0000>RED</color> <size=30>small</size>", {2000, 200});
    // Unread tags are drawn letter by letter, 26 + 21 = 47 quads; the expected string leaves out
    // the space, which has none.
    EXPECT_EQ(GlyphQuads(text),
              static_cast<int>(std::string("<color=#FF0000>RED</color><size=30>small</size>").size()));
    text.SetMarkup(true);
    EXPECT_EQ(GlyphQuads(text), 8);
    Mesh2D mesh;
    text.Build(mesh, WHITE);
    // The first vertex belongs to RED, the last to small, outside the colour tag.
    EXPECT_EQ(mesh.parts[0].vertices.front().color, Rgb(0xFF0000));
    EXPECT_EQ(mesh.parts[0].vertices.back().color, WHITE);

    // An outline draws every glyph eight more times, behind it, in its own colour.
    text.SetEffect(eTextEffect::outline, BLACK);
    EXPECT_EQ(GlyphQuads(text), 8 * 9);
}

}  // namespace
}  // namespace platform::ui::test
