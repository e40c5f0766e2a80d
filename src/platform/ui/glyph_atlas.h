// One texture that holds every glyph a font has drawn so far, rasterised at a few sizes and packed in shelves.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/ui/text.h"

struct FT_FaceRec_;

namespace platform::ui {

class GlyphAtlas {
public:
    static constexpr int SIZE = 1024;               // pixels along each side
    static constexpr int BUCKETS[] = {24, 48, 96};  // line heights in pixels that glyphs are rasterised at
    static constexpr int PADDING = 2;               // pixels between glyphs, so that filtering does not bleed

    // A glyph's box at size 1, from the pen position on the baseline, and where it lies in the atlas.
    struct Glyph {
        Vec2 offset{0.0f};  // of its bottom left
        Vec2 size{0.0f};
        Vec2 uvMin{0.0f};  // of its bottom left
        Vec2 uvMax{0.0f};
    };

    explicit GlyphAtlas(FT_FaceRec_* zFace);

    // Null for a glyph with no pixels (a space). zPixelHeight is the line height it will be shown at.
    const Glyph* Find(char32_t zCodePoint, float zPixelHeight);
    // The texture; uploads what changed since the last call.
    std::shared_ptr<Texture> GetTexture();

    static Font::Uploader s_uploader;

private:
    const Glyph* Rasterise(char32_t zCodePoint, int zBucket);
    void Reset();

    FT_FaceRec_* m_face;
    std::vector<uint8_t> m_pixels;  // RGBA; red carries coverage
    std::map<std::pair<char32_t, int>, std::optional<Glyph>> m_glyphs;
    std::shared_ptr<Texture> m_texture;
    int m_shelfX = 0;
    int m_shelfY = 0;
    int m_shelfHeight = 0;
    bool m_isDirty = true;
};

}  // namespace platform::ui
