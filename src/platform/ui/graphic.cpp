/*
 * Turns sprites and textures into coloured triangles in an element's local space. Each Build asks
 * the mesh for the part that matches its texture, multiplies the element's colour, state tint and
 * passed tint, and appends vertices and indices to that part. Positions grow upwards while sprite
 * pixels grow downwards, so the uv pair runs from bottom left to top right and its first v is
 * normally the larger one. Image chooses between one quad, a grid of up to nine, and a partial
 * quad or fan.
 */
#include "platform/ui/graphic.h"

#include <numbers>

#include "platform/scene/node.h"

namespace platform::ui {

namespace {

constexpr float DEGREES_PER_RADIAN = 180.0f / std::numbers::pi_v<float>;

Color Multiply(Color zA, Color zB, Color zC) { return zA * zB * zC; }

}  // namespace

// Geometry with the same texture and glyph flag shares one part. The reference points into a
// vector, so a later call that adds a part can invalidate it; finish with one part before asking
// for another.
Mesh2D::Part& Mesh2D::PartFor(const std::shared_ptr<Texture>& zTexture, bool zIsGlyphs) {
    for (Part& part : parts) {
        if (part.texture == zTexture && part.isGlyphs == zIsGlyphs) return part;
    }
    parts.push_back({zTexture, zIsGlyphs, {}, {}});
    return parts.back();
}

void Mesh2D::AddQuad(Part& zPart, Rect zRect, Vec2 zUvMin, Vec2 zUvMax, Color zColor) {
    // Indices count from the start of the part, so a quad added after four vertices gets 4, 5, 6
    // and 4, 6, 7.
    const auto first = static_cast<uint32_t>(zPart.vertices.size());
    zPart.vertices.push_back({zRect.min, zUvMin, zColor});
    zPart.vertices.push_back({{zRect.min.x, zRect.max.y}, {zUvMin.x, zUvMax.y}, zColor});
    zPart.vertices.push_back({zRect.max, zUvMax, zColor});
    zPart.vertices.push_back({{zRect.max.x, zRect.min.y}, {zUvMax.x, zUvMin.y}, zColor});
    for (const uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) zPart.indices.push_back(first + index);
}

std::shared_ptr<Sprite> Sprite::Whole(std::shared_ptr<Texture> zTexture, std::string zName) {
    auto sprite = std::make_shared<Sprite>();
    // Without a texture the sprite is one pixel square, which keeps its size above zero.
    const Vec2 size = zTexture ? Vec2(zTexture->Width(), zTexture->Height()) : Vec2(1.0f);
    sprite->texture = std::move(zTexture);
    sprite->pixels = {{0.0f, 0.0f}, size};
    sprite->name = std::move(zName);
    return sprite;
}

// The bottom left takes the larger pixel y: rows 0 to 64 of a texture 256 high give v 0.25 here
// and 0 in UvMax.
Vec2 Sprite::UvMin() const {
    if (!texture) return {0.0f, 0.0f};
    return {pixels.min.x / texture->Width(), pixels.max.y / texture->Height()};
}

Vec2 Sprite::UvMax() const {
    if (!texture) return {1.0f, 1.0f};
    return {pixels.max.x / texture->Width(), pixels.min.y / texture->Height()};
}

void Image::SetNativeSize() {
    if (m_sprite) Transform().SetSize(m_sprite->Size());
}

void Image::Build(Mesh2D& zMesh, Color zTint) {
    Mesh2D::Part& part = zMesh.PartFor(m_sprite ? m_sprite->texture : nullptr);
    const Color color = Multiply(m_color, m_stateTint, zTint);
    Rect rect = Transform().LocalRect();
    switch (m_type) {
        case eImageType::simple:
            // The smaller ratio fits the whole sprite inside: 100 by 50 in a 200 by 200 element
            // gives min(2, 4) = 2, so 200 by 100, centred. The size tests keep the divisions away
            // from zero.
            if (m_preserveAspect && m_sprite && m_sprite->Size().x > 0.0f && m_sprite->Size().y > 0.0f) {
                const Vec2 sprite = m_sprite->Size();
                const float scale = std::min(rect.Width() / sprite.x, rect.Height() / sprite.y);
                const Vec2 size = sprite * scale;
                const Vec2 center = rect.Center();
                rect = {center - size * 0.5f, center + size * 0.5f};
            }
            BuildSimple(part, rect, color);
            break;
        case eImageType::sliced: BuildSliced(part, rect, color); break;
        case eImageType::filled: BuildFilled(part, rect, color); break;
    }
}

void Image::BuildSimple(Mesh2D::Part& zPart, Rect zRect, Color zColor) const {
    const Vec2 uvMin = m_sprite ? m_sprite->UvMin() : Vec2(0.0f);
    const Vec2 uvMax = m_sprite ? m_sprite->UvMax() : Vec2(1.0f);
    Mesh2D::AddQuad(zPart, zRect, uvMin, uvMax, zColor);
}

void Image::BuildSliced(Mesh2D::Part& zPart, Rect zRect, Color zColor) const {
    // Without borders there is nothing to slice, and one quad gives the whole picture.
    if (!m_sprite || m_sprite->border == Vec4(0.0f)) {
        BuildSimple(zPart, zRect, zColor);
        return;
    }
    const Sprite& sprite = *m_sprite;
    // Borders in canvas units, shrunk together when the element is smaller than they are.
    Vec4 border = sprite.border / sprite.pixelsPerUnit;
    const Vec2 size = zRect.Size();
    // Left and right borders of 20 in a width of 30 give 30 / 40 = 0.75, so each becomes 15 and
    // they meet without crossing.
    const float shrinkX = border.x + border.z > size.x ? size.x / (border.x + border.z) : 1.0f;
    const float shrinkY = border.y + border.w > size.y ? size.y / (border.y + border.w) : 1.0f;
    border *= Vec4(shrinkX, shrinkY, shrinkX, shrinkY);

    const Vec2 uvMin = sprite.UvMin();
    const Vec2 uvMax = sprite.UvMax();
    // The uv borders come from the unshrunk pixel insets, so a squeezed corner still shows its
    // whole piece of the texture.
    const Vec2 textureSize = sprite.texture ? Vec2(sprite.texture->Width(), sprite.texture->Height()) : Vec2(1.0f);
    // The uv direction of y runs downwards in the texture, so the bottom border is subtracted from the bottom's v.
    const Vec4 uvBorder = sprite.border / Vec4(textureSize, textureSize);
    // Four cuts on each axis bound three columns and three rows. Positions and uvs share their
    // indices, so cell 0, 0 is the bottom left corner in both.
    const float xs[4] = {zRect.min.x, zRect.min.x + border.x, zRect.max.x - border.z, zRect.max.x};
    const float ys[4] = {zRect.min.y, zRect.min.y + border.y, zRect.max.y - border.w, zRect.max.y};
    const float us[4] = {uvMin.x, uvMin.x + uvBorder.x, uvMax.x - uvBorder.z, uvMax.x};
    const float vs[4] = {uvMin.y, uvMin.y - uvBorder.y, uvMax.y + uvBorder.w, uvMax.y};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !m_fillCenter) continue;
            const Rect cell{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
            if (cell.IsEmpty()) continue;
            Mesh2D::AddQuad(zPart, cell, {us[column], vs[row]}, {us[column + 1], vs[row + 1]}, zColor);
        }
    }
}

