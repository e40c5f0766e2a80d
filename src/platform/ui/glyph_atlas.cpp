/*
 * Draws glyphs with FreeType into a pixel buffer in memory as they are asked for. Find picks a
 * bucket and answers from the map; a miss goes to Rasterise, which packs the bitmap on a shelf and
 * stores its box and uv. Packing and Reset both mark the buffer dirty, and GetTexture then hands
 * it to the uploader that all atlases share.
 */
#include "platform/ui/glyph_atlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/core/log.h"

namespace platform::ui {

Font::Uploader GlyphAtlas::s_uploader;

void Font::SetUploader(Uploader zUploader) { GlyphAtlas::s_uploader = std::move(zUploader); }

GlyphAtlas::GlyphAtlas(FT_FaceRec_* zFace) : m_face(zFace) { Reset(); }

void GlyphAtlas::Reset() {
    m_pixels.assign(static_cast<size_t>(SIZE) * SIZE * 4, 0);
    m_glyphs.clear();
    m_shelfX = m_shelfY = m_shelfHeight = 0;
    m_isDirty = true;
}

const GlyphAtlas::Glyph* GlyphAtlas::Find(char32_t zCodePoint, float zPixelHeight) {
    // The first bucket at least as tall as the request wins: 30 gives 48, 24 gives 24. Above 96
    // the largest one stays, and its glyph has to be scaled up.
    int bucket = BUCKETS[std::size(BUCKETS) - 1];
    for (const int size : BUCKETS) {
        if (size >= zPixelHeight) {
            bucket = size;
            break;
        }
    }
    const auto found = m_glyphs.find({zCodePoint, bucket});
    // An entry without a value records a glyph that failed to load or has no pixels, so FreeType
    // is not asked again.
    if (found != m_glyphs.end()) return found->second ? &*found->second : nullptr;
    return Rasterise(zCodePoint, bucket);
}

const GlyphAtlas::Glyph* GlyphAtlas::Rasterise(char32_t zCodePoint, int zBucket) {
    FT_Face face = m_face;
    const float unitsPerLine = static_cast<float>(face->height);
    // A bucket is a line height, but FreeType is given the em size: with 1000 units per em and a
    // line of 1200, bucket 48 asks for 40 pixels.
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::lround(zBucket * face->units_per_EM / unitsPerLine)));
    const FT_UInt index = FT_Get_Char_Index(face, zCodePoint);
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) {
        m_glyphs[{zCodePoint, zBucket}] = std::nullopt;
        return nullptr;
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    if (width == 0 || height == 0) {
        m_glyphs[{zCodePoint, zBucket}] = std::nullopt;
        return nullptr;
    }
    if (m_shelfX + width + PADDING > SIZE) {
        m_shelfX = 0;
        m_shelfY += m_shelfHeight + PADDING;
        m_shelfHeight = 0;
    }
    if (m_shelfY + height + PADDING > SIZE) {
        // Full: start again; the glyphs in use come back on the next frame's build.
        Log::Warning("The glyph atlas is full; it starts over");
        // Clears the map, which ends the life of every pointer Find has returned; callers must not
        // keep one across a later Find.
        Reset();
        return Rasterise(zCodePoint, zBucket);
    }
    const int x = m_shelfX + PADDING;
    const int y = m_shelfY + PADDING;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const uint8_t coverage = bitmap.buffer[row * bitmap.pitch + column];
            uint8_t* pixel = &m_pixels[(static_cast<size_t>(y + row) * SIZE + x + column) * 4];
            pixel[0] = pixel[1] = pixel[2] = coverage;
            pixel[3] = coverage;
        }
    }
    m_shelfX += width + PADDING;
    m_shelfHeight = std::max(m_shelfHeight, height);
    m_isDirty = true;

    const float scale = 1.0f / static_cast<float>(zBucket);
    Glyph glyph;
    glyph.size = Vec2(width, height) * scale;
    // bitmap_top is the top row's height above the baseline, so a top of 20 and a height of 28 put
    // the bottom 8 pixels below it.
    glyph.offset = Vec2(face->glyph->bitmap_left, face->glyph->bitmap_top - height) * scale;
    // Rows run downwards in the atlas, so the glyph's bottom is its last row.
    glyph.uvMin = Vec2(x, y + height) / static_cast<float>(SIZE);
    glyph.uvMax = Vec2(x + width, y) / static_cast<float>(SIZE);
    auto& slot = m_glyphs[{zCodePoint, zBucket}];
    slot = glyph;
    return &*slot;
}

std::shared_ptr<Texture> GlyphAtlas::GetTexture() {
    // Without an uploader the flag stays set, so the pixels go up on the first call after one is
    // installed.
    if (m_isDirty && s_uploader) {
        m_texture = s_uploader(SIZE, SIZE, m_pixels, m_texture);
        m_isDirty = false;
    }
    return m_texture;
}

}  // namespace platform::ui
