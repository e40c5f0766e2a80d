// The backend's replies, read as the game's requests read them: the envelope, then each kind of script response and
// the authentication record.
#include <cstdint>
#include <string>

#include "game/backend/meta_engine.h"
#include "game/data/records/refresh_records.h"
#include "platform/core/backend_wire.h"
#include "platform/core/json.h"
#include "round_trip.h"

namespace {

namespace G = Tessarine::Game;
using Tessarine::MetaResponse;
using Tessarine::ScriptCallbackData;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* zData, size_t zSize) {
    const std::string text =
        platform::ReplaceAll(std::string(reinterpret_cast<const char*>(zData), zSize), Tessarine::QUOTED_NAN, "0");
    fuzz::CheckRoundTrip<platform::wire::Failure>(text);
    fuzz::CheckRoundTrip<MetaResponse<G::AuthenticateCallbackData>>(text);
    fuzz::CheckRoundTrip<MetaResponse<ScriptCallbackData<G::RefreshAllCallbackData>>>(text);
    fuzz::CheckRoundTrip<MetaResponse<ScriptCallbackData<G::OpenCrateCallbackData>>>(text);
    fuzz::CheckRoundTrip<MetaResponse<ScriptCallbackData<G::RewardRaceCallbackData>>>(text);
    fuzz::CheckRoundTrip<MetaResponse<ScriptCallbackData<G::CreateOrLoadUserCallbackData>>>(text);
    return 0;
}