void Image::BuildFilled(Mesh2D::Part& zPart, Rect zRect, Color zColor) const {
    if (m_fillAmount <= 0.0f) return;
    const Vec2 uvMin = m_sprite ? m_sprite->UvMin() : Vec2(0.0f);
    const Vec2 uvMax = m_sprite ? m_sprite->UvMax() : Vec2(1.0f);
    const bool fromEnd = m_fillOrigin == eFillOrigin::end;
    if (m_fillMethod != eFillMethod::radial360) {
        // Indexes x or y of the vectors, so one piece of code serves both directions.
        const int axis = m_fillMethod == eFillMethod::horizontal ? 0 : 1;
        Rect rect = zRect;
        Vec2 lo = uvMin;
        Vec2 hi = uvMax;
        if (fromEnd) {
            // The far edge stays and the near one moves: a quarter of 0 to 200 from the end starts
            // at 150. The uv moves by the same share, so the picture is uncovered rather than
            // squeezed.
            rect.min[axis] = glm::mix(zRect.max[axis], zRect.min[axis], m_fillAmount);
            lo[axis] = glm::mix(uvMax[axis], uvMin[axis], m_fillAmount);
        } else {
            rect.max[axis] = glm::mix(zRect.min[axis], zRect.max[axis], m_fillAmount);
            hi[axis] = glm::mix(uvMin[axis], uvMax[axis], m_fillAmount);
        }
        Mesh2D::AddQuad(zPart, rect, lo, hi, zColor);
        return;
    }

    // A fan from the middle, swept from the origin's side; angles are measured in the unit square so that a
    // quarter of the fill is a quarter of the sides.
    static constexpr float ORIGIN_DEGREES[4] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
    // The origin's number is the index, so start reads as bottom and end as right.
    const float start = ORIGIN_DEGREES[static_cast<int>(m_fillOrigin)];
    // Angles grow anticlockwise, hence the minus sign for clockwise: a quarter from the bottom
    // runs from -90 to -180, towards the left side.
    const float sweep = 360.0f * m_fillAmount * (m_fillClockwise ? -1.0f : 1.0f);
    std::vector<float> angles{start};
    // Square corners strictly inside the sweep need their own vertices, or the fan would cut
    // across them. The range covers -675 to 765 degrees, wider than any start plus a full turn.
    // Half a turn clockwise from the bottom picks up -135 and -225.
    for (int i = -8; i <= 8; ++i) {
        const float corner = 45.0f + 90.0f * static_cast<float>(i);
        const bool inside =
            sweep < 0.0f ? corner < start && corner > start + sweep : corner > start && corner < start + sweep;
        if (inside) angles.push_back(corner);
    }
    // The start stays first and the corners follow in the direction of the sweep, since
    // neighbouring entries become the outer edges of triangles.
    std::sort(angles.begin() + 1, angles.end(), [&](float zA, float zB) { return sweep < 0.0f ? zA > zB : zA < zB; });
    angles.push_back(start + sweep);

    const auto pointAt = [&](float zDegrees, Vec2& oPosition, Vec2& oUv) {
        const float radians = zDegrees / DEGREES_PER_RADIAN;
        Vec2 direction{std::cos(radians), std::sin(radians)};
        // Dividing by the larger component moves the point from the circle to the edge of the
        // square: 45 degrees becomes (1, 1), the top right corner.
        direction /= std::max(std::abs(direction.x), std::abs(direction.y));
        const Vec2 unit = direction * 0.5f + 0.5f;  // 0..1 across the element
        oPosition = zRect.min + zRect.Size() * unit;
        oUv = uvMin + (uvMax - uvMin) * unit;
    };
    const auto centre = static_cast<uint32_t>(zPart.vertices.size());
    zPart.vertices.push_back({zRect.Center(), (uvMin + uvMax) * 0.5f, zColor});
    for (const float angle : angles) {
        Vertex2D vertex{{}, {}, zColor};
        pointAt(angle, vertex.position, vertex.uv);
        zPart.vertices.push_back(vertex);
    }
    // The part may hold earlier vertices, so the count is taken from the centre. Four angles make
    // five vertices and three triangles.
    for (uint32_t i = 1; i + 1 < zPart.vertices.size() - centre; ++i) {
        zPart.indices.push_back(centre);
        zPart.indices.push_back(centre + i);
        zPart.indices.push_back(centre + i + 1);
    }
}

void RawImage::Build(Mesh2D& zMesh, Color zTint) {
    Mesh2D::Part& part = zMesh.PartFor(m_texture);
    Vec2 uvMin{m_uvRect.min.x, m_uvRect.max.y};
    Vec2 uvMax{m_uvRect.max.x, m_uvRect.min.y};
    // The bottom row comes first in such a texture, so v is mirrored: the top quarter, y 0 to
    // 0.25, uses v 0.75 to 1 instead of 0.25 to 0.
    if (m_isDrawnUpsideDown) {
        uvMin.y = 1.0f - m_uvRect.max.y;
        uvMax.y = 1.0f - m_uvRect.min.y;
    }
    Mesh2D::AddQuad(part, Transform().LocalRect(), uvMin, uvMax, Multiply(m_color, m_stateTint, zTint));
}

}  // namespace platform::ui
