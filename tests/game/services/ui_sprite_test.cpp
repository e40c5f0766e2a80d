/*
 * Checks the screen element that shows a named sprite of an atlas and keeps itself up to date
 * through the atlas's load and unload notifiers. The element stores the atlas and the sprite name,
 * so it can drop its picture on unload and find it again on reload. Binding it to another atlas or
 * destroying it must remove its handlers from the old one. Two fixture atlases share the name
 * icon_gold, which lets an element move between them without changing its sprite name.
 */
#include "game/services/ui_sprite.h"

#include <gmock/gmock.h>

#include "platform/core/run_scope.h"
#include "platform/resources/resources.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "support/test_support.h"

namespace Atlas {
namespace {

using testing::ElementsAre;

// Two atlases of sprites without textures, so that no graphics device is needed.
struct SpriteTest : testing::Test {
    SpriteTest() {
        platform::Scene::Instance();
        UIAtlas::RegisterResources();
        AddAtlas("TestAtlas", {"icon_gold", "button_standard_neutral", "img_3d_star"});
        AddAtlas("OtherAtlas", {"icon_gold"});
        // These pointers are looked up after both registrations. The atlases are not loaded yet,
        // so each test decides when that happens.
        atlas = UIAtlas::GetAtlas("TestAtlas");
        other = UIAtlas::GetAtlas("OtherAtlas");
    }
    ~SpriteTest() override { platform::EndRun(); }

    static void AddAtlas(const std::string& zName, std::vector<std::string> zNames) {
        platform::Resources::Add<UIAtlas>("Atlas/" + zName, [zName, zNames] {
            auto made = std::make_shared<UIAtlas>();
            made->m_atlasName = zName;
            made->m_spritesNames = zNames;
            return made;
        });
        platform::Resources::AddTemplate("Atlas/" + zName + "Assets", [zNames](platform::Node& zNode) {
            auto& assets = zNode.Add<UIAtlasAssets>();
            for (const std::string& name : zNames) {
                auto sprite = std::make_shared<platform::ui::Sprite>();
                // The sprite carries its entry's name, which is how a test can tell which picture
                // an element shows.
                sprite->name = name;
                assets.m_atlasAssets.push_back({name, sprite});
            }
        });
    }

    // With the defaults the element belongs to no atlas and shows nothing until a test sets it up.
    UISprite& Element(std::string zAtlas = {}, std::string zSprite = {}) {
        return platform::Node::Create("Element").Add<UISprite>(std::move(zAtlas), std::move(zSprite));
    }
    static std::string Shown(const UISprite& zElement) {
        return zElement.GetSprite() ? zElement.GetSprite()->name : "(nothing)";
    }

