// An image that shows a sprite named by atlas and sprite name, and follows its atlas: it loses its picture when the
// atlas unloads and shows it again when the atlas loads.
#pragma once

#include <string>
#include <string_view>

#include "game/services/ui_atlas.h"
#include "platform/ui/graphic.h"

namespace Atlas {

class UISprite final : public platform::ui::Image {
public:
    // An image's settings, to copy the look of one image onto another.
    struct UISpriteData {
        platform::Color color{1.0f};
        SpriteRef sprite;
        platform::ui::eImageType type = platform::ui::eImageType::simple;
        bool preserveAspect = false;
        bool fillCenter = true;
        platform::ui::eFillMethod fillMethod = platform::ui::eFillMethod::horizontal;
        float fillAmount = 1.0f;
        bool fillClockwise = true;
        platform::ui::eFillOrigin fillOrigin = platform::ui::eFillOrigin::start;

        static UISpriteData From(const platform::ui::Image& zImage);
        void SetImage(platform::ui::Image& zImage) const;
    };

    UISprite() = default;
    // Sets the names that the element binds to when it is created, as a scene would.
    UISprite(std::string zAtlasName, std::string zSpriteName)
        : m_atlasName(std::move(zAtlasName)), m_spriteName(std::move(zSpriteName)) {}
    ~UISprite() override;

    std::string m_atlasName;
    std::string m_spriteName;

    // Binding to another atlas clears the picture and leaves the old atlas's notifiers.
    UIAtlas* RefAtlas() const;
    void SetRefAtlas(UIAtlas* zAtlas);

    void SetAtlas(UIAtlas::eAtlases zAtlas);
    // An unknown name is logged and leaves the element unbound.
    void SetAtlas(std::string_view zAtlasName);
    void SetSprite(UIAtlas::eAtlases zAtlas, std::string_view zSpriteName);
    // Stores the sprite name only when the atlas is known.
    void SetSprite(std::string_view zAtlasName, std::string_view zSpriteName);
    void SetSprite(const UISpriteDetails& zDetails) { SetSprite(zDetails.AtlasID, zDetails.SpriteName); }
    // An empty name clears the picture but keeps the stored name. The name is used as given.
    void SetSprite(std::string_view zSpriteName);

    void OnAtlasLoad();
    void OnAtlasUnload();
    void SetWithUISpriteData(const UISpriteData& zData) { zData.SetImage(*this); }

    // Without a picture it draws nothing, where a plain image would draw a flat box.
    void Build(platform::ui::Mesh2D& zMesh, platform::Color zTint) override;

    void OnCreate() override;
    void OnDestroy() override;

private:
    // By name, since the registry may go before the element at the end of a run.
    std::string m_boundAtlasName;
};

}  // namespace Atlas
