// The garage screen's views on records made by hand: upgrade bars and states, the car panel's level-up offer and its
// pin, variant tiles, crate buttons, the unlock panel and the layout tabs, on the screen as it is built.
#include "game/garage/screen/garage_screen.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "game/data/data_fixture.h"
#include "game/data/game_data_helper.h"
#include "game/garage/screen/layout.h"
#include "game/garage/upgrade/upgrade_popups.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/events.h"
#include "platform/ui/graphic.h"
#include "support/canvas_boxes.h"

namespace Tessarine {
namespace {

using ePin = Game::Notifications::eType;
using platform::Node;

// A null node counts as not shown, so callers can pass a widget that may be missing and get a
// failed expectation.
bool Shown(const Node* zNode) { return zNode && zNode->IsActive(); }
template <class T>
bool Shown(const platform::Ref<T>& zRef) {
    // The views hold references both to bare nodes and to components. A node is asked directly,
    // and a component through the node that carries it, since the component itself is not what
    // gets switched on and off here.
    if constexpr (std::is_same_v<T, Node>) {
        return Shown(zRef.Get());
    } else {
        return zRef && zRef->GetNode().IsActive();
    }
}
// Climbs from the node to the root and compares addresses. The walk starts at the node itself, so
// a node counts as inside itself; a tap that lands on a button's own graphic therefore passes the
// same test as one on its child.
bool IsInside(const Node& zNode, const Node& zAncestor) {
    for (const Node* at = &zNode; at; at = at->Parent()) {
        if (at == &zAncestor) return true;
    }
    return false;
}

using ::test::OnCanvas;
bool Overlap(const platform::ui::Rect& zA, const platform::ui::Rect& zB) { return !::test::Apart(zA, zB, 0.0f); }

// How much of its full length a bar's fill draws now, measured on the canvas against the same bar full.
float DrawnShare(platform::ui::Slider& zBar) {
    const Node* fill = zBar.GetNode().FindDescendant("Fill");
    // A share is never negative, so -1 makes the caller's comparison fail when the bar has no fill
    // node to measure.
    if (!fill) return -1.0f;
    // Layouts are brought up to date before each reading, so the box belongs to the value just set
    // on the slider and not to the one before it.
    const auto width = [&] {
        platform::ui::Canvas::UpdateAllLayouts();
        const platform::ui::Rect box = OnCanvas(*fill);
        return box.max.x - box.min.x;
    };
    // The bar is measured at its present value, then at 1, and the ratio is returned, which frees
    // the result from the canvas's scale: a fill 12 wide that is 240 wide when full gives 0.05.
    // The value is put back afterwards, and both changes go without notification so that no
    // listener takes them for input.
    const float value = zBar.Value();
    const float drawn = width();
    zBar.SetValueWithoutNotify(1.0f);
    const float full = width();
    zBar.SetValueWithoutNotify(value);
    return drawn / full;
}

// The starting profile, whose first car is unlocked, and the garage screen as the game builds it.
class GarageScreenTest : public Game::test::DataFixture {
protected:
    // The pins are cleared here and again in the destructor, so that a pin lit by one test cannot
    // decide the outcome of another. One frame is begun and ended before the test body runs, which
    // gives the freshly built screen a complete pass through the scene first.
    GarageScreenTest() : view(BuildGarageScreen()) {
        ApplyOnline(StartingProfile());
        Pins().ClearAll();
        platform::Scene::Instance().BeginFrame();
        platform::Scene::Instance().EndFrame();
    }
    ~GarageScreenTest() override { Pins().ClearAll(); }
    // Makes a new object at each call, so a test may set a layout or a tab on its own params
    // without altering those of another state.
    static std::shared_ptr<GarageModeParams> FirstCar() {
        auto params = std::make_shared<GarageModeParams>();
        params->DisplayVehicleID = eVehicle::Car1;
        return params;
    }
    // Takes the count from 0 to 1 after clearing, so the pin is lit whatever the previous case did
    // to it. A test then updates a view and looks at whether the view put the pin out.
    void Light(ePin zPin) {
        Pins().ClearNotification(zPin);
        Pins().UpdateCount(zPin, 0);
        Pins().UpdateCount(zPin, 1);
    }

