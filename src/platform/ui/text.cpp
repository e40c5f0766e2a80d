/*
 * Loads a typeface through FreeType, breaks UTF-8 strings into lines and turns them into textured
 * quads. Metrics are held at size 1, where one unit is the face's line height, so layout just
 * multiplies them by a character's size. Parse strips markup, Arrange places characters and breaks
 * lines, and Build, TextBounds, the preferred sizes and the best-fit search all go through
 * Arrange. A Layout holds no vertical positions, so Build and TextBounds walk down the lines with
 * the same spacing rule that gave its height.
 */
#include "platform/ui/text.h"

#include <utility>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_ADVANCES_H

#include "platform/core/log.h"
#include "platform/core/run_scope.h"
#include "platform/core/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/glyph_atlas.h"

namespace platform::ui {

// Owns the FreeType handles. The face goes before the library it came from, since closing the
// library frees its faces too. Null checks let a load that stopped halfway clean up through the
// same destructor.
struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~Face() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

namespace {

// The flag is separate from the pointer so that a load that failed still counts as done.
struct DefaultFont {
    std::shared_ptr<Font> font;
    bool isLoaded = false;
};

}  // namespace

std::shared_ptr<Font> Font::Load(const Path& zFile) {
    auto face = std::make_unique<Face>();
    if (FT_Init_FreeType(&face->library) != 0 || FT_New_Face(face->library, zFile.c_str(), 0, &face->face) != 0) {
        Log::Error(fmt::format("Cannot read the font {}", zFile.string()));
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font());
    // Font units from one baseline to the next. Dividing by this, not by the em, makes size 1 one
    // line: a height of 1200 and an ascender of 900 give an ascent of 0.75.
    const float unitsPerLine = static_cast<float>(face->face->height);
    font->m_ascent = static_cast<float>(face->face->ascender) / unitsPerLine;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face->face, FT_SFNT_OS2));
    // The OS/2 table may be absent, or too old to hold a capital height; 0.7 of the ascent then
    // stands in.
    font->m_capHeight = os2 && os2->sCapHeight > 0 ? os2->sCapHeight / unitsPerLine : font->m_ascent * 0.7f;
    font->m_atlas = std::make_unique<GlyphAtlas>(face->face);
    // The atlas was built on the raw face handle, which this move leaves unchanged. Font declares
    // m_face before m_atlas, so the atlas is destroyed first; keep that order.
    font->m_face = std::move(face);
    return font;
}

std::shared_ptr<Font> Font::Default() {
    DefaultFont& loaded = RunScoped<DefaultFont>();
    // The flag is set before loading, so a missing file is tried and logged once a run and later
    // calls return null.
    if (!std::exchange(loaded.isLoaded, true)) loaded.font = Load(Files::ContentFolder() / DEFAULT_FILE);
    return loaded.font;
}

// Defined here because unique_ptr needs the complete Face and GlyphAtlas, which the header only
// declares.
Font::~Font() = default;

// Index 0 is FreeType's answer for a code point the face does not map.
bool Font::HasGlyph(char32_t zCodePoint) const { return FT_Get_Char_Index(m_face->face, zCodePoint) != 0; }

// Remembers each result in a mutable map, so this const call writes to the font. An unmapped code
// point gets the width of glyph 0 and still takes up room in a line.
float Font::Advance(char32_t zCodePoint) const {
    if (const auto known = m_advances.find(zCodePoint); known != m_advances.end()) return known->second;
    FT_Face face = m_face->face;
    FT_Fixed advance = 0;
    FT_Get_Advance(face, FT_Get_Char_Index(face, zCodePoint), FT_LOAD_NO_SCALE, &advance);
    return m_advances[zCodePoint] = static_cast<float>(advance) / static_cast<float>(face->height);
}

