// The sprite names of each of the seven atlases, as enums whose member names are the names: code picks a picture by
// taking a member's name.
#pragma once

#include "platform/core/enum_names.h"

namespace Atlas {

// Values follow the order of the list: none is 0 and stands for no picture, boost_1 to boost_4 are
// 1 to 4, and number is 5. So number is one past the last sprite, not the count of sprites, and a
// loop over the pictures runs from 1 to below number. The same frame of none and number encloses
// the other atlases' lists.
struct BoostAtlas {
    NAMED_ENUM(eSprites, none = 0, boost_1, boost_2, boost_3, boost_4, number);
};

// Each kind of crate has its closed picture directly before its open one, so the open value is the
// closed value plus one: icon_crate_epic_closed is 1 and icon_crate_epic_open is 2. A new kind has
// to be added as such a pair to keep this true.
struct CrateAtlas {
    NAMED_ENUM(eSprites, none = 0, icon_crate_epic_closed, icon_crate_epic_open, icon_crate_legendary_closed,
               icon_crate_legendary_open, icon_crate_monster_closed, icon_crate_monster_open, icon_crate_regular_closed,
               icon_crate_regular_open, icon_crate_special_closed, icon_crate_special_open, number);
};

// Here the value equals the digit in the name, from stage_1 as 1 to stage_8 as 8. stage_classic
// follows as 9, so a ninth numbered stage placed after it would break the match.
struct StageAtlas {
    NAMED_ENUM(eSprites, none = 0, stage_1, stage_2, stage_3, stage_4, stage_5, stage_6, stage_7, stage_8,
               stage_classic, number);
};

// The order within cash and gold is alphabetical, not by size: store_cash_large is 6,
// store_cash_largest is 8 and store_cash_smallest is 12. Comparing values therefore says nothing
// about which pile is bigger. Both groups use the same seven size words, which puts each gold
// picture 7 after its cash twin.
struct StoreAtlas {
    NAMED_ENUM(eSprites, none = 0, store_bundle_1, store_bundle_2, store_bundle_3, store_bundle_4, store_bundle_5,
               store_cash_large, store_cash_larger, store_cash_largest, store_cash_medium, store_cash_small,
               store_cash_smaller, store_cash_smallest, store_gold_large, store_gold_larger, store_gold_largest,
               store_gold_medium, store_gold_small, store_gold_smaller, store_gold_smallest, number);
};

// The button families do not share one set of states. The standard large button has active,
// neutral and pushed, the small one has neutral, pushed, rare and ultrarare but no active, and
// button_garage has no neutral suffix. A name put together from a family and a state may therefore
// match no member.
struct LayoutAtlas {
    NAMED_ENUM(eSprites, none = 0, bg_garage_large, bg_garage_tab, bg_gradient, bg_leaderboard_highlight,
               button_dead_backer, button_garage, button_garage_pushed, button_locked, button_negative_neutral,
               button_negative_pushed, button_positive_neutral, button_positive_pushed, button_standard_active,
               button_standard_large_active, button_standard_large_neutral, button_standard_large_pushed,
               button_standard_mask, button_standard_neutral, button_standard_pushed, button_standard_small_neutral,
               button_standard_small_pushed, button_standard_small_rare, button_standard_small_ultrarare,
               contentbacker_large, contentbacker_mask, contentbacker_popup, contentbacker_reward,
               contentbacker_standard, crate_content_counter_bg, layout_login_slider_background,
               layout_login_slider_foreground, layout_stage_link, layout_upgrade_slider_background,
               layout_upgrade_slider_foreground, scroll_bumper_lit_left, scroll_bumper_lit_right,
               scroll_bumper_unlit_left, scroll_bumper_unlit_right, topbar_background, topbar_blocker,
               topbar_buy_button, number);
};

// The blueprints of the cars are numbered without a gap, from icon_blueprint_car1 as 11 to
// icon_blueprint_car8 as 18, right after the plain icon_blueprint as 10. The three heart states
// each have a _classic twin. Switches are named in two ways: music and sfx use the bare name and
// _off, while wifi has _on and _off.
struct IconAtlas {
    NAMED_ENUM(eSprites, none = 0, arrow_neutral, arrow_pushed, icon_achievement, icon_allboosts, icon_arrow,
               icon_arrow_pushed, icon_arrow_pushed_unlit, icon_arrow_unlit, icon_back, icon_blueprint,
               icon_blueprint_car1, icon_blueprint_car2, icon_blueprint_car3, icon_blueprint_car4, icon_blueprint_car5,
               icon_blueprint_car6, icon_blueprint_car7, icon_blueprint_car8, icon_cash, icon_classic_token, icon_close,
               icon_collection, icon_crates, icon_crates_active, icon_customise, icon_customise_active,
               icon_custom_decal, icon_custom_lighting, icon_custom_rim, icon_custom_smoke, icon_daily_tasks,
               icon_distance, icon_drift, icon_engine, icon_facebook, icon_fast_travel, icon_friend_leaderboard,
               icon_gold, icon_heart_empty, icon_heart_empty_classic, icon_heart_full, icon_heart_full_classic,
               icon_heart_half, icon_heart_half_classic, icon_infinity, icon_inventory, icon_inventory_active,
               icon_leaderboard, icon_locked, icon_medal, icon_medal_bronze, icon_medal_gold, icon_medal_silver,
               icon_music, icon_music_off, icon_nitrous, icon_notification_pin, icon_no_entry, icon_offerwall_button,
               icon_pause, icon_pause_classic, icon_plug, icon_setting, icon_sfx, icon_sfx_off, icon_spinner,
               icon_split_route, icon_split_route_2, icon_star, icon_star_bg, icon_star_empty, icon_stopwatch,
               icon_survival, icon_tick, icon_ticket, icon_tires, icon_turnoff, icon_twitter, icon_upgrade,
               icon_upgrade_active, icon_upgrade_arrow, icon_upgrade_arrow_small, icon_weight, icon_wifi_off,
               icon_wifi_on, number);
};

// Paints end in _paint_0 to _paint_3 and _paint_d, while rims end in rim0 to rim3 with no
// underscore before the digit. The stem can differ too: buckrogairer paints go with buckrogeira
// rims, and musclecargt paints with musclegt rims, so a rim's name cannot be made from a paint's
// by changing the ending. Note that empty is a listed sprite with the value 19, distinct from
// none, which is 0.
struct CustomizationAtlas {
    NAMED_ENUM(eSprites, none = 0, american_ferrigno_paint_0, american_ferrigno_paint_1, american_ferrigno_paint_2,
               american_ferrigno_paint_3, american_ferrigno_paint_d, american_ferrigno_rim0, american_ferrigno_rim1,
               american_ferrigno_rim2, american_ferrigno_rim3, buckrogairer_paint_0, buckrogairer_paint_1,
               buckrogairer_paint_2, buckrogairer_paint_3, buckrogairer_paint_d, buckrogeira_rim0, buckrogeira_rim1,
               buckrogeira_rim2, buckrogeira_rim3, empty, lamberani_paint_0, lamberani_paint_1, lamberani_paint_2,
               lamberani_paint_3, lamberani_paint_d, lamberani_rim0, lamberani_rim1, lamberani_rim2, lamberani_rim3,
               lemons_paint_0, lemons_paint_1, lemons_paint_2, lemons_paint_3, lemons_paint_d, lemons_rim0, lemons_rim1,
               lemons_rim2, lemons_rim3, musclecargt_paint_0, musclecargt_paint_1, musclecargt_paint_2,
               musclecargt_paint_3, musclecargt_paint_d, musclegt_rim0, musclegt_rim1, musclegt_rim2, musclegt_rim3,
               neons_blue, neons_default, neons_green, neons_purple, neons_red, panthertura_paint_0,
               panthertura_paint_1, panthertura_paint_2, panthertura_paint_3, panthertura_paint_d, panthertura_rim0,
               panthertura_rim1, panthertura_rim2, panthertura_rim3, snakehipster_paint_0, snakehipster_paint_1,
               snakehipster_paint_2, snakehipster_paint_3, snakehipster_paint_d, snakehipster_rim0, snakehipster_rim1,
               snakehipster_rim2, snakehipster_rim3, tyresmoke_blue, tyresmoke_green, tyresmoke_purple, tyresmoke_red,
               tyresmoke_white, vetaweta_paint_0, vetaweta_paint_1, vetaweta_paint_2, vetaweta_paint_3,
               vetaweta_paint_d, vetaweta_rim0, vetaweta_rim1, vetaweta_rim2, vetaweta_rim3, number);
};

}  // namespace Atlas