    test::ErrorLog errors;
    UIAtlas* atlas = nullptr;
    UIAtlas* other = nullptr;
};

TEST_F(SpriteTest, FollowsItsAtlasThroughUnloadAndReload) {
    atlas->LoadAtlas();
    UISprite& element = Element("TestAtlas", "icon_gold");
    EXPECT_EQ(element.RefAtlas(), atlas);
    EXPECT_EQ(Shown(element), "icon_gold") << "created while its atlas is loaded";

    atlas->UnloadAtlas();
    // Only the picture goes on unload. The stored name stays, and the reload looks the sprite up
    // with it.
    EXPECT_EQ(Shown(element), "(nothing)");
    EXPECT_EQ(element.m_spriteName, "icon_gold");
    atlas->LoadAtlas();
    EXPECT_EQ(Shown(element), "icon_gold");

    // Clears the picture for now but not the stored name, so the next reload brings icon_gold
    // back.
    element.SetSprite("");
    EXPECT_EQ(Shown(element), "(nothing)");
    atlas->UnloadAtlas();
    atlas->LoadAtlas();
    EXPECT_EQ(Shown(element), "icon_gold") << "an empty name keeps the stored one";
    EXPECT_TRUE(errors.Lines().empty());
}

TEST_F(SpriteTest, CreatedBeforeItsAtlasLoadsItShowsTheValidatedName) {
    // Creating an element doesn't load its atlas. The name is given in its unvalidated form, and
    // the lookup on load must convert it: "3d Star" finds img_3d_star.
    UISprite& neutral = Element("TestAtlas", "Button Standard Neutral");
    UISprite& star = Element("TestAtlas", "3d Star");
    EXPECT_EQ(Shown(neutral), "(nothing)");
    atlas->LoadAtlas();
    EXPECT_EQ(Shown(neutral), "button_standard_neutral");
    EXPECT_EQ(Shown(star), "img_3d_star");
}

TEST_F(SpriteTest, AnUnknownAtlasLeavesTheElementUnboundAndTheNameUnstored) {
    // Loaded on purpose, so that the empty result below can't come from an atlas that merely isn't
    // loaded.
    atlas->LoadAtlas();
    UISprite& element = Element();
    // The enumeration member is looked up by its own name like any other, hence the error for an
    // atlas called none.
    element.SetSprite(UIAtlas::eAtlases::none, "icon_gold");
    element.SetSprite(std::string_view("Nowhere"), "icon_gold");
    EXPECT_EQ(element.RefAtlas(), nullptr);
    EXPECT_EQ(element.m_spriteName, "");
    EXPECT_EQ(Shown(element), "(nothing)");
    EXPECT_THAT(errors.Take(), ElementsAre("Atlas none not found", "Atlas Nowhere not found"));
}

TEST_F(SpriteTest, RebindingAndDestructionLeaveTheAtlasesNotifiers) {
    atlas->LoadAtlas();
    other->LoadAtlas();
    UISprite& element = Element("TestAtlas", "icon_gold");
    // The fixture adds no handlers of its own, so the count is that of the element alone.
    EXPECT_EQ(atlas->OnAtlasLoad.Count(), 1);

    element.SetSprite(std::string_view("OtherAtlas"), "icon_gold");
    EXPECT_EQ(atlas->OnAtlasLoad.Count(), 0);
    EXPECT_EQ(atlas->OnAtlasUnload.Count(), 0);
    EXPECT_EQ(other->OnAtlasLoad.Count(), 1);
    // The element now belongs to the other atlas. A handler left behind on this one would clear
    // the picture here.
    atlas->UnloadAtlas();
    EXPECT_EQ(Shown(element), "icon_gold") << "only its own atlas clears it";

    // The reference to the element is invalid from here on, so only the atlas is examined. A
    // handler that remained would call into a destroyed element.
    element.GetNode().DestroyNow();
    EXPECT_EQ(other->OnAtlasLoad.Count(), 0);
    EXPECT_EQ(other->OnAtlasUnload.Count(), 0);
}

TEST_F(SpriteTest, CopiesAnImagesSettings) {
    atlas->LoadAtlas();
    UISprite& source = Element("TestAtlas", "icon_gold");
    // The values differ from one another and are exact in binary, so the colour can be compared
    // for equality.
    source.SetColor({1.0f, 0.5f, 0.25f, 0.5f});
    source.SetType(platform::ui::eImageType::filled);
    source.SetFillAmount(0.25f);
    source.SetFillClockwise(false);
    UISprite& copy = Element();
    // The settings pass through a separate data object to an element that was created without
    // atlas or sprite, so whatever it shows afterwards came from the copy.
    copy.SetWithUISpriteData(UISprite::UISpriteData::From(source));
    EXPECT_EQ(copy.GetColor(), source.GetColor());
    EXPECT_EQ(copy.GetSprite(), source.GetSprite());
    EXPECT_EQ(copy.Type(), platform::ui::eImageType::filled);
    EXPECT_FLOAT_EQ(copy.FillAmount(), 0.25f);
    EXPECT_FALSE(copy.FillsClockwise());
}

}  // namespace
}  // namespace Atlas