float Font::Kerning(char32_t zLeft, char32_t zRight) const {
    FT_Face face = m_face->face;
    if (!FT_HAS_KERNING(face)) return 0.0f;
    FT_Vector kerning{};
    // Unscaled kerning is in font units, so dividing by the face's height brings it to the same
    // size 1 as Advance.
    FT_Get_Kerning(face, FT_Get_Char_Index(face, zLeft), FT_Get_Char_Index(face, zRight), FT_KERNING_UNSCALED,
                   &kerning);
    return static_cast<float>(kerning.x) / static_cast<float>(face->height);
}

// What a text looks like once broken into lines, in the element's space with y up from the text block's top.
struct Text::Layout {
    // x runs from the line's own left edge, before alignment; size already includes the best-fit
    // scale.
    struct Glyph {
        char32_t codePoint;
        float x;
        float size;
        Color color;
    };
    struct Line {
        std::vector<Glyph> glyphs;
        float width = 0.0f;
        float size = 0.0f;  // the largest on the line
    };
    std::vector<Line> lines;
    float height = 0.0f;
    float width = 0.0f;  // of the widest line
};

namespace {

struct Character {
    char32_t codePoint;
    float size;
    Color color;
};

// Splits markup tags from the text; with markup off every character stands for itself.
std::vector<Character> Parse(std::string_view zText, bool zMarkup, float zSize, Color zColor) {
    std::vector<Character> characters;
    const std::u32string text = DecodeUtf8(zText);
    // Stacks of the open tags' values. The bottom entry is the caller's default, and the size
    // checks on closing tags keep it from being popped, so back() is valid throughout.
    std::vector<float> sizes{zSize};
    std::vector<Color> colors{zColor};
    for (size_t i = 0; i < text.size(); ++i) {
        if (zMarkup && text[i] == U'<') {
            // A '<' with no '>' after it is ordinary text.
            const size_t close = text.find(U'>', i);
            if (close != std::u32string::npos) {
                const std::string tag = EncodeUtf8(std::u32string_view(text).substr(i + 1, close - i - 1));
                bool known = true;
                if (tag.starts_with("color=")) {
                    const auto color = ParseHtmlColor(tag.substr(6));
                    // The tag sets the hue, and its alpha is multiplied by the default colour's.
                    if (color) colors.push_back(*color * Color(1, 1, 1, zColor.a));
                    known = color.has_value();
                } else if (tag.starts_with("size=")) {
                    const auto size = ParseNumber<float>(tag.substr(5));
                    // An absolute size, not a factor of the enclosing one.
                    if (size) sizes.push_back(*size);
                    known = size.has_value();
                } else if (tag == "/color" && colors.size() > 1) {
                    colors.pop_back();
                } else if (tag == "/size" && sizes.size() > 1) {
                    sizes.pop_back();
                } else {
                    // Unknown tags, closing tags with nothing open and values that do not parse
                    // are shown as typed.
                    known = false;
                }
                if (known) {
                    // The loop's increment then steps past the '>'. In "<size=20>a</size>b" at
                    // size 48, i goes from 0 to 8, 'a' gets 20, the closing tag pops it and 'b'
                    // gets 48.
                    i = close;
                    continue;
                }
            }
        }
        characters.push_back({text[i], sizes.back(), colors.back()});
    }
    return characters;
}

}  // namespace

const std::shared_ptr<Font>& Text::GetFont() const {
    // Fills in the default on first use, hence the cast. If that font failed to load, m_font stays
    // null and callers must check.
    if (!m_font) const_cast<Text*>(this)->m_font = Font::Default();
    return m_font;
}

void Text::SetBestFit(bool zOn, float zMinSize, float zMaxSize) {
    m_bestFit = zOn;
    m_minSize = zMinSize;
    // Keeps the range from being inverted: 30 and 20 become 30 and 30.
    m_maxSize = std::max(zMinSize, zMaxSize);
}

void Text::SetEffect(eTextEffect zEffect, Color zColor, Vec2 zDistance) {
    m_effect = zEffect;
    m_effectColor = zColor;
    m_effectDistance = zDistance;
}

