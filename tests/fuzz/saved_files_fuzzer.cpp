// The player's saved files and the service's stored rows, read as the game and the service read them at start-up:
// the saved server state, the offline progress and the preferences on the device, and a profile's stored state.
#include <cstdint>
#include <string>

#include "cloud/player.h"
#include "game/data/records/refresh_records.h"
#include "game/data/user_data.h"
#include "platform/core/json.h"

// The fuzzer links none of the game's data code; the preferences' default date is no part of what is read.
Tessarine::Game::UserData::LocalPrefs::LocalPrefs() = default;

namespace {

namespace G = Tessarine::Game;

template <class Record>
void ReadSaved(const std::string& zText) {
    const auto record = platform::TryFromJson<Record>(zText);
    if (!record) return;
    const std::string written = platform::ToJson(*record);
    const auto again = platform::TryFromJson<Record>(written);
    if (!again || platform::ToJson(*again) != written) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* zData, size_t zSize) {
    const std::string text(reinterpret_cast<const char*>(zData), zSize);
    ReadSaved<G::RefreshAllCallbackData>(text);
    ReadSaved<G::UserData::LocalPrefs>(text);
    ReadSaved<G::UserData::OfflineProgress>(text);
    ReadSaved<cloud::PlayerState>(text);
    return 0;
}
