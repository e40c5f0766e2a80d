/*
 * Holds the shared RewardLinks object, created on the first call to Instance().
 */
#include "game/frontend/reward_links.h"

namespace Tessarine {

RewardLinks& RewardLinks::Instance() {
    static RewardLinks s_links;
    return s_links;
}

}  // namespace Tessarine