// Walks a pen along the characters and starts a new line at each newline or, with wrapping on,
// where the next character would pass zWidth. Without a font the layout has no lines and no
// height.
Text::Layout Text::Arrange(float zSize, float zWidth) const {
    Layout layout;
    const Font* font = GetFont().get();
    if (!font) return layout;
    // Sizes from markup scale with best fit.
    const float scale = zSize / m_fontSize;
    // Parsed in white because Build multiplies the element's colour in later.
    std::vector<Character> characters = Parse(m_text, m_markup, m_fontSize, WHITE);
    // With a font size of 48 fitted to 24, a size=20 tag comes out at 10.
    for (Character& character : characters) character.size *= scale;

    Layout::Line line;
    // An index, so it must be cleared whenever line.glyphs starts afresh.
    std::optional<size_t> lastSpace;  // within line.glyphs
    const auto finish = [&](Layout::Line& zLine) {
        while (!zLine.glyphs.empty() && zLine.glyphs.back().codePoint == U' ') zLine.glyphs.pop_back();
        // Measured after trailing spaces are dropped, so they do not push centred or right-aligned
        // text aside.
        zLine.width = 0.0f;
        for (const auto& glyph : zLine.glyphs) {
            // The maximum over the glyphs, as kerning may draw a later, narrower one back inside
            // an earlier one.
            zLine.width = std::max(zLine.width, glyph.x + font->Advance(glyph.codePoint) * glyph.size);
        }
        // A line that never held a character, such as one between two newlines, still takes the
        // base height.
        if (zLine.size == 0.0f) zLine.size = zSize;
        layout.width = std::max(layout.width, zLine.width);
        layout.lines.push_back(std::move(zLine));
        // A moved-from line has no promised contents, so it is reset before reuse.
        zLine = {};
    };
    float penX = 0.0f;
    char32_t previous = 0;
    for (size_t i = 0; i < characters.size(); ++i) {
        const Character& character = characters[i];
        if (character.codePoint == U'\n') {
            finish(line);
            penX = 0.0f;
            previous = 0;
            lastSpace.reset();
            continue;
        }
        // Zero marks the start of the text or of a line after a newline, where there is no pair to
        // kern.
        if (previous) penX += font->Kerning(previous, character.codePoint) * character.size;
        const float advance = font->Advance(character.codePoint) * character.size;
        // Spaces never break a line; they hang past the edge and are trimmed. A line's first glyph
        // is accepted however wide, so a very narrow box still makes progress.
        if (m_wrap && character.codePoint != U' ' && penX + advance > zWidth && !line.glyphs.empty()) {
            // Break at the last space, carrying the word that did not fit; or in the word when it alone is too long.
            std::vector<Layout::Glyph> carried;
            if (lastSpace) {
                // With advances of 1 and a width of 4, "ab cd" breaks at 'd', whose end would be
                // 5. The 'c' at x 3 is carried, "ab" is finished, 'c' shifts to 0 and the pen
                // moves from 4 to 1 for 'd'.
                carried.assign(line.glyphs.begin() + static_cast<long>(*lastSpace) + 1, line.glyphs.end());
                line.glyphs.resize(*lastSpace);
            }
            finish(line);
            const float shift = carried.empty() ? 0.0f : carried.front().x;
            for (auto& glyph : carried) {
                glyph.x -= shift;
                line.size = std::max(line.size, glyph.size);
            }
            line.glyphs = std::move(carried);
            penX = line.glyphs.empty() ? 0.0f : penX - shift;
            lastSpace.reset();
        }
        if (character.codePoint == U' ') lastSpace = line.glyphs.size();
        line.glyphs.push_back({character.codePoint, penX, character.size, character.color});
        line.size = std::max(line.size, character.size);
        penX += advance;
        previous = character.codePoint;
    }
    // A closing newline opens one more, empty line, and an empty text still has one line's height.
    if (!line.glyphs.empty() || layout.lines.empty() || characters.empty() || characters.back().codePoint == U'\n') {
        finish(line);
    }
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        // The first line is as tall as its glyphs; spacing only adds room between lines.
        layout.height += layout.lines[i].size * (i == 0 ? 1.0f : m_lineSpacing);
    }
    return layout;
}

