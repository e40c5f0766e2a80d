// What an element looks like: the base of everything a canvas draws, and images of sprites and of whole textures.
#pragma once

#include <memory>
#include <string>

#include "platform/render/draw_2d.h"
#include "platform/ui/rect_transform.h"

namespace platform::ui {

// Triangles in an element's own space, as a graphic hands them to its canvas.
struct Mesh2D {
    struct Part {
        std::shared_ptr<Texture> texture;
        bool isGlyphs = false;
        std::vector<Vertex2D> vertices;  // positions in the element's own space
        std::vector<uint32_t> indices;   // into this part's vertices
    };
    std::vector<Part> parts;

    Part& PartFor(const std::shared_ptr<Texture>& zTexture, bool zIsGlyphs = false);
    // Two triangles, corners from the bottom left going round; uv.x, uv.y of the bottom left and top right.
    static void AddQuad(Part& zPart, Rect zRect, Vec2 zUvMin, Vec2 zUvMax, Color zColor);
};

class Graphic : public Component {
public:
    Color GetColor() const { return m_color; }
    void SetColor(Color zColor) { m_color = zColor; }
    // Whether pointers stop here. Texts do not by default; images do.
    bool RaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool zTarget) { m_raycastTarget = zTarget; }

    // Fills zMesh in local space with the colour already multiplied by zTint (group alpha, pressed tints).
    virtual void Build(Mesh2D& zMesh, Color zTint) = 0;
    // For layout groups; a negative value means no opinion.
    virtual float PreferredWidth() { return -1.0f; }
    virtual float PreferredHeight() { return -1.0f; }

    // Set by selectables to show their state; multiplies the colour.
    void SetStateTint(Color zTint) { m_stateTint = zTint; }
    Color StateTint() const { return m_stateTint; }

    RectTransform& Transform() const { return RectOf(GetNode()); }

protected:
    Color m_color = WHITE;
    Color m_stateTint = WHITE;
    bool m_raycastTarget = true;
};

// A piece of a texture. Texture pixels have their origin at the top left, as files and Texture::FromPixels give them.
struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect pixels;                 // x, y from the texture's top left; y grows downwards here
    Vec4 border{0.0f};           // 9-slice insets in pixels: left, bottom, right, top
    float pixelsPerUnit = 1.0f;  // texture pixels in one canvas unit, for borders and native sizes
    std::string name;

    // The whole texture.
    static std::shared_ptr<Sprite> Whole(std::shared_ptr<Texture> zTexture, std::string zName = {});
    Vec2 Size() const { return pixels.Size() / pixelsPerUnit; }
    Vec2 UvMin() const;  // of the bottom left
    Vec2 UvMax() const;  // of the top right
};

enum class eImageType { simple, sliced, filled };
enum class eFillMethod { horizontal, vertical, radial360 };
// Where a fill starts: horizontal left or right, vertical bottom or top, radial bottom, right, top or left.
enum class eFillOrigin { start, end, bottom = 0, right, top, left };

// A sprite drawn whole, by 9-slice, or partly filled.
class Image : public Graphic {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    // Null draws flat colour.
    void SetSprite(std::shared_ptr<Sprite> zSprite) { m_sprite = std::move(zSprite); }

    eImageType Type() const { return m_type; }
    void SetType(eImageType zType) { m_type = zType; }
    bool PreservesAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool zPreserve) { m_preserveAspect = zPreserve; }
    bool FillsCenter() const { return m_fillCenter; }
    void SetFillCenter(bool zFill) { m_fillCenter = zFill; }

    eFillMethod FillMethod() const { return m_fillMethod; }
    void SetFillMethod(eFillMethod zMethod) { m_fillMethod = zMethod; }
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float zAmount) { m_fillAmount = Clamp01(zAmount); }
    eFillOrigin FillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(eFillOrigin zOrigin) { m_fillOrigin = zOrigin; }
    bool FillsClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool zClockwise) { m_fillClockwise = zClockwise; }

    // Sizes the element to the sprite's own size.
    void SetNativeSize();

    void Build(Mesh2D& zMesh, Color zTint) override;
    float PreferredWidth() override { return m_sprite ? m_sprite->Size().x : -1.0f; }
    float PreferredHeight() override { return m_sprite ? m_sprite->Size().y : -1.0f; }

private:
    void BuildSimple(Mesh2D::Part& zPart, Rect zRect, Color zColor) const;
    void BuildSliced(Mesh2D::Part& zPart, Rect zRect, Color zColor) const;
    void BuildFilled(Mesh2D::Part& zPart, Rect zRect, Color zColor) const;

    std::shared_ptr<Sprite> m_sprite;
    eImageType m_type = eImageType::simple;
    bool m_preserveAspect = false;
    bool m_fillCenter = true;
    eFillMethod m_fillMethod = eFillMethod::horizontal;
    float m_fillAmount = 1.0f;
    eFillOrigin m_fillOrigin = eFillOrigin::start;
    bool m_fillClockwise = true;
};

// A whole texture, a render texture too (which it turns the right way up), stretched over the element.
class RawImage final : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
    void SetTexture(std::shared_ptr<Texture> zTexture) {
        m_texture = std::move(zTexture);
        m_isDrawnUpsideDown = false;
    }
    void SetTexture(std::shared_ptr<RenderTexture> zTexture) {
        m_texture = std::move(zTexture);
        m_isDrawnUpsideDown = true;
    }
    // The part of the texture shown, in uv from the top left.
    void SetUvRect(Rect zUv) { m_uvRect = zUv; }

    void Build(Mesh2D& zMesh, Color zTint) override;

private:
    std::shared_ptr<Texture> m_texture;
    Rect m_uvRect{{0.0f, 0.0f}, {1.0f, 1.0f}};
    bool m_isDrawnUpsideDown = false;  // cameras draw render textures with their bottom row first
};

}  // namespace platform::ui
