/*
 * Holds the one shared set of retry and cancel actions, built on first use.
 */
#include "game/framework/layers/standard_alert_params.h"

namespace Tessarine {

NetworkRetryActions& NetworkRetryActions::Instance() {
    static NetworkRetryActions s_actions;
    return s_actions;
}

}  // namespace Tessarine
