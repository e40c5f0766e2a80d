/*
 * Ties an image to a named atlas and keeps its picture in step with that atlas's load and unload
 * notices. Changes of atlas end in SetRefAtlas, which moves the two callbacks registered under
 * this element's address. The binding is stored as a name and looked up in the registry on each
 * use, so an atlas that has gone reads as null.
 */
#include "game/services/ui_sprite.h"

namespace Atlas {

UISprite::UISpriteData UISprite::UISpriteData::From(const platform::ui::Image& zImage) {
    UISpriteData data;
    data.color = zImage.GetColor();
    data.sprite = zImage.GetSprite();
    data.type = zImage.Type();
    data.preserveAspect = zImage.PreservesAspect();
    data.fillCenter = zImage.FillsCenter();
    data.fillMethod = zImage.FillMethod();
    data.fillAmount = zImage.FillAmount();
    data.fillClockwise = zImage.FillsClockwise();
    data.fillOrigin = zImage.FillOrigin();
    return data;
}

void UISprite::UISpriteData::SetImage(platform::ui::Image& zImage) const {
    zImage.SetColor(color);
    zImage.SetSprite(sprite);
    zImage.SetType(type);
    zImage.SetPreserveAspect(preserveAspect);
    zImage.SetFillCenter(fillCenter);
    zImage.SetFillMethod(fillMethod);
    zImage.SetFillAmount(fillAmount);
    zImage.SetFillClockwise(fillClockwise);
    zImage.SetFillOrigin(fillOrigin);
}

UISprite::~UISprite() { SetRefAtlas(nullptr); }

UIAtlas* UISprite::RefAtlas() const { return UIAtlas::FindRegistered(m_boundAtlasName); }

void UISprite::SetRefAtlas(UIAtlas* zAtlas) {
    UIAtlas* current = RefAtlas();
    // Two nulls are not enough to stop here: a stored name whose atlas has left the registry also
    // gives a null current, and that stale name still has to be cleared below.
    if (current == zAtlas && (zAtlas || m_boundAtlasName.empty())) return;
    Image::SetSprite(nullptr);
    if (current) {
        // The callbacks capture this, so they must be gone before the element is; the destructor
        // and OnDestroy both come here for that.
        current->OnAtlasLoad.Remove(this);
        current->OnAtlasUnload.Remove(this);
    }
    m_boundAtlasName = zAtlas ? zAtlas->m_atlasName : std::string();
    if (!zAtlas) return;
    zAtlas->OnAtlasLoad.Add(this, [this] { OnAtlasLoad(); });
    zAtlas->OnAtlasUnload.Add(this, [this] { OnAtlasUnload(); });
}

void UISprite::SetAtlas(UIAtlas::eAtlases zAtlas) { SetAtlas(platform::EnumName(zAtlas)); }

void UISprite::SetAtlas(std::string_view zAtlasName) {
    m_atlasName = zAtlasName;
    SetRefAtlas(UIAtlas::GetAtlas(zAtlasName));
}

void UISprite::SetSprite(UIAtlas::eAtlases zAtlas, std::string_view zSpriteName) {
    SetSprite(std::string_view(platform::EnumName(zAtlas)), zSpriteName);
}

void UISprite::SetSprite(std::string_view zAtlasName, std::string_view zSpriteName) {
    SetAtlas(zAtlasName);
    if (RefAtlas()) SetSprite(zSpriteName);
}

void UISprite::SetSprite(std::string_view zSpriteName) {
    if (zSpriteName.empty()) {
        Image::SetSprite(nullptr);
        return;
    }
    m_spriteName = zSpriteName;
    // An atlas that is not loaded gives null, and its load notice later shows the stored name.
    if (UIAtlas* atlas = RefAtlas()) Image::SetSprite(atlas->GetSprite(zSpriteName));
}

// The tidied name also replaces the stored one: "2 Cars" becomes "img_2_cars".
void UISprite::OnAtlasLoad() { SetSprite(UIAtlas::ValidateSpriteName(m_spriteName)); }

void UISprite::OnAtlasUnload() { Image::SetSprite(nullptr); }

void UISprite::Build(platform::ui::Mesh2D& zMesh, platform::Color zTint) {
    if (GetSprite()) Image::Build(zMesh, zTint);
}

void UISprite::OnCreate() {
    Image::OnCreate();
    if (m_atlasName.empty()) return;
    SetRefAtlas(UIAtlas::GetAtlasOnCreate(m_atlasName));
    // Called directly because an atlas that was already loaded sends no further load notice.
    OnAtlasLoad();
}

void UISprite::OnDestroy() {
    Image::OnDestroy();
    SetRefAtlas(nullptr);
}

}  // namespace Atlas
