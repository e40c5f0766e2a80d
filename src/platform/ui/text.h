// Text: a font's glyphs rasterised into one shared atlas, and the element that lays out and draws UTF-8 strings.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/files.h"
#include "platform/ui/graphic.h"

namespace platform::ui {

class GlyphAtlas;

// A typeface. Sizes are in canvas units: the distance from one baseline to the next at line spacing 1.
class Font {
public:
    // Null, and a log line, when the file cannot be read as a font.
    static std::shared_ptr<Font> Load(const Path& zFile);
    // The game's face, from the content folder; loaded once a run.
    static std::shared_ptr<Font> Default();
    static constexpr const char* DEFAULT_FILE = "fonts/RobotoCondensed-BoldItalic.ttf";

    ~Font();
    bool HasGlyph(char32_t zCodePoint) const;
    // Advance width of a code point at size 1, and the kerning between two.
    float Advance(char32_t zCodePoint) const;
    float Kerning(char32_t zLeft, char32_t zRight) const;
    // At size 1: how far capitals rise above the baseline, and the baseline's depth below a line's top.
    float Ascent() const { return m_ascent; }
    float CapHeight() const { return m_capHeight; }

    GlyphAtlas& Atlas() { return *m_atlas; }

    // How glyph pixels reach the graphics device: the device installs it; without it glyphs draw untextured.
    // Called with the atlas's RGBA pixels and the texture made last time (null the first time).
    using Uploader = std::function<std::shared_ptr<Texture>(int zWidth, int zHeight, std::span<const uint8_t> zRgba,
                                                            const std::shared_ptr<Texture>& zExisting)>;
    static void SetUploader(Uploader zUploader);

private:
    Font() = default;
    struct Face;
    std::unique_ptr<Face> m_face;
    std::unique_ptr<GlyphAtlas> m_atlas;
    mutable std::unordered_map<char32_t, float> m_advances;  // at size 1, as asked for
    float m_ascent = 0.0f;
    float m_capHeight = 0.0f;
};

using eTextAnchor = eAlignment;
enum class eTextEffect { none, outline, shadow };

// A text element. Markup, when on, knows <color=#RRGGBB>...</color> and <size=N>...</size>; leave it off for
// anything a player typed.
class Text final : public Graphic {
public:
    Text() { m_raycastTarget = false; }

    const std::string& GetText() const { return m_text; }
    void SetText(std::string zText) { m_text = std::move(zText); }
    const std::shared_ptr<Font>& GetFont() const;
    void SetFont(std::shared_ptr<Font> zFont) { m_font = std::move(zFont); }
    float FontSize() const { return m_fontSize; }
    void SetFontSize(float zUnits) { m_fontSize = zUnits; }
    eTextAnchor Alignment() const { return m_alignment; }
    void SetAlignment(eTextAnchor zAlignment) { m_alignment = zAlignment; }
    bool Wraps() const { return m_wrap; }
    void SetWrap(bool zWrap) { m_wrap = zWrap; }
    // Shrinks (or grows) the size to the largest between the two that fits the rectangle.
    void SetBestFit(bool zOn, float zMinSize = 10.0f, float zMaxSize = 200.0f);
    bool BestFit() const { return m_bestFit; }
    float LineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float zFactor) { m_lineSpacing = zFactor; }
    bool Markup() const { return m_markup; }
    void SetMarkup(bool zOn) { m_markup = zOn; }
    // An outline all round, or a shadow at the offset; zDistance in canvas units.
    void SetEffect(eTextEffect zEffect, Color zColor = Rgb(0x000000, 0.6f), Vec2 zDistance = {3.0f, -3.0f});

    // The size used in the last build, after best fit.
    float ShownSize();
    // The text as laid out in the element's own space: the union of the lines' boxes.
    ui::Rect TextBounds();

    void Build(Mesh2D& zMesh, Color zTint) override;
    float PreferredWidth() override;
    float PreferredHeight() override;

private:
    struct Layout;
    Layout Arrange(float zSize, float zWidth) const;
    float FittedSize();
    float SearchFit(Vec2 zBox) const;

    std::string m_text;
    std::shared_ptr<Font> m_font;
    float m_fontSize = 48.0f;
    eTextAnchor m_alignment = eTextAnchor::middleCenter;
    bool m_wrap = true;
    bool m_bestFit = false;
    float m_minSize = 10.0f;
    float m_maxSize = 200.0f;
    float m_lineSpacing = 1.0f;
    bool m_markup = false;
    eTextEffect m_effect = eTextEffect::none;
    // The last best fit, and what it was worked out for; fitting lays the text out a dozen times.
    struct FitKey {
        std::string text;
        Vec2 box{-1.0f};
        glm::vec4 sizes{0.0f};  // font, minimum, maximum, line spacing
        bool wraps = false;
        bool markup = false;
        bool operator==(const FitKey&) const = default;
    };
    FitKey m_fitKey;
    float m_fitSize = 0.0f;
    Color m_effectColor = Rgb(0x000000, 0.6f);
    Vec2 m_effectDistance{3.0f, -3.0f};
};

}  // namespace platform::ui
