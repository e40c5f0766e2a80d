// The shared overlays' objects, built into the root scene: top bar, pause, leaderboards.
#pragma once

namespace Tessarine {

class CommonTopBarOverlay;
class PauseOverlay;
class LeaderboardsOverlay;

CommonTopBarOverlay& BuildTopBar();
PauseOverlay& BuildPauseOverlay();
LeaderboardsOverlay& BuildLeaderboardsOverlay();

}  // namespace Tessarine
