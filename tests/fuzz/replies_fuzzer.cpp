// The backend's replies, read as the game's requests read them: the envelope, then each kind of script response and
// the authentication record.
#include <cstdint>
#include <string>

#include "game/backend/meta_engine.h"
#include "game/data/records/refresh_records.h"
#include "platform/core/backend_wire.h"
#include "platform/core/json.h"

namespace {

namespace G = Tessarine::Game;
using Tessarine::MetaResponse;
using Tessarine::ScriptCallbackData;

// A record that reads is written and read again to the same text: nothing read is lost or invented.
template <class Reply>
void ReadReply(const std::string& zText) {
    const auto reply = platform::TryFromJson<Reply>(zText);
    if (!reply) return;
    const std::string written = platform::ToJson(*reply);
    const auto again = platform::TryFromJson<Reply>(written);
    if (!again || platform::ToJson(*again) != written) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* zData, size_t zSize) {
    const std::string text =
        platform::ReplaceAll(std::string(reinterpret_cast<const char*>(zData), zSize), Tessarine::QUOTED_NAN, "0");
    ReadReply<platform::wire::Failure>(text);
    ReadReply<MetaResponse<G::AuthenticateCallbackData>>(text);
    ReadReply<MetaResponse<ScriptCallbackData<G::RefreshAllCallbackData>>>(text);
    ReadReply<MetaResponse<ScriptCallbackData<G::OpenCrateCallbackData>>>(text);
    ReadReply<MetaResponse<ScriptCallbackData<G::RewardRaceCallbackData>>>(text);
    ReadReply<MetaResponse<ScriptCallbackData<G::CreateOrLoadUserCallbackData>>>(text);
    return 0;
}