    GarageModeView& view;
};

// Each row becomes a hand-made record given to the same engine button, and the widgets are read
// back. The containers are not mutually exclusive: with a timer running at the top level, both the
// upgrading and the maximum containers show, and that is also the one row whose pin must stay lit.
TEST_F(GarageScreenTest, AnUpgradeShowsItsBarAndOneStateAndAnIdleOneClearsTheUpgradePin) {
    struct Case {
        int level, max, parts, cost;
        bool upgrading, unlocked;
        float bar;
        bool ready, showsUpgrade, showsUpgrading, showsMax, clearsPin;
    };
    // The bar is level over maximum, but at least 0.05: level 0 of 10 would give 0 and is raised
    // to 0.05, while 1 of 10 gives 0.1 and is left alone. Ready needs parts for the cost, an
    // unlocked car and a level below the maximum, so 9 parts against a cost of 1 are still not
    // ready at level 10.
    const Case cases[] = {
        {0, 10, 5, 5, false, true, 0.05f, true, true, false, false, true},
        {1, 10, 2, 5, false, true, 0.1f, false, true, false, false, true},
        {3, 10, 5, 5, false, false, 0.3f, false, true, false, false, true},  // a locked car is never ready
        {10, 10, 9, 1, false, true, 1.0f, false, false, false, true, true},
        {10, 10, 9, 1, true, true, 1.0f, false, false, true, true, false},  // a timer running at the top level
    };
    // One button serves all the rows, so every update must also switch off what the row before it
    // had switched on.
    GarageUpgradeButton& button = *view.m_upgradeLayoutView->GetUpgradeButton(eCarUpgrade::Engine);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << "/" << c.max << (c.upgrading ? " upgrading" : ""));
        // Lit again for each row, because the rows before the last put the pin out and the last
        // one expects to find it still lit.
        Light(ePin::UpgradeCar);
        VehicleUpgradeState state(eVehicle::Car1, eCarUpgrade::Engine);
        state.Level = c.level;
        state.MaxLevel = c.max;
        state.CurrentParts = c.parts;
        state.PartsCost = c.cost;
        state.IsUpgrading = c.upgrading;
        state.IsVehicleUnlocked = c.unlocked;
        // The date lies ahead in every row, also in those without a running upgrade. These rows
        // thus show that the flag, not the date, brings up the upgrading container.
        state.UpgradeEndDate = Utils::GetLocalDateTimeNow() + std::chrono::minutes(90);
        button.SetViewForState(state);
        EXPECT_FLOAT_EQ(button.m_levelSlider->Value(), c.bar);
        EXPECT_EQ(Shown(button.m_upgradeReadyContainer), c.ready);
        // Compared for inequality with the same flag as the line before, so exactly one of the two
        // containers must show: neither both nor none.
        EXPECT_NE(Shown(button.m_upgradeNotReadyContainer), c.ready);
        EXPECT_EQ(Shown(button.m_upgradeContainer), c.showsUpgrade);
        EXPECT_EQ(Shown(button.m_upgradingContainer), c.showsUpgrading);
        EXPECT_EQ(Shown(button.m_maxLevelContainer), c.showsMax);
        EXPECT_EQ(button.m_upgradeRequirementLabel->GetText(), fmt::format("{}/{}", c.parts, c.cost));
        // Updating the view is what puts the pin out, as a side effect. Inequality is meant here:
        // where clearsPin is true the pin must be inactive, and where it is false it must still be
        // active.
        EXPECT_NE(Pins().IsNotificationActive(ePin::UpgradeCar), c.clearsPin);
    }
}

// The slider's value alone does not prove what is drawn, so this measures the fill on the canvas.
// Level 2 of 3 must draw two thirds of the full length, and level 0 must draw a twentieth whether
// the maximum is 10 or 3.
TEST_F(GarageScreenTest, AnUpgradeBarDrawsItsShareOfItsFullLengthWithAFivePercentFloor) {
    struct Case {
        int level, max;
        float share;
    };
    GarageUpgradeButton& button = *view.m_upgradeLayoutView->GetUpgradeButton(eCarUpgrade::Weight);
    // The measurement needs laid-out boxes, so the layout that holds the button is made active
    // before any bar is read.
    view.m_upgradeLayoutView->GetNode().SetActive(true);
    for (const Case& c : {Case{0, 10, 0.05f}, Case{1, 10, 0.1f}, Case{0, 3, 0.05f}, Case{2, 3, 2.0f / 3.0f}}) {
        VehicleUpgradeState state(eVehicle::Car1, eCarUpgrade::Weight);
        state.Level = c.level;
        state.MaxLevel = c.max;
        button.SetViewForState(state);
        // The tolerance leaves room for rounding in the layout but is far below 0.05, so a bar
        // drawn without its floor would still fail.
        EXPECT_NEAR(DrawnShare(*button.m_levelSlider), c.share, 0.002f) << c.level << " of " << c.max;
    }
}

// From level 0 of 10 the current bar would be empty and is drawn at the floor of 0.05, while the
// next level, 1 of 10, draws its true 0.1. The two bars must therefore differ in length even at
// the very start.
TEST_F(GarageScreenTest, TheUpgradePopupsBarsDrawTheCurrentAndNextLevelsWithTheSameFloor) {
    VehiclePropertyUpgradePopup& popup = BuildVehiclePropertyUpgradePopup();
    VehicleUpgradeState empty(eVehicle::Car1, eCarUpgrade::Engine);
    empty.Level = 0;
    empty.MaxLevel = 10;
    // The state is handed straight to the popup's first-frame step, so the bars can be measured
    // without opening the popup through the game.
    popup.BeforeFirstFrame(
        VehiclePropertyUpgradePopupState(std::make_shared<VehiclePropertyUpgradePopupParams>(empty)));
    EXPECT_NEAR(DrawnShare(*popup.m_currentLevelSlider), 0.05f, 0.002f);
    EXPECT_NEAR(DrawnShare(*popup.m_nextLevelSlider), 0.1f, 0.002f);
}

