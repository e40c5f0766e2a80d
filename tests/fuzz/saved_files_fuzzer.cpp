// The player's saved files and the service's stored rows, read as the game and the service read them at start-up:
// the saved server state, the offline progress and the preferences on the device, and a profile's stored state.
#include <cstdint>
#include <string>

#include "cloud/player.h"
#include "game/data/records/refresh_records.h"
#include "game/data/user_data.h"
#include "platform/core/json.h"
#include "round_trip.h"

// The fuzzer links none of the game's data code; the preferences' default date is no part of what is read.
Tessarine::Game::UserData::LocalPrefs::LocalPrefs() = default;

namespace {

namespace G = Tessarine::Game;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* zData, size_t zSize) {
    const std::string text(reinterpret_cast<const char*>(zData), zSize);
    fuzz::CheckRoundTrip<G::RefreshAllCallbackData>(text);
    fuzz::CheckRoundTrip<G::UserData::LocalPrefs>(text);
    fuzz::CheckRoundTrip<G::UserData::OfflineProgress>(text);
    fuzz::CheckRoundTrip<cloud::PlayerState>(text);
    return 0;
}
