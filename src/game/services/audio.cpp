/*
 * Plays the cues, the beds' ducking and the music. A call on Audio names a field of AudioManager,
 * which plays that clip as a one-shot and lowers the shared beds bus for the clip's length; its
 * per-frame update brings the bus back and also runs the purchase guard. MusicManager works apart
 * from this, with one source per track and m_nowPlaying as the record of what should sound. The
 * two meet at the end of a race, where the music is stopped before the cue plays.
 */
#include "game/services/audio.h"

#include "game/framework/core/console_out.h"
#include "game/framework/core/random_gen.h"
#include "game/services/engine_sound.h"
#include "platform/resources/resources.h"
#include "platform/scene/node.h"
#include "platform/scene/time.h"

namespace Tessarine {
namespace {

constexpr float BACKFIRE_MIN_LEVEL = 0.9f;
constexpr float BACKFIRE_MAX_LEVEL = 1.2f;
constexpr float MUSIC_FADE_IN_RATE = 1.0f;  // of full volume a second, after a pause

RandomChannel& Dice() { return RandomGen::GetChannel("Audio"); }

// The cue is passed as a pointer to a member, so no field is touched until a manager is known to
// exist.
void PlayCue(AudioInstance AudioManager::*zCue) {
    if (AudioManager* manager = AudioManager::Instance()) manager->Play(&(manager->*zCue), 1.0f);
}

void PlayAny(std::vector<AudioInstance> AudioManager::*zList, float zMultiplier = 1.0f) {
    AudioManager* manager = AudioManager::Instance();
    if (!manager || (manager->*zList).empty()) return;
    const std::vector<AudioInstance>& list = manager->*zList;
    // The upper end of Range has to be exclusive here, since the size is one past the last index;
    // the test for an empty list above keeps the range from being empty.
    manager->Play(&list[Dice().Range(0, static_cast<int>(list.size()))], zMultiplier);
}

// Asking for Track::None also lets go of the music clip, so resuming the music later needs a new
// PlayMusic call with a track.
void PlayEndOfRace(AudioInstance AudioManager::*zCue) {
    if (MusicManager* music = MusicManager::Instance()) music->PlayMusic(MusicManager::Track::None, false);
    if (EngineSoundManager* engine = EngineSoundManager::Instance()) {
        engine->Pause(EngineSoundManager::END_OF_RACE_CUE);
    }
    PlayCue(zCue);
}

}  // namespace

// --- AudioManager

AudioManager::AudioManager() {
    s_instance = this;
    // The guard is static and outlives the component, so time left over from an earlier manager
    // would otherwise silence the first popups of this one.
    Audio::m_actedTime = 0.0f;
    m_beds->SetGain(BED_LEVEL);
}

AudioManager::~AudioManager() {
    // If a newer manager has already registered itself, the older one must not wipe that
    // registration as it goes.
    if (s_instance == this) s_instance = nullptr;
}

void AudioManager::OnStart() { m_audioSource = GetNode().Get<platform::AudioSource>(); }

void AudioManager::OnUpdate() {
    // Stands before the early return, because the purchase guard has to run down even while the
    // beds are at full level.
    Audio::Update();
    if (m_bedShare >= 1.0f) return;
    // Real time, so that beds ducked just before a pause come back.
    const float seconds = platform::Time::UnscaledDelta();
    // The hold runs out first, and the climb starts on the frame after. Beds ducked to a share of
    // 0.4 have a gain of 0.32 and, after the hold, need 0.36 seconds to return, as the full way
    // from 0 takes 0.6.
    if (m_bedHold > 0.0f) {
        m_bedHold -= seconds;
        return;
    }
    m_bedShare = std::min(m_bedShare + seconds / BED_RECOVERY_SECONDS, 1.0f);
    m_beds->SetGain(BED_LEVEL * m_bedShare);
}

void AudioManager::DuckBeds(float zShare, float zHoldSeconds) {
    if (zShare >= 1.0f) return;
    // The longer hold wins even when the level is not lowered. At a share of 0.4 with 0.2 seconds
    // left, a request for 0.7 over 1 second keeps 0.4 for that second.
    m_bedHold = std::max(m_bedHold, zHoldSeconds);
    if (zShare >= m_bedShare) return;
    m_bedShare = std::max(zShare, 0.0f);
    m_beds->SetGain(BED_LEVEL * m_bedShare);
}

void AudioManager::Play(const AudioInstance* zCue, float zMultiplier) {
    // With effects off nothing is ducked either, and a missing clip goes unreported.
    if (!m_sfxOn) return;
    if (!zCue || !zCue->m_clip) {
        const platform::Node* context = &GetNode();
        ConsoleOut::LogError(std::string_view("Missing audio asset"), context);
        return;
    }
    // The levels multiply: a cue at 0.7 with a global volume of 1 and a backfire multiplier of 1.2
    // plays at 0.84.
    if (m_audioSource) m_audioSource->PlayOneShot(zCue->m_clip, zCue->m_volume * m_globalVolume * zMultiplier);
    DuckBeds(zCue->m_duck, zCue->m_clip->Seconds());
}

// --- Audio

void Audio::GoToNewMenuScreen() { PlayCue(&AudioManager::m_goToNewMenuScreen); }
void Audio::GoBack() { PlayCue(&AudioManager::m_goBackMenuPage); }
void Audio::GoToRace() { PlayCue(&AudioManager::m_goToRace); }
void Audio::ScrollItem() { PlayCue(&AudioManager::m_scrollItem); }
void Audio::OpenSubMenu() { PlayCue(&AudioManager::m_openSubMenu); }
void Audio::RequestConfirmation() { PlayCue(&AudioManager::m_requestConfirmation); }
void Audio::LevelUp() { PlayCue(&AudioManager::m_levelUp); }
void Audio::Unlock() { PlayCue(&AudioManager::m_unlock); }
void Audio::Fail() { PlayCue(&AudioManager::m_fail); }
void Audio::Prize() { PlayCue(&AudioManager::m_prize); }
void Audio::RaceScore() { PlayCue(&AudioManager::m_raceScore); }
void Audio::RacePrize() { PlayCue(&AudioManager::m_racePrize); }
void Audio::OpenBox() { PlayCue(&AudioManager::m_openBox); }
void Audio::LootAppears() { PlayCue(&AudioManager::m_lootAppears); }
void Audio::LootArrives() { PlayCue(&AudioManager::m_lootArrives); }
void Audio::TimerBeep() { PlayCue(&AudioManager::m_timerBeep); }
void Audio::AlertMessage() { PlayCue(&AudioManager::m_alertMessage); }
void Audio::ToggleTickBox() { PlayCue(&AudioManager::m_toggleTickBox); }
void Audio::DoTheSoundForPausing() { PlayCue(&AudioManager::m_pause); }
void Audio::Resume() { PlayCue(&AudioManager::m_resume); }
void Audio::Quit() { PlayCue(&AudioManager::m_quit); }
void Audio::ActivateShields() { PlayCue(&AudioManager::m_shieldsUp); }
void Audio::ActivateRepellent() { PlayCue(&AudioManager::m_repelUp); }
void Audio::ActivateNitro() { PlayCue(&AudioManager::m_nitroActivate); }
void Audio::PassCheckPoint() { PlayCue(&AudioManager::m_passCheckpoint); }
void Audio::GameOver() { PlayEndOfRace(&AudioManager::m_gameOver); }
void Audio::YouWin() { PlayEndOfRace(&AudioManager::m_youWin); }
void Audio::OldSchoolGameOver() { PlayEndOfRace(&AudioManager::m_oldSchoolGameOver); }
void Audio::OldSchoolYouWin() { PlayEndOfRace(&AudioManager::m_oldSchoolYouWin); }

void Audio::MakePurchase() {
    // Set whether or not the cue can sound, so ClosePopup stays quiet even with no manager.
    m_actedTime = PURCHASE_GUARD;
    PlayCue(&AudioManager::m_makePurchase);
}

void Audio::ClosePopup() {
    if (m_actedTime <= 0.0f) PlayCue(&AudioManager::m_closePopup);
}

void Audio::PlayHornSound() { PlayAny(&AudioManager::m_hornSounds); }
void Audio::PlayMinorCrash() { PlayAny(&AudioManager::m_minorCrashes); }
void Audio::PlayFatalCrash() { PlayAny(&AudioManager::m_fatalCrashes); }

void Audio::PlayRandomBackfire() {
    const AudioManager* manager = AudioManager::Instance();
    // Repeats PlayAny's test because the random level is drawn before PlayAny runs; without it a
    // draw would be spent on nothing.
    if (!manager || manager->m_backfires.empty()) return;
    PlayAny(&AudioManager::m_backfires, Dice().Range(BACKFIRE_MIN_LEVEL, BACKFIRE_MAX_LEVEL));
}

void Audio::StartScoreLoop() {
    const AudioManager* manager = AudioManager::Instance();
    if (manager && manager->IsSFXOn() && manager->m_scoreLoopSource) manager->m_scoreLoopSource->Play();
}

void Audio::StopScoreLoop() {
    const AudioManager* manager = AudioManager::Instance();
    if (manager && manager->IsSFXOn() && manager->m_scoreLoopSource) manager->m_scoreLoopSource->Stop();
}

void Audio::Update() {
    // Real time, so that a purchase made while the game stands still cannot silence closing for good.
    if (m_actedTime > 0.0f) m_actedTime -= platform::Time::UnscaledDelta();
}

// --- MusicManager

MusicManager::MusicManager() { s_instance = this; }

MusicManager::~MusicManager() {
    if (s_instance == this) s_instance = nullptr;
}

void MusicManager::OnUpdate() {
    if (m_fadeFromPauseVolume >= 1.0f) return;
    // At a rate of 1 the fade from silence takes one second. It follows Time::Delta and not the
    // unscaled time that the beds use.
    m_fadeFromPauseVolume = std::min(m_fadeFromPauseVolume + MUSIC_FADE_IN_RATE * platform::Time::Delta(), 1.0f);
    if (platform::AudioSource* source = SourceOf(m_nowPlaying)) source->SetVolume(m_fadeFromPauseVolume);
}

void MusicManager::PlayMusic(Track zTrack, bool zForceRestart) {
    // A forced restart of the same track stops and plays it again but keeps its clip; a change of
    // track also lets the old clip go.
    const bool isChange = zForceRestart || zTrack != m_nowPlaying;
    if (m_nowPlaying != Track::None && isChange) {
        if (platform::AudioSource* playing = SourceOf(m_nowPlaying)) {
            playing->Stop();
            // A track holds megabytes of samples: only the one that plays is kept.
            if (zTrack != m_nowPlaying) {
                // The source lets go of the clip before the unload, so that it does not still hold
                // what is being released.
                playing->SetClip(nullptr);
                platform::Resources::Unload(ClipOf(m_nowPlaying));
            }
        }
    }
    if (m_musicOn && isChange && zTrack != Track::None) {
        if (platform::AudioSource* next = SourceOf(zTrack)) {
            // The clip is missing on a track's first start and after another track has taken over;
            // a restart finds it in place and skips the load.
            if (!next->Clip()) next->SetClip(platform::AudioClip::Load(ClipOf(zTrack)));
            next->Play();
        }
    }
    // Recorded even with music off, which is what SetMusic reads when it is switched on again.
    m_nowPlaying = zTrack;
}

std::string MusicManager::ClipOf(Track zTrack) {
    switch (zTrack) {
        case Track::None: break;
        case Track::Menu: return "sounds/music/menu";
        case Track::Endless: return "sounds/music/endless";
        case Track::Challenge: return "sounds/music/challenge";
        case Track::Classic: return "sounds/music/classic";
    }
    return {};
}

void MusicManager::SetMusic(bool zOn) {
    if (zOn == m_musicOn) return;
    m_musicOn = zOn;
    if (zOn) {
        // Forced, because the track is already the recorded one and would otherwise count as no
        // change. m_musicOn must be set by now, as PlayMusic starts nothing without it.
        if (m_nowPlaying != Track::None) PlayMusic(m_nowPlaying, true);
    } else if (platform::AudioSource* playing = SourceOf(m_nowPlaying)) {
        playing->Stop();
    }
}

void MusicManager::Pause() {
    if (platform::AudioSource* playing = SourceOf(m_nowPlaying)) playing->Pause();
}

void MusicManager::UnPause() {
    m_fadeFromPauseVolume = 0.0f;
    if (platform::AudioSource* playing = SourceOf(m_nowPlaying)) {
        // Silenced before it resumes, so that no moment at the old volume is heard before OnUpdate
        // raises it.
        playing->SetVolume(0.0f);
        playing->Resume();
    }
}

// A source not set in the scene comes back as null as well, so callers test the result even for a
// real track.
platform::AudioSource* MusicManager::SourceOf(Track zTrack) const {
    switch (zTrack) {
        case Track::None: return nullptr;
        case Track::Menu: return m_menuMusicSource;
        case Track::Endless: return m_endlessMusicSource;
        case Track::Challenge: return m_challengeMusicSource;
        case Track::Classic: return m_classicMusicSource;
    }
    ConsoleOut::LogError("Unknown track: {}", zTrack);
    return nullptr;
}

}  // namespace Tessarine