// A tap anywhere on what an upgrade cell's foot shows reaches its button, so that a kind at its maximum answers.
TEST_F(GarageScreenTest, ATapOnAnUpgradeCellsFootReachesItsButtonAtEveryLevel) {
    struct Case {
        int level, max;
        bool upgrading;
    };
    GarageUpgradeButton& cell = *view.m_upgradeLayoutView->GetUpgradeButton(eCarUpgrade::Tires);
    view.m_upgradeLayoutView->GetNode().SetActive(true);
    // The three rows bring up the three possible feet in turn: the ordinary upgrade container, the
    // maximum-level one and the one with a running timer.
    for (const Case& c : {Case{0, 10, false}, Case{10, 10, false}, Case{4, 10, true}}) {
        SCOPED_TRACE(testing::Message() << c.level << "/" << c.max << (c.upgrading ? " upgrading" : ""));
        VehicleUpgradeState state(eVehicle::Car1, eCarUpgrade::Tires);
        state.Level = c.level;
        state.MaxLevel = c.max;
        state.IsUpgrading = c.upgrading;
        state.IsVehicleUnlocked = true;
        state.UpgradeEndDate = Utils::GetLocalDateTimeNow() + std::chrono::minutes(5);
        cell.SetViewForState(state);
        platform::ui::Canvas::UpdateAllLayouts();
        // The timer is asked about first, because the upgrading and the maximum containers can
        // show together and the running upgrade is then the one of interest.
        const Node& shown = c.upgrading                       ? *cell.m_upgradingContainer
                            : Shown(cell.m_maxLevelContainer) ? *cell.m_maxLevelContainer
                                                              : *cell.m_upgradeContainer;
        // A hidden container has no place on the screen worth tapping, so the case ends here if
        // the expected one is not shown.
        ASSERT_TRUE(Shown(&shown));
        // The lookup takes a node that can be changed, hence the cast; the rectangle is only read.
        const platform::ui::RectTransform& rect = platform::ui::RectOf(const_cast<Node&>(shown));
        const platform::ui::Rect local = rect.LocalRect();
        // The points lie at mid height, a tenth, half and nine tenths of the way across, so a
        // graphic that covers only one side of the foot is noticed. In a box from -100 to 100 they
        // fall at -80, 0 and 80. They are local points and are turned into screen points for the
        // raycast.
        for (const float across : {0.1f, 0.5f, 0.9f}) {
            const platform::Vec2 point{local.min.x + across * (local.max.x - local.min.x),
                                       (local.min.y + local.max.y) / 2.0f};
            const platform::ui::Graphic* hit = platform::ui::EventSystem::Instance().Raycast(rect.LocalToScreen(point));
            ASSERT_NE(hit, nullptr) << across;
            // The hit may be a label or an icon rather than the button's own graphic; anything at
            // or below the button's node is accepted.
            EXPECT_TRUE(IsInside(hit->GetNode(), cell.m_upgradeButton->GetNode()))
                << "at " << across << " the tap lands on " << hit->GetNode().Name();
        }
    }
}

// The car panel is given star records by hand, one per row, and must show at most one of the
// level-up button, the skip button and the information line. The level-up pin survives only where
// the level-up is really on offer.
TEST_F(GarageScreenTest, TheCarPanelOffersTheLevelUpAndThenItsPinGoesOut) {
    struct Case {
        int level, done, needed;
        bool max, running;
        bool levelUp, skip, info;
        const char* infoText;
    };
    // The information line counts what is still to be done: 3 of 8 leaves 5 upgrades. With 8 of 8
    // the offer appears, unless a level-up is already running, which brings the skip button, or
    // the car is at its top level, which leaves nothing to offer.
    const Case cases[] = {
        {1, 8, 8, false, false, true, false, false, ""},
        {2, 3, 8, false, false, false, false, true, "LEVEL UP IN 5 UPGRADES"},
        {2, 8, 8, false, true, false, true, false, ""},  // running, whatever the cash
        {4, 8, 8, true, false, false, false, false, ""},
    };
    GarageCarSelectView& panel = *view.m_carSelectView;
    GarageModeState state(FirstCar());
    // The rows are meant for a car the player owns, so the test stops at once if the starting
    // profile does not supply one.
    ASSERT_TRUE(state.IsVehicleUnlocked());
    state.SetCurrentLayout(eGarageLayout::Upgrade);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "star level " << c.level << ", " << c.done << " of " << c.needed);
        Light(ePin::LevelUpCar);
        VehicleStarUpgradeState star(eVehicle::Car1, eCarUpgrade::Star);
        star.Level = c.level;
        star.CurrentUpgrades = c.done;
        star.UpgradeRequirement = c.needed;
        star.IsMaxLevel = c.max;
        star.IsUpgrading = c.running;
        // No cash against a price of 1000 in every row: the first row still expects the level-up
        // button, so a lack of cash must not hide the offer.
        star.CurrentCash = 0;
        star.CashCost = 1000;
        star.UpgradeEndDate = Utils::GetLocalDateTimeNow() + std::chrono::hours(2);
        panel.UpdateUpgradeContainer(state, star);
        EXPECT_EQ(Shown(panel.m_levelUpButton), c.levelUp);
        EXPECT_EQ(Shown(panel.m_skipLevelUpButton), c.skip);
        EXPECT_EQ(Shown(panel.m_levelUpInfo), c.info);
        if (c.info) {
            EXPECT_EQ(panel.m_levelUpLabel->GetText(), c.infoText);
        }
        if (c.skip) {
            // Only the start of the text is compared, because the rest is the time left and
            // changes with the clock.
            EXPECT_THAT(panel.m_skipLevelUpLabel->GetText(), testing::StartsWith("LEVELING UP IN"));
        }
        // Only the row that offers the level-up may leave the pin lit; in the other rows the same
        // update has to put it out.
        EXPECT_EQ(Pins().IsNotificationActive(ePin::LevelUpCar), !c.levelUp);
    }
}

