// The title's answers to the seams that the lower folders leave: where the data layer, the top bar and the sound
// settings meet the state tree and the services.
#include "game/data/data_seams.h"
#include "game/data/user_data.h"
#include "game/framework/state/korvane_state.h"
#include "game/services/audio.h"
#include "game/shell/overlays/top_bar.h"

namespace Tessarine {

void WireTitleLinks() {
    Game::DataSeams::InOfflineMode = [] {
        return KorvaneStateManager::GameInstance && KorvaneStateManager::Game().InOfflineMode();
    };
    Game::DataSeams::ApplySoundSettings = [](bool zSfx, bool zMusic) {
        if (AudioManager* sounds = AudioManager::Instance()) sounds->SetSFX(zSfx);
        if (MusicManager* music = MusicManager::Instance()) music->SetMusic(zMusic);
    };
    TopBarLinks& topBar = TopBarLinks::Instance();
    topBar.cashBalance = [] { return static_cast<int64_t>(Game::MetaData::Instance().User().Cash.Balance); };
    topBar.goldBalance = [] { return static_cast<int64_t>(Game::MetaData::Instance().User().Gold.Balance); };
}

}  // namespace Tessarine
