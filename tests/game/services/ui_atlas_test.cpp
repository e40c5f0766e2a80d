/*
 * Exercises the sprite atlases from registration to release, first with small atlases made in the
 * fixture and then with the shipped ones. An atlas consists of a list of names and a separate
 * template that is instantiated on loading and brings the sprites; a lookup works only while that
 * instance exists and the two lists agree. Handlers on the load and unload notifiers write to a
 * trace, which shows how often and in what order they ran. The closing tests compare the packed
 * atlases with the sprite enumerations and follow them through mode changes.
 */
#include "game/services/ui_atlas.h"

#include <set>

#include <gmock/gmock.h>

#include "game/framework/stages/assets.h"
#include "game/services/atlas_sprites.h"
#include "platform/core/run_scope.h"
#include "platform/resources/resources.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "support/test_support.h"

namespace Atlas {
namespace {

using platform::EnumMembers;
using testing::ElementsAre;

// A test atlas of its own, so that loading needs no graphics device: sprites without a texture.
struct AtlasTest : testing::Test {
    AtlasTest() {
        platform::Scene::Instance();
        AddAtlas("TestAtlas", {"icon_gold", "icon_cash"}, {"icon_gold", "icon_cash"});
    }
    // The body runs before the members are destroyed, so the trace and the error log still exist
    // while the run is torn down.
    ~AtlasTest() override { platform::EndRun(); }

    // Registers the two resources of an atlas under related paths. Names and entries are separate
    // parameters so that a test can make them disagree.
    void AddAtlas(const std::string& zName, std::vector<std::string> zNames, std::vector<std::string> zEntries) {
        // The factory captures its values by copy, since it can run after this function has
        // returned.
        platform::Resources::Add<UIAtlas>("Atlas/" + zName, [zName, zNames] {
            auto atlas = std::make_shared<UIAtlas>();
            atlas->m_atlasName = zName;
            atlas->m_spritesNames = zNames;
            return atlas;
        });
        platform::Resources::AddTemplate("Atlas/" + zName + "Assets", [this, zEntries](platform::Node& zNode) {
            // Counts instantiations, which tells a real load from a call that found the atlas
            // loaded.
            ++instances;
            auto& assets = zNode.Add<UIAtlasAssets>();
            for (const std::string& entry : zEntries)
                assets.m_atlasAssets.push_back({entry, std::make_shared<platform::ui::Sprite>()});
        });
    }

    // Watch an atlas only once per test, as each call adds a further pair of handlers and would
    // double the trace.
    UIAtlas& Watched(const std::string& zName) {
        UIAtlas* atlas = UIAtlas::GetAtlas(zName);
        EXPECT_NE(atlas, nullptr);
        atlas->OnAtlasLoad.Add(this, [this] { trace += "load "; });
        atlas->OnAtlasUnload.Add(this, [this] { trace += "unload "; });
        return *atlas;
    }
    // Empties the trace while returning it, so each expectation sees only what happened since the
    // last one.
    std::string TakeTrace() { return std::exchange(trace, {}); }