// Clicks the buttons as they are wired on the built screen. An upgrade button and its skip button
// report through the same callback with just the kind, and both buttons of the car panel report
// the star kind, so the receiver has to find out for itself which popup is due.
TEST_F(GarageScreenTest, TheBuiltButtonsReachTheirCallbacks) {
    std::vector<eCarUpgrade> upgrades;
    std::vector<eCrate> crates;
    view.SetUpgradeCallback([&](eCarUpgrade zKind) { upgrades.push_back(zKind); });
    view.SetCrateCallback([&](eCrate zCrate) { crates.push_back(zCrate); });
    view.m_upgradeLayoutView->GetUpgradeButton(eCarUpgrade::Tires)->m_upgradeButton->Click();
    view.m_upgradeLayoutView->GetUpgradeButton(eCarUpgrade::Nitrous)->m_skipUpgradeButton->Click();
    view.m_carSelectView->m_levelUpButton->Click();
    view.m_carSelectView->m_skipLevelUpButton->Click();
    EXPECT_THAT(upgrades,
                testing::ElementsAre(eCarUpgrade::Tires, eCarUpgrade::Nitrous, eCarUpgrade::Star, eCarUpgrade::Star));
    CrateButtonState monster(eCrate::monster);
    // The record is given to the button before the clicks. Buying and opening then reach one
    // callback with the same crate kind, without saying which of the two was pressed.
    view.m_cratesLayoutView->m_crateButtons[3]->UpdateView(monster);
    view.m_cratesLayoutView->m_crateButtons[3]->m_buyButton->Click();
    view.m_cratesLayoutView->m_crateButtons[3]->m_openButton->Click();
    EXPECT_THAT(crates, testing::ElementsAre(eCrate::monster, eCrate::monster));
}

TEST_F(GarageScreenTest, TheStarRowHoldsFiveStarsAndLevelZeroLightsTheFirst) {
    StarLevelView& stars = *view.m_carSelectView->m_starLevelViewDisplay;
    ASSERT_EQ(stars.GetStars().size(), 5u);
    // Level 0 gives the same row as one lit star: the first star has the lit sprite and the other
    // four the background one, so the row is never wholly dark.
    stars.SetStarLevel(0);
    std::vector<std::string> names;
    for (const auto& star : stars.GetStars()) names.push_back(star->m_spriteName);
    EXPECT_THAT(names,
                testing::ElementsAre("icon_star", "icon_star_bg", "icon_star_bg", "icon_star_bg", "icon_star_bg"));
}