float Text::FittedSize() {
    if (!m_bestFit) return m_fontSize;
    const Vec2 box = Transform().LocalRect().Size();
    FitKey key{m_text, box, {m_fontSize, m_minSize, m_maxSize, m_lineSpacing}, m_wrap, m_markup};
    // Setters need not reset the fit: a changed text, box, size or switch makes the key differ
    // here.
    if (key == m_fitKey) return m_fitSize;
    m_fitKey = std::move(key);
    m_fitSize = SearchFit(box);
    return m_fitSize;
}

// Bisects between the limits. Low is the minimum or a size that fitted, high one that did not; the
// minimum itself is not tested, so it is used even when the text overflows.
float Text::SearchFit(Vec2 zBox) const {
    const Vec2 box = zBox;
    const auto fits = [&](float zSize) {
        const Layout layout = Arrange(zSize, box.x);
        // The small allowance absorbs rounding, so text exactly as large as its box counts as
        // fitting.
        return layout.height <= box.y + 0.01f && layout.width <= box.x + 0.01f;
    };
    if (fits(m_maxSize)) return m_maxSize;
    float low = m_minSize;
    float high = m_maxSize;
    // A range of 10 to 200 narrows below half a unit in nine halvings; the limit of 12 covers
    // ranges up to 2048.
    for (int step = 0; step < 12 && high - low > 0.5f; ++step) {
        const float middle = (low + high) * 0.5f;
        (fits(middle) ? low : high) = middle;
    }
    return std::floor(low);
}

float Text::ShownSize() { return FittedSize(); }

float Text::PreferredWidth() {
    // With wrapping off the zero width passed below is ignored and only newlines end a line. The
    // switch must be restored before returning.
    const bool wraps = std::exchange(m_wrap, false);
    const float width = Arrange(m_fontSize, 0.0f).width;
    m_wrap = wraps;
    return width;
}

// Depends on the element's present width, so that must be settled first. Like PreferredWidth, it
// uses the set font size, not the fitted one.
float Text::PreferredHeight() { return Arrange(m_fontSize, Transform().LocalRect().Width()).height; }

namespace {

// The left of a line and the top of the block for an alignment.
float AlignX(eTextAnchor zAlignment, const Rect& zBox, float zWidth) {
    const int column = AlignmentStep(zAlignment, 0);
    return column == 0 ? zBox.min.x : column == 1 ? zBox.Center().x - zWidth * 0.5f : zBox.max.x - zWidth;
}

float AlignTop(eTextAnchor zAlignment, const Rect& zBox, float zHeight) {
    const int row = AlignmentStep(zAlignment, 1);
    // y points up: in a box from 0 to 100, a block 40 high has its top at 100, 70 or 40.
    return row == 0 ? zBox.max.y : row == 1 ? zBox.Center().y + zHeight * 0.5f : zBox.min.y + zHeight;
}

}  // namespace

Rect Text::TextBounds() {
    const Rect box = Transform().LocalRect();
    const Layout layout = Arrange(FittedSize(), box.Width());
    const float top = AlignTop(m_alignment, box, layout.height);
    Rect bounds{{box.Center().x, top}, {box.Center().x, top}};
    float y = top;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const auto& line = layout.lines[i];
        // y is now the bottom of this line's box. Extra spacing lies above the line, outside the
        // box.
        y -= line.size * (i == 0 ? 1.0f : m_lineSpacing);
        const float left = AlignX(m_alignment, box, line.width);
        bounds.min = glm::min(bounds.min, Vec2(left, y));
        bounds.max = glm::max(bounds.max, Vec2(left + line.width, y + line.size));
    }
    return bounds;
}

