// The names of the screens of every layer, and the phases they pass through; the layers know screens by these alone.
#pragma once

#include "platform/core/enum_names.h"

namespace Tessarine {

// Also the slot index of the mode's screen.
NAMED_ENUM(eMode, NONE = -1, Boot, Login, Home, Endless, EndlessPlay, EndlessResults, Garage, Classic, ClassicPlay,
           ClassicResults, ChallengeSelect, ChallengePlay, ChallengeResults, Challenge, Settings, Store, Loading,
           OnBoardingPlay, Test, MAX);
using platform::ToInt;
constexpr int MODE_COUNT = static_cast<int>(eMode::MAX);

// Where one mode screen stands.
NAMED_ENUM(eTransitionPhase, NONE, TRANSITIONING_IN, IN, TRANSITIONING_OUT, OUT, MAX);
// Where the navigation as a whole stands.
NAMED_ENUM(eModeTransProgressPhase, NONE, REQUESTED, TRANSITION_IN, TRANSITION_OUT, COMPLETE);
NAMED_ENUM(eNavStackAction, NONE, CLEAR, STACK);
NAMED_ENUM(eAnimationType, None, Default_In, Default_Out);

NAMED_ENUM(ePopupTypes, none, vehiclePropertyUpgrade, vehicleStarUpgrade, confirmFastTravel, purchaseBoost,
           skipPropertyUpgrade, vehicleUnlock, openCrate, buyCrate, purchaseCustomItem, dailyTasks, loyalty, enterName,
           credits, achievements, appRaterFeedback, purchaseTokens, claimReward, test);
NAMED_ENUM(ePopupPhase, NONE, REQUESTED, ON, DISMISSED);

NAMED_ENUM(eAlertType, none, test, network_spinner, network_retry_offline, network_restart, dual_choice, simple,
           fake_advert);
NAMED_ENUM(eAlertPhase, NONE, REQUESTED, ON, DISMISSED);

NAMED_ENUM(eOverlayType, None, CommonTopBar, Pause, Leaderboards);
NAMED_ENUM(eOverlayPhase, None, TransitionIn, In, TransitionOut, Out);

// Canvas sort orders of the layers; the plane distance of a canvas is 3000 minus its order.
constexpr int MODE_SORT_ORDER = 100;
constexpr int DEFAULT_OVERLAY_SORT_ORDER = 500;
constexpr int TOP_BAR_SORT_ORDER = 501;
constexpr int MINIMUM_POPUP_SORT_ORDER = 1000;
constexpr int MINIMUM_ALERT_SORT_ORDER = 2000;
constexpr int CANVAS_PLANE_DISTANCE = 3000;

}  // namespace Tessarine