// Two rim records made by hand stand for the two kinds of tap. A tap on a tile not yet previewed
// reports Select with its variant, and a tap on the one already previewed reports None, which
// keeps the preview from being applied again.
TEST_F(GarageScreenTest, AVariantTileShowsItsCountInsideItsLockAndATapPreviewsOnlyOnce) {
    CustomizationItemsScrollView& rims = *view.m_customizeLayoutView->ListFor(eCustomisation::Rim);
    std::vector<std::tuple<eCustomizationAction, eCustomisation, int>> presses;
    rims.SetCallback([&](eCustomizationAction zAction, eCustomisation zKind, int zVariant) {
        presses.emplace_back(zAction, zKind, zVariant);
    });
    // Variant 2 has 3 of the 10 blueprints it needs and is not available, so its tile must show
    // the lock and the count "3/10" and hide the buy container.
    auto locked = std::make_shared<RimsItemState>(eVehicle::Car1, 2, false, "lemons_rim2");
    locked->BlueprintOwned = 3;
    locked->BlueprintNeeded = 10;
    locked->Available = false;
    locked->Owned = false;
    // Variant 1 differs in the third argument, which is true here, and in being available though
    // not owned. It is the one tile that makes the whole list answer that something is available.
    auto previewed = std::make_shared<RimsItemState>(eVehicle::Car1, 1, true, "lemons_rim1");
    previewed->Available = true;
    previewed->Owned = false;
    previewed->Cost = 2500;
    // The tiles come out in the order of the records, so the front one is the locked variant 2 and
    // the back one the previewed variant 1.
    rims.BeforeFirstRefresh({locked, previewed});
    ASSERT_EQ(rims.Items()->size(), 2u);

    CustomizationItemView& tile = *rims.Items()->front();
    EXPECT_TRUE(Shown(tile.m_lockedContainer));
    EXPECT_FALSE(Shown(tile.m_buyContainer));
    EXPECT_FALSE(tile.IsAvailable());
    EXPECT_EQ(tile.m_requirementView->m_requirementText->GetText(), "3/10");
    // The count has to sit under the locked container, so that it appears and disappears together
    // with the lock.
    EXPECT_TRUE(IsInside(tile.m_requirementView->GetNode(), *tile.m_lockedContainer));
    EXPECT_TRUE(rims.IsAnyAvailable());  // the previewed one can be bought

    tile.OnItemPressed();
    rims.Items()->back()->OnItemPressed();
    EXPECT_THAT(presses, testing::ElementsAre(std::tuple{eCustomizationAction::Select, eCustomisation::Rim, 2},
                                              std::tuple{eCustomizationAction::None, eCustomisation::Rim, 1}));
    // Deleting leaves no list at all rather than an empty one, so Items() must be checked for null
    // after this. The tile reference taken above must not be used beyond this point either.
    rims.DeleteItems();
    EXPECT_EQ(rims.Items(), nullptr);
}

TEST_F(GarageScreenTest, EachTabShowsItsOwnListAndALockedCarGetsTheOverlay) {
    GarageCustomizeLayoutView& layout = *view.m_customizeLayoutView;
    GarageModeState state(FirstCar());
    // Indexed below by the value of eCustomisation, so the order of this array has to follow that
    // of the enum: decals, rims, lighting, smokes. Swapping two entries would fill one tab's list
    // with another's records.
    const CustomItemList* records[] = {&state.DecalsStates(), &state.RimsStates(), &state.LightingStates(),
                                       &state.SmokesStates()};
    for (int kind = 0; kind < GarageCustomizeLayoutView::KINDS; ++kind) {
        layout.ListFor(static_cast<eCustomisation>(kind))->BeforeFirstRefresh(*records[kind]);
    }
    // Every tab is shown in turn and every list is checked each time, so a list left on by the tab
    // before is caught as well as one that fails to appear.
    for (int shown = 0; shown < GarageCustomizeLayoutView::KINDS; ++shown) {
        layout.SetActiveCustomization(static_cast<eCustomisation>(shown), state);
        for (int kind = 0; kind < GarageCustomizeLayoutView::KINDS; ++kind) {
            EXPECT_EQ(layout.ListFor(static_cast<eCustomisation>(kind))->IsActive(), kind == shown)
                << "showing " << shown << ", list " << kind;
        }
        const auto* tiles = layout.ListFor(static_cast<eCustomisation>(shown))->Items();
        ASSERT_EQ(tiles->size(), records[shown]->size());
        // Comparing the first tile's icon with the first record's ties the list on screen to its
        // own records, which an equal number of tiles alone would not do.
        EXPECT_EQ((*tiles)[0]->m_itemIcon->m_spriteName, (*records[shown])[0]->IconSprite.SpriteName);
    }
    EXPECT_FALSE(Shown(layout.m_lockedScrollView));
    GarageModeState locked(FirstCar());
    // The state moves by the car's place in the display order, not by its ID, hence the
    // conversion. UpdateVehicle then brings the records in line with the new car before the lock
    // is asked about.
    locked.VehicleChanged(Game::GameDataHelper::GetVehicleDisplayIndex(eVehicle::Car2));
    locked.UpdateVehicle();
    ASSERT_FALSE(locked.IsVehicleUnlocked());
    layout.SetActiveCustomization(eCustomisation::Rim, locked);
    EXPECT_TRUE(Shown(layout.m_lockedScrollView));
}