    test::ErrorLog errors;
    std::string trace;
    int instances = 0;
};

TEST_F(AtlasTest, LoadsOnceUnloadsAlwaysAndReloadsAgain) {
    UIAtlas& atlas = Watched("TestAtlas");
    EXPECT_EQ(UIAtlas::GetAtlas("TestAtlas"), &atlas);
    EXPECT_FALSE(atlas.IsLoaded());
    EXPECT_EQ(atlas.GetSprite("icon_gold"), nullptr);

    atlas.LoadAtlas();
    // Loading a loaded atlas neither notifies nor makes another instance.
    atlas.LoadAtlas();
    EXPECT_EQ(TakeTrace(), "load ");
    EXPECT_EQ(instances, 1);
    EXPECT_TRUE(UIAtlas::IsAtlasLoaded("TestAtlas"));
    const SpriteRef gold = atlas.GetSprite("icon_gold");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(atlas.GetNameForSprite(gold), "icon_gold");
    EXPECT_TRUE(atlas.ContainsSprite(gold));
    EXPECT_EQ(atlas.GetSprite("Icon_Gold"), nullptr) << "names are exact";
    EXPECT_TRUE(atlas.displayedThisMessage);

    atlas.UnloadAtlas();
    // Unloading isn't filtered in the same way: the notifier runs again although nothing is
    // loaded.
    atlas.UnloadAtlas();
    EXPECT_EQ(TakeTrace(), "unload unload ");
    EXPECT_FALSE(atlas.IsLoaded());
    EXPECT_EQ(atlas.GetSprite("icon_gold"), nullptr);
    // The reference taken earlier is still held here, but the atlas no longer counts it among its
    // sprites.
    EXPECT_FALSE(atlas.ContainsSprite(gold));

    atlas.LoadAtlas();
    EXPECT_EQ(TakeTrace(), "load ");
    EXPECT_EQ(instances, 2);
    EXPECT_NE(atlas.GetSprite("icon_cash"), nullptr);
    // The failed lookups above, both unloaded and with the wrong case, returned null without
    // logging an error.
    EXPECT_TRUE(errors.Lines().empty());
}

// A scene load destroys the template instance with everything else in the scene.
TEST_F(AtlasTest, AnAtlasWhoseInstanceIsGoneCountsAsUnloaded) {
    UIAtlas& atlas = Watched("TestAtlas");
    atlas.LoadAtlas();
    // Removes the instance without telling the atlas, so no unload notification is sent.
    atlas.Assets()->GetNode().DestroyNow();
    EXPECT_FALSE(atlas.IsLoaded());
    EXPECT_EQ(atlas.GetSprite("icon_gold"), nullptr);

    // Still notifies after the instance has gone, and the next load makes a second instance.
    atlas.UnloadAtlas();
    atlas.LoadAtlas();
    EXPECT_EQ(TakeTrace(), "load unload load ");
    EXPECT_EQ(instances, 2);
    EXPECT_TRUE(atlas.IsLoaded());
}

TEST_F(AtlasTest, AListThatDisagreesWithTheNamesGivesNoSpriteAndSaysWhy) {
    // The template holds one entry more than there are names. The whole atlas then refuses
    // lookups, even for icon_gold, which is in both lists, and each lookup logs the error again.
    AddAtlas("Surplus", {"icon_gold"}, {"icon_gold", "icon_spare"});
    UIAtlas& atlas = Watched("Surplus");
    atlas.LoadAtlas();
    EXPECT_EQ(atlas.GetSprite("icon_gold"), nullptr);
    EXPECT_EQ(atlas.GetSprite("icon_gold"), nullptr);
    EXPECT_THAT(errors.Take(),
                ElementsAre("Couldn't find asset icon_spare in names", "Couldn't find asset icon_spare in names"));

    // Three names face two entries. The second icon_cash has no asset of its own, so the message
    // names it although an asset of that name exists.
    AddAtlas("Short", {"icon_gold", "icon_cash", "icon_cash"}, {"icon_cash", "icon_gold"});
    UIAtlas& other = Watched("Short");
    other.LoadAtlas();
    EXPECT_EQ(other.GetSprite("icon_cash"), nullptr);
    EXPECT_THAT(errors.Take(), ElementsAre("Couldn't find name icon_cash in assets"));
}

TEST_F(AtlasTest, UnknownAndEmptyNamesGiveNoAtlas) {
    // An empty name is taken as no atlas and stays silent, while an unknown name is logged.
    EXPECT_EQ(UIAtlas::GetAtlas(""), nullptr);
    EXPECT_TRUE(errors.Lines().empty());
    EXPECT_EQ(UIAtlas::GetAtlas("Nowhere"), nullptr);
    EXPECT_FALSE(UIAtlas::IsAtlasLoaded("Nowhere"));
    EXPECT_THAT(errors.Take(), ElementsAre("Atlas Nowhere not found"));
}

// Names become lower case with underscores for spaces, and one that starts with a digit gets a
// prefix: "2x Boost" turns into "2x_boost" and then "img_2x_boost". A name already in this form is
// unchanged, so validating twice does no harm.
TEST(AtlasNames, ValidatedAsStored) {
    struct Case {
        std::string_view stored, validated;
    };
    for (const Case& c : {Case{"Icon Gold", "icon_gold"}, Case{"2x Boost", "img_2x_boost"},
                          Case{"Button Standard Neutral", "button_standard_neutral"}, Case{"3d Star", "img_3d_star"},
                          Case{"", ""}, Case{"icon_gold", "icon_gold"}}) {
        EXPECT_EQ(UIAtlas::ValidateSpriteName(c.stored), c.validated) << c.stored;
    }
}

// Builds the expected names from the holder's enumeration, leaving out the two members that don't
// stand for a sprite.
template <class Holder>
std::set<std::string> SpriteNames() {
    std::set<std::string> names;
    for (const auto& member : EnumMembers<typename Holder::eSprites>()) {
        if (member.name != "none" && member.name != "number") names.emplace(member.name);
    }
    return names;
}

// The content build packs content/sprites/<atlas>/<name>.svg; every name that code can pick must have been packed.
TEST_F(AtlasTest, EveryShippedAtlasHoldsExactlyItsSpriteNames) {
    const std::map<UIAtlas::eAtlases, std::set<std::string>> expected = {
        {UIAtlas::eAtlases::BoostAtlas, SpriteNames<BoostAtlas>()},
        {UIAtlas::eAtlases::CrateAtlas, SpriteNames<CrateAtlas>()},
        {UIAtlas::eAtlases::CustomizationAtlas, SpriteNames<CustomizationAtlas>()},
        {UIAtlas::eAtlases::IconAtlas, SpriteNames<IconAtlas>()},
        {UIAtlas::eAtlases::LayoutAtlas, SpriteNames<LayoutAtlas>()},
        {UIAtlas::eAtlases::StageAtlas, SpriteNames<StageAtlas>()},
        {UIAtlas::eAtlases::StoreAtlas, SpriteNames<StoreAtlas>()},
    };
    size_t total = 0;
    for (const auto& [id, names] : expected) {
        const std::string name = platform::EnumName(id);
        const UIAtlas* atlas = UIAtlas::GetAtlas(name);
        ASSERT_NE(atlas, nullptr) << name;
        EXPECT_EQ(atlas->m_atlasName, name);
        // Compared as sets, so the packing order doesn't matter. A missing sprite and a surplus
        // one both fail.
        EXPECT_EQ(std::set<std::string>(atlas->m_spritesNames.begin(), atlas->m_spritesNames.end()), names) << name;
        EXPECT_TRUE(atlas->CheckValidSpritesNames()) << name;
        UIAtlas::GetAtlas(name)->LoadAtlas();
        for (const std::string& sprite : names) {
            const SpriteRef packed = UIAtlas::GetAtlas(name)->GetSprite(sprite);
            ASSERT_NE(packed, nullptr) << sprite;
            // The product is positive only if neither side is zero, which catches a sprite packed
            // without an area.
            EXPECT_GT(packed->Size().x * packed->Size().y, 0.0f) << sprite;
        }
        UIAtlas::GetAtlas(name)->UnloadAtlas();
        EXPECT_TRUE(
            platform::Files::Exists(platform::Files::ContentFolder() / "resources" / "Atlas" / (name + "Texture.png")))
            << name;
        total += names.size();
    }
    // A pinned sum over the seven atlases, to be changed whenever a sprite is added or removed.
    EXPECT_EQ(total, 251u);

    UIAtlas::InitAtlases();
    EXPECT_TRUE(errors.Lines().empty());
}

// The framework's asset controller loads and releases atlases through the registry as the modes change.
TEST_F(AtlasTest, ModeChangesLoadAndReleaseTheShippedAtlases) {
    using Tessarine::AtlasHelper;
    using Tessarine::eMode;
    const auto loaded = [] {
        std::vector<std::string> names;
        // Walks the enumeration from 1 up to, but not including, its closing member, so the lists
        // expected below are in enumeration order.
        for (int i = 1; i < platform::ToInt(UIAtlas::eAtlases::number); ++i) {
            const std::string name = platform::EnumName(static_cast<UIAtlas::eAtlases>(i));
            if (UIAtlas::IsAtlasLoaded(name)) names.push_back(name);
        }
        return names;
    };
    Tessarine::AssetController controller;
    controller.LoadAtlases(AtlasHelper::GetAtlasForMode(eMode::Home));
    EXPECT_THAT(loaded(), ElementsAre("CrateAtlas", "IconAtlas", "LayoutAtlas"));

    // Releases before loading, as on a mode change. Going from Home to Garage ends with the three
    // earlier atlases plus BoostAtlas and CustomizationAtlas.
    controller.UnloadAtlases(AtlasHelper::GetAtlasToUnloadBetweenModes(eMode::Home, eMode::Garage));
    controller.LoadAtlases(AtlasHelper::GetAtlasForMode(eMode::Garage));
    EXPECT_THAT(loaded(), ElementsAre("BoostAtlas", "CrateAtlas", "CustomizationAtlas", "IconAtlas", "LayoutAtlas"));

    // Nothing is loaded after this step, so the empty result shows that the release list for
    // Loading covers all five.
    controller.UnloadAtlases(AtlasHelper::GetAtlasToUnloadBetweenModes(eMode::Garage, eMode::Loading));
    EXPECT_THAT(loaded(), ElementsAre());
    EXPECT_TRUE(errors.Lines().empty());
}

}  // namespace
}  // namespace Atlas