void Text::Build(Mesh2D& zMesh, Color zTint) {
    Font* font = GetFont().get();
    if (!font || m_text.empty()) return;
    const Rect box = Transform().LocalRect();
    const Layout layout = Arrange(FittedSize(), box.Width());
    GlyphAtlas& atlas = font->Atlas();
    // The scale of the element on screen, so that glyphs are rasterised near the size they are shown at.
    const Mat4 matrix = Transform().CanvasMatrix();
    // Column 1 is the element's y axis, so its length is the vertical scale.
    const float onScreen = glm::length(Vec2(matrix[1])) * UiScreen::PixelsPerUnit();

    struct Placed {
        const GlyphAtlas::Glyph* glyph;
        Rect rect;
        Color color;
    };
    // Collected first so that the effect's quads can precede all the text, and so that texture
    // coordinates are read only after the last Find.
    std::vector<Placed> placed;
    float baselineTop = AlignTop(m_alignment, box, layout.height);
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const auto& line = layout.lines[i];
        // baselineTop holds the bottom of the line above. Size 40 at spacing 1.5 leaves a gap of
        // 20, then 40 for the line: the same 60 that Arrange counted.
        const float lineTop = baselineTop - (i == 0 ? 0.0f : line.size * (m_lineSpacing - 1.0f));
        const float baseline = lineTop - line.size * font->Ascent();
        baselineTop = lineTop - line.size;
        const float left = AlignX(m_alignment, box, line.width);
        for (const auto& glyph : line.glyphs) {
            const GlyphAtlas::Glyph* found = atlas.Find(glyph.codePoint, glyph.size * onScreen);
            // A glyph the atlas does not return leaves a gap, since Arrange has already given it
            // its advance.
            if (!found) continue;
            // Offset and size are scaled by the layout size alone; the on-screen scale matters
            // only to the lookup.
            const Vec2 min = Vec2(left + glyph.x, baseline) + found->offset * glyph.size;
            placed.push_back({found, {min, min + found->size * glyph.size}, glyph.color});
        }
    }
    Mesh2D::Part& part = zMesh.PartFor(atlas.GetTexture(), true);
    const Color base = m_color * m_stateTint * zTint;
    if (m_effect != eTextEffect::none) {
        // The diagonals use 0.7 so that all eight copies lie about equally far out.
        static constexpr Vec2 OUTLINE_DIRECTIONS[] = {{1, 0},       {-1, 0},       {0, 1},        {0, -1},
                                                      {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}};
        // The effect fades with the element: alpha 0.6 under a base alpha of 0.5 gives 0.3. Markup
        // colours do not affect it.
        const Color effect = m_effectColor * Color(1, 1, 1, base.a);
        // For a shadow the single entry only makes the loop run once; its direction is not used.
        const std::span<const Vec2> offsets = m_effect == eTextEffect::outline
                                                  ? std::span<const Vec2>(OUTLINE_DIRECTIONS)
                                                  : std::span<const Vec2>(OUTLINE_DIRECTIONS, 1);
        for (const Vec2& direction : offsets) {
            const Vec2 offset =
                m_effect == eTextEffect::outline ? direction * glm::length(m_effectDistance) : m_effectDistance;
            for (const Placed& glyph : placed) {
                const Rect rect{glyph.rect.min + offset, glyph.rect.max + offset};
                Mesh2D::AddQuad(part, rect, glyph.glyph->uvMin, glyph.glyph->uvMax, effect);
            }
        }
    }
    // Added after every effect quad, so that one glyph's outline does not cover its neighbour.
    for (const Placed& glyph : placed) {
        Mesh2D::AddQuad(part, glyph.rect, glyph.glyph->uvMin, glyph.glyph->uvMax, base * glyph.color);
    }
}

}  // namespace platform::ui