// A locked car's tabs keep their captions clear of the lock, and a list opens on whole tiles, each count readable.
TEST_F(GarageScreenTest, ALockedCarsTabsReadAndItsListShowsWholeTiles) {
    GarageCustomizeLayoutView& layout = *view.m_customizeLayoutView;
    GarageModeState locked(FirstCar());
    locked.VehicleChanged(Game::GameDataHelper::GetVehicleDisplayIndex(eVehicle::Car2));
    locked.UpdateVehicle();
    ASSERT_FALSE(locked.IsVehicleUnlocked());
    CustomizationItemsScrollView& decals = *layout.ListFor(eCustomisation::Decal);
    // The list is filled from the locked car's own records before the tab is shown, so the boxes
    // measured further down are those of real tiles with their counts.
    decals.BeforeFirstRefresh(locked.DecalsStates());
    layout.GetNode().SetActive(true);
    layout.SetActiveCustomization(eCustomisation::Decal, locked);
    platform::ui::Canvas::UpdateAllLayouts();

    for (GarageCustomizationLayoutButton* tab : {layout.m_rimsButton.Get(), layout.m_lightingButton.Get(),
                                                 layout.m_decalsButton.Get(), layout.m_smokeButton.Get()}) {
        // Both the tab and its lock are dereferenced below, so the test ends here if either is
        // missing.
        ASSERT_TRUE(tab && tab->LockedObject());
        const Node* caption = tab->GetNode().FindDescendant("Caption");
        ASSERT_TRUE(caption);
        EXPECT_FALSE(Overlap(OnCanvas(*tab->LockedObject()), OnCanvas(*caption))) << tab->GetNode().Name();
    }

    const platform::ui::Rect list = OnCanvas(decals.GetNode());
    // With more than four tiles there is something to scroll to, so the check on the list's right
    // edge has tiles that can lie across it.
    ASSERT_GT(decals.Items()->size(), 4u);
    int whole = 0;
    // Only the right edge matters. With the list ending at 400, a tile starting at 410 is skipped,
    // one from 280 to 395 counts as whole, and one from 300 to 420 fails. The half unit allows for
    // rounding.
    for (const auto& tile : *decals.Items()) {
        const platform::ui::Rect box = OnCanvas(tile->GetNode());
        if (box.min.x >= list.max.x) continue;  // beyond the edge, reached by scrolling
        EXPECT_LE(box.max.x, list.max.x + 0.5f) << "a tile cut at the list's edge";
        const platform::ui::Rect count = OnCanvas(tile->m_requirementView->m_requirementText->GetNode());
        EXPECT_LE(count.max.x, list.max.x + 0.5f);
        ++whole;
    }
    // Without this count the loop would pass even if no tile at all were in sight.
    EXPECT_GE(whole, 3);
}

// Both cars have their stock rim equipped in their records, yet only the unlocked one may say so.
// A panel that looked at the equipped flag alone would call the rim of a car the player does not
// own installed.
TEST_F(GarageScreenTest, TheCarPanelSaysInstalledOnlyOfAnEquippedVariantOfTheirOwnCar) {
    GarageCarSelectView& panel = *view.m_carSelectView;
    auto params = FirstCar();
    // The layout and the tab are set in the params, so that the state's on-screen item is the rim
    // and the panel's customisation part has something to describe.
    params->Layout = eGarageLayout::Customise;
    params->Customization = eCustomisation::Rim;
    GarageModeState state(params);
    struct Case {
        eVehicle car;
        bool installed;
    };
    for (const Case& c : {Case{eVehicle::Car1, true}, Case{eVehicle::Car2, false}}) {
        state.VehicleChanged(Game::GameDataHelper::GetVehicleDisplayIndex(c.car));
        state.UpdateVehicle();
        ASSERT_TRUE(state.GetOnScreenCustomisationItemState()->Equipped) << "the stock rim of each car";
        panel.UpdateCustomisationContainer(state);
        EXPECT_EQ(Shown(panel.m_installedContainer), c.installed) << platform::EnumName(c.car);
        // Neither button may show for either car: one already wears the rim, and the other is not
        // the player's to equip or buy for.
        EXPECT_FALSE(Shown(panel.m_equipButton));
        EXPECT_FALSE(Shown(panel.m_buyButton));
    }
}

