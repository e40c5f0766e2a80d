/*
 * Builds the sound side of a scene as three child nodes, one for effects, one for music and one
 * for the engine. Constant tables pair fields of AudioManager with clip paths and volumes, and the
 * builders walk them to load the clips and store them through member pointers. The effects have to
 * be built first, because their manager supplies the bus that the music and engine loops then
 * share. The sources are only configured here; starting them is left to other code.
 */
#include "game/services/audio_setup.h"

#include <string>

#include <fmt/format.h>

#include "game/services/audio.h"
#include "game/services/engine_sound.h"
#include "platform/scene/node.h"

namespace Tessarine {
namespace {

using platform::AudioClip;
using platform::AudioSource;

// A row ties one AudioManager field to one clip. The member pointer lets a single loop in
// BuildSoundEffects fill every listed field, so a new cue needs a field and a row but no further
// code.
struct CueClip {
    AudioInstance AudioManager::*cue;
    const char* path;  // under sounds/
    float volume;
};

// Interface cues sit under the race's engine and music; the race's own signals must cut through them.
constexpr float QUIET = 0.55f;
constexpr float NORMAL = 0.7f;
constexpr float LOUD = 0.85f;

constexpr CueClip CUES[] = {
    {&AudioManager::m_goToNewMenuScreen, "interface/go_to_new_menu_screen", NORMAL},
    {&AudioManager::m_goBackMenuPage, "interface/go_back", NORMAL},
    {&AudioManager::m_goToRace, "interface/go_to_race", LOUD},
    {&AudioManager::m_scrollItem, "interface/scroll_item", QUIET},
    {&AudioManager::m_openSubMenu, "interface/open_sub_menu", NORMAL},
    {&AudioManager::m_requestConfirmation, "interface/request_confirmation", NORMAL},
    {&AudioManager::m_makePurchase, "interface/make_purchase", LOUD},
    {&AudioManager::m_levelUp, "interface/level_up", LOUD},
    {&AudioManager::m_unlock, "interface/unlock", LOUD},
    {&AudioManager::m_fail, "interface/fail", NORMAL},
    {&AudioManager::m_prize, "interface/prize", LOUD},
    {&AudioManager::m_raceScore, "interface/race_score", NORMAL},
    {&AudioManager::m_racePrize, "race/race_prize", LOUD},
    {&AudioManager::m_openBox, "interface/open_box", LOUD},
    {&AudioManager::m_lootAppears, "interface/loot_appears", NORMAL},
    {&AudioManager::m_lootArrives, "interface/loot_arrives", NORMAL},
    {&AudioManager::m_timerBeep, "race/timer_beep", LOUD},
    {&AudioManager::m_gameOver, "race/game_over", LOUD},
    {&AudioManager::m_oldSchoolGameOver, "race/old_school_game_over", LOUD},
    {&AudioManager::m_youWin, "race/you_win", LOUD},
    {&AudioManager::m_oldSchoolYouWin, "race/old_school_you_win", LOUD},
    {&AudioManager::m_alertMessage, "interface/alert_message", NORMAL},
    {&AudioManager::m_closePopup, "interface/close_popup", QUIET},
    {&AudioManager::m_toggleTickBox, "interface/toggle_tick_box", QUIET},
    {&AudioManager::m_pause, "interface/pause", NORMAL},
    {&AudioManager::m_resume, "interface/resume", NORMAL},
    {&AudioManager::m_quit, "interface/quit", NORMAL},
    {&AudioManager::m_shieldsUp, "race/shields_up", LOUD},
    {&AudioManager::m_repelUp, "race/repel_up", LOUD},
    {&AudioManager::m_nitroActivate, "race/nitro_activate", LOUD},
    {&AudioManager::m_passCheckpoint, "race/pass_checkpoint", LOUD},
};

// Cues backed by a folder, so the number of clips is not fixed in the code. Volume and duck are
// both floats: a swapped pair in a row would still compile.
struct RandomClips {
    std::vector<AudioInstance> AudioManager::*list;
    const char* folder;  // under sounds/; every clip in it
    float volume;
    float duck;  // of the beds, as each starts
};

// Impacts are the loudest sounds of a race: the beds dip under them, so that they cut through with headroom left.
constexpr RandomClips RANDOM_CUES[] = {
    {&AudioManager::m_hornSounds, "horns", 0.6f, 1.0f},
    {&AudioManager::m_minorCrashes, "crashes/minor", 0.8f, 0.5f},
    {&AudioManager::m_fatalCrashes, "crashes/fatal", 0.8f, 0.2f},
    {&AudioManager::m_backfires, "backfires", 0.6f, 1.0f},
};

constexpr float SCORE_LOOP_VOLUME = 0.5f;

// Each gear recording rises over its gear from a little below its own pitch, as the engine sound expects.
constexpr int GEARS = 5;
constexpr float GEAR_BASE_PITCH = 1.0f;
constexpr float GEAR_TOP_PITCH = 1.35f;  // where the fake top gears start
constexpr float GEAR_PITCH_SCALE = 0.1f;

std::shared_ptr<AudioClip> Clip(const std::string& zPath) { return AudioClip::Load("sounds/" + zPath); }

// The bus is optional. The score loop passes none and so is not placed on the beds bus, while the
// engine loops pass theirs.
AudioSource& AddSource(platform::Node& zParent, const std::string& zName, const std::string& zClip, bool zLoop,
                       std::shared_ptr<platform::AudioBus> zBus = nullptr) {
    AudioSource& source = zParent.AddChild(zName).Add<AudioSource>();
    source.SetClip(Clip(zClip));
    source.SetLoop(zLoop);
    source.SetBus(std::move(zBus));
    return source;
}

AudioManager& BuildSoundEffects(platform::Node& zParent) {
    platform::Node& node = zParent.AddChild("Audio");
    node.Add<AudioSource>();
    AudioManager& manager = node.Add<AudioManager>();
    // Only clip and volume are given, so the duck value that the folder cues pass as a third stays
    // at AudioInstance's default.
    for (const CueClip& entry : CUES) manager.*entry.cue = {Clip(entry.path), entry.volume};
    for (const RandomClips& entry : RANDOM_CUES) {
        // The listing is asked for with the "sounds/" prefix and its paths go straight to
        // AudioClip::Load; going through Clip would put the prefix on a second time. A folder that
        // lists nothing leaves its vector without clips.
        for (const std::string& path : AudioClip::List(std::string("sounds/") + entry.folder)) {
            (manager.*entry.list).push_back({AudioClip::Load(path), entry.volume, entry.duck});
        }
    }
    AudioSource& scoreLoop = AddSource(node, "ScoreLoop", "loops/score_count", true);
    scoreLoop.SetVolume(SCORE_LOOP_VOLUME);
    manager.m_scoreLoopSource = scoreLoop;
    return manager;
}

void BuildMusic(platform::Node& zParent, const std::shared_ptr<platform::AudioBus>& zBeds) {
    platform::Node& node = zParent.AddChild("Music");
    MusicManager& music = node.Add<MusicManager>();
    // Each track's clip loads when the track first plays.
    const auto track = [&](const std::string& zName) -> AudioSource& {
        AudioSource& source = node.AddChild(zName).Add<AudioSource>();
        source.SetLoop(true);
        source.SetBus(zBeds);
        return source;
    };
    music.m_menuMusicSource = track("Menu");
    music.m_endlessMusicSource = track("Endless");
    music.m_challengeMusicSource = track("Challenge");
    music.m_classicMusicSource = track("Classic");
}

void BuildEngineSound(platform::Node& zParent, const std::shared_ptr<platform::AudioBus>& zBeds) {
    platform::Node& node = zParent.AddChild("EngineSound");
    EngineSoundManager& engine = node.Add<EngineSoundManager>();
    for (const char* set : {"muscle", "sports"}) {
        // The comparison is on the text, not on pointers. The reference binds to the manager's own
        // vector, so the pushes below fill it in place.
        std::vector<EngineSource>& gears = std::string_view(set) == "muscle" ? engine.m_muscle : engine.m_sports;
        // Names count from 1 and the vector from 0: gear_1 lands at index 0, gear_5 at index 4.
        // The order must stay ascending, because EngineSoundManager uses the index as the gear
        // number and takes the last two as its top gears.
        for (int gear = 1; gear <= GEARS; ++gear) {
            const std::string name = fmt::format("{}_gear_{}", set, gear);
            AudioSource& source = AddSource(node, name, fmt::format("engine/{}/gear_{}", set, gear), true, zBeds);
            // With 5 gears the engine sound turns the scale into 0.1 * 4 = 0.4 of pitch for each
            // whole gear of position. A middle gear normally sounds from half a gear below its
            // number to half above, so from about 0.8 to 1.2.
            gears.push_back({source, GEAR_BASE_PITCH, GEAR_TOP_PITCH, GEAR_PITCH_SCALE});
        }
    }
    engine.m_screech = AddSource(node, "Skid", "loops/skid", true, zBeds);
    engine.m_scrape = AddSource(node, "Scrape", "loops/scrape", true, zBeds);
}

}  // namespace

void BuildAudioServices(platform::Node& zParent) {
    const AudioManager& effects = BuildSoundEffects(zParent);
    BuildMusic(zParent, effects.m_beds);
    BuildEngineSound(zParent, effects.m_beds);
}

}  // namespace Tessarine
