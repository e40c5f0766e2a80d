/*
 * Connects the game data to the title, the game state, the credits, the reminders and the sound by
 * storing functions in their hooks. The lambdas look up their singletons only when called, so the
 * user data and the sound managers need not exist yet at installation.
 */
#include "game/data/data_wiring.h"

#include "game/data/data_seams.h"
#include "game/data/game_data.h"
#include "game/data/reminder_schedule.h"
#include "game/data/user_data.h"
#include "game/framework/app/title_hooks.h"
#include "game/framework/state/korvane_state.h"
#include "game/services/ads.h"
#include "game/services/audio.h"
#include "game/services/notifications.h"

namespace Tessarine::Game {

void InstallDataHooks() {
    TitleHooks::Instance().loadGameData = [] { GameData::Instance().LoadData(); };
    DataSeams::InOfflineMode = [] {
        // GameInstance is tested before Game() is used; without a game instance the game counts as
        // online.
        return KorvaneStateManager::GameInstance && KorvaneStateManager::Game().InOfflineMode();
    };
    Ads::CreditsToCollect = [](int zLifetimeCredits) {
        MetaData::Instance().User().Profile().SetTokensToCollect(zLifetimeCredits);
    };
    NotificationHandler::SetScheduleSource(&ComputeReminderSchedule);
    DataSeams::ApplySoundSettings = [](bool zSfx, bool zMusic) {
        // Either manager may be absent, and then its setting is skipped.
        if (AudioManager* sounds = AudioManager::Instance()) sounds->SetSFX(zSfx);
        if (MusicManager* music = MusicManager::Instance()) music->SetMusic(zMusic);
    };
    // The on-boarding state reads the same record; this stands until it lands.
    DataSeams::IsAppRaterOnBoardingDone = [] {
        return MetaData::Instance().User().Progress().IsOnBoardingComplete(OnBoardingTypes::eOnBoarding::appRater);
    };
}

}  // namespace Tessarine::Game