// With none held the button offers the price, and with three held it offers to open them. In
// between, the regular crate's free countdown is taken past its end to see when its label goes.
TEST_F(GarageScreenTest, ACrateShowsItsPriceOrItsCountAndAFreeCountdownHidesOnceItEnds) {
    GarageCratesLayoutView& crates = *view.m_cratesLayoutView;
    GarageCrateButtonView& regular = *crates.m_crateButtons[0];
    CrateButtonState none(eCrate::regular);
    none.Quantity = 0;
    none.Cost = 1234;
    none.CanHaveFree = true;
    none.IsFreeReady = false;
    none.NextFreeDate = Utils::GetLocalDateTimeNow() + std::chrono::hours(3);
    regular.UpdateView(none);
    EXPECT_TRUE(Shown(regular.m_buyButton));
    EXPECT_FALSE(Shown(regular.m_openButton));
    EXPECT_FALSE(Shown(regular.m_quantityLabel));
    EXPECT_EQ(regular.m_costLabel->GetText(), "1,234");
    EXPECT_TRUE(Shown(regular.m_timeLeftLabel));

    // The view writes to the record it is given. The first update after the date has passed sets
    // IsFreeReady but leaves the label on, and only the next update, which finds the flag set,
    // hides it. That is why the same record is passed twice.
    none.NextFreeDate = Utils::GetLocalDateTimeNow() - std::chrono::seconds(1);
    regular.UpdateView(none);
    EXPECT_TRUE(none.IsFreeReady);
    EXPECT_TRUE(Shown(regular.m_timeLeftLabel));  // still this frame
    regular.UpdateView(none);
    EXPECT_FALSE(Shown(regular.m_timeLeftLabel));
    EXPECT_TRUE(Shown(regular.m_buyButton));  // until the crates are rebuilt

    // Only the quantity is set here. Three crates are enough to bring up the open button and "x3",
    // and no countdown shows for this kind.
    CrateButtonState three(eCrate::epic);
    three.Quantity = 3;
    GarageCrateButtonView& epic = *crates.m_crateButtons[2];
    epic.UpdateView(three);
    EXPECT_TRUE(Shown(epic.m_openButton));
    EXPECT_EQ(epic.m_quantityLabel->GetText(), "x3");
    EXPECT_FALSE(Shown(epic.m_timeLeftLabel));
}

// Tried below the cost and exactly at it: 3 of 10 asks for gold, 10 of 10 asks for blueprints. The
// count label is written in both cases, so it must read "10/10" once the blueprints suffice.
TEST_F(GarageScreenTest, TheUnlockPanelAsksForGoldUntilTheBlueprintsSuffice) {
    GarageUnlockCarView& unlock = *view.m_unlockCarView;
    VehicleUnlockState state(eVehicle::Car3);
    state.BlueprintsCost = 10;
    state.GoldCost = 120;
    for (int owned : {3, 10}) {
        state.CurrentBlueprints = owned;
        unlock.UpdateView(state);
        EXPECT_EQ(Shown(unlock.m_unlockGoldContainer), owned < 10);
        EXPECT_EQ(Shown(unlock.m_unlockBlueprintsContainer), owned >= 10);
        EXPECT_EQ(unlock.m_blueprintRequirement->GetText(), fmt::format("{}/10", owned));
    }
}

// The taller band that a phone taller than 9:16 adds is shared out down the garage: in each layout no empty band
// between the title and the tab bar grows by more than half of it, and nothing runs onto the tab bar.
TEST_F(GarageScreenTest, ATallScreensExtraHeightIsSharedOutInEveryLayout) {
    // The screen's size and density are shared by everything that draws, so they are kept here and
    // put back at the end of the test.
    const platform::Vec2 screen = platform::ui::UiScreen::Pixels();
    const float dpi = platform::ui::UiScreen::Dpi();
    Node& panel = *view.GetNode().Parent()->Find("Canvas/Panel");
    const Node& bar = *panel.Find("LayoutTabs");
    const Node& title = *panel.Find("Title");
    auto params = FirstCar();
    params->Customization = eCustomisation::Rim;
    GarageModeState state(params);
    CustomizationItemsScrollView& rims = *view.m_customizeLayoutView->ListFor(eCustomisation::Rim);
    rims.BeforeFirstRefresh(state.RimsStates());
    VehicleStarUpgradeState star(eVehicle::Car1, eCarUpgrade::Star);
    // Three of eight upgrades done makes the car panel show its information line, so the upgrade
    // layout is measured with that text in place.
    star.Level = 2;
    star.CurrentUpgrades = 3;
    star.UpgradeRequirement = 8;

    // Heights in the panel's own units, from its top.
    const auto fromTop = [&](const Node& zNode) {
        const platform::ui::Rect box = OnCanvas(zNode);
        const platform::ui::RectTransform& frame = platform::ui::RectOf(panel);
        const float top = frame.LocalToCanvas({0.0f, frame.LocalRect().max.y}).y;
        const float scale = frame.LocalToCanvas({0.0f, 1.0f}).y - frame.LocalToCanvas({0.0f, 0.0f}).y;
        return std::pair{(top - box.max.y) / scale, (top - box.min.y) / scale};
    };
    // The tallest band between the title and the tab bar where nothing is drawn, and the panel's height.
    const auto widestGap = [&](eGarageLayout zLayout) {
        panel.SetActive(false);  // it fits itself to the screen as it comes back
        panel.SetActive(true);
        // One layout at most is on at a time, otherwise the graphics of another would fill the
        // gaps being looked for. The car panel is on only with the upgrade and customise layouts.
        for (eGarageLayout layout :
             {eGarageLayout::Upgrade, eGarageLayout::Customise, eGarageLayout::Crates, eGarageLayout::Inventory}) {
            view.LayoutView(layout)->GetNode().SetActive(layout == zLayout);
        }
        const bool carShown = zLayout == eGarageLayout::Upgrade || zLayout == eGarageLayout::Customise;
        view.m_carSelectView->SetActive(carShown);
        view.m_unlockCarView->GetNode().SetActive(false);  // the car is the player's
        state.SetCurrentLayout(zLayout);
        view.m_carSelectView->UpdateUpgradeContainer(state, star);
        view.m_carSelectView->UpdateCustomisationContainer(state);
        if (zLayout == eGarageLayout::Customise) {
            view.m_customizeLayoutView->SetActiveCustomization(eCustomisation::Rim, state);
        }
        // Done after all the switching and filling above, since every box below is read from this
        // layout pass.
        platform::ui::Canvas::UpdateAllLayouts();
        const float barTop = fromTop(bar).first;
        std::vector<std::pair<float, float>> drawn;
        for (platform::ui::Graphic* graphic : panel.GetAllInChildren<platform::ui::Graphic>()) {
            const Node& node = graphic->GetNode();
            // Left out are hidden graphics, the one named Veil, and the tab bar's own graphics,
            // which would otherwise be reported as running onto the bar.
            if (!platform::ui::IsShown(node) || node.Name() == "Veil" || IsInside(node, bar)) continue;
            const auto [top, bottom] = fromTop(node);
            EXPECT_LE(bottom, barTop + 0.5f) << node.Name() << " runs onto the tab bar";
            drawn.emplace_back(top, bottom);
        }
        // Sorted by upper edge, so one pass downwards finds every gap, although the boxes may
        // overlap or lie inside one another.
        std::ranges::sort(drawn);
        float reached = fromTop(title).second;
        float widest = 0.0f;
        // The lowest edge reached so far is carried along from the title's bottom. If 100 is
        // reached and the next box spans 150 to 300, the gap is 50; a box from 200 to 250 after it
        // gives a negative gap and does not pull the edge back up from 300.
        for (const auto& [top, bottom] : drawn) {
            widest = std::max(widest, std::min(top, barTop) - reached);
            reached = std::max(reached, bottom);
        }
        // The space between the last graphic and the tab bar is a gap as well, and no box follows
        // it to close it in the loop.
        widest = std::max(widest, barTop - reached);
        return std::pair{widest, platform::ui::RectOf(panel).Size().y};
    };

    for (eGarageLayout layout :
         {eGarageLayout::Upgrade, eGarageLayout::Customise, eGarageLayout::Crates, eGarageLayout::Inventory}) {
        SCOPED_TRACE(platform::EnumName(layout));
        // The first size is exactly 9:16 and the second is taller, at the same density. The
        // difference between the two panel heights is the extra band to be shared out.
        platform::ui::UiScreen::Set(540, 960, 160.0f);
        const auto [usual, usualHeight] = widestGap(layout);
        platform::ui::UiScreen::Set(1080, 2340, 160.0f);
        const auto [tall, tallHeight] = widestGap(layout);
        const float extra = tallHeight - usualHeight;
        // Guards the comparison: had the panel not grown, the gaps would match and the next check
        // would show nothing.
        ASSERT_GT(extra, 300.0f);
        // If the panel gains 400 units and the widest gap was 60, it may now be 260 at most; all
        // the extra height collecting in one place would make it 460.
        EXPECT_LE(tall - usual, extra * 0.5f) << "an empty band of " << tall << " where 9:16 has " << usual;
    }
    platform::ui::UiScreen::Set(static_cast<int>(screen.x), static_cast<int>(screen.y), dpi);
}

// A tab moved by the game changes its toggle without a report, while a change to the toggle itself
// does report. If both reported, showing a layout would send the controller a request for the
// layout it is already showing.
TEST_F(GarageScreenTest, LayoutTabsReportATapButNotAMoveAndTheirPinsStayOutsideTheLayouts) {
    std::vector<eGarageLayout> reported;
    view.SetLayoutCallback([&](eGarageLayout zLayout) { reported.push_back(zLayout); });
    GarageLayoutViewBase& crates = *view.m_cratesLayoutView;
    crates.SetToggleSelected(true);
    EXPECT_TRUE(crates.m_layoutToggle->IsOn());
    EXPECT_TRUE(reported.empty());
    view.m_inventoryLayoutView->m_layoutToggle->SetIsOn(true);  // as a tap does
    EXPECT_THAT(reported, testing::ElementsAre(eGarageLayout::Inventory));
    for (eGarageLayout layout :
         {eGarageLayout::Upgrade, eGarageLayout::Customise, eGarageLayout::Crates, eGarageLayout::Inventory}) {
        // Each layout is switched on and off through its node. The pin and the toggle must lie
        // outside that node, or the tabs of the layouts not on screen would vanish with them.
        GarageLayoutViewBase& tab = *view.LayoutView(layout);
        EXPECT_FALSE(IsInside(*tab.m_notificatioPin, tab.GetNode())) << platform::EnumName(layout);
        EXPECT_FALSE(IsInside(tab.m_layoutToggle->GetNode(), tab.GetNode())) << platform::EnumName(layout);
    }
}

}  // namespace
}  // namespace Tessarine
