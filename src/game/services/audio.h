// The game's sound effects and music: named cues behind one static facade, and four music tracks with a switch.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/core/enum_names.h"
#include "platform/scene/ref.h"

namespace Tessarine {

struct AudioInstance {
    std::shared_ptr<platform::AudioClip> m_clip;
    float m_volume = 0.7f;
    float m_duck = 1.0f;  // share of their level that the beds fall to as it starts: 1 leaves them alone
};

// Plays one-shot cues on the source of its own node, and the looped score count.
class AudioManager final : public platform::Component {
public:
    // The component made last, while it lives.
    static AudioManager* Instance() { return s_instance; }

    AudioManager();
    ~AudioManager() override;
    void OnStart() override;
    void OnUpdate() override;

    // A missing cue or clip is logged and plays nothing; one-shots overlap freely.
    void Play(const AudioInstance* zCue, float zMultiplier);
    // The beds fall at once to zShare of their level, unless already lower, stay there for zHoldSeconds and then come
    // back over BED_RECOVERY_SECONDS.
    void DuckBeds(float zShare, float zHoldSeconds);
    void SetSFX(bool zOn) { m_sfxOn = zOn; }
    void ToggleSFX() { SetSFX(!m_sfxOn); }
    bool IsSFXOn() const { return m_sfxOn; }

    // Set in the scene.
    AudioInstance m_goToNewMenuScreen, m_goBackMenuPage, m_goToRace, m_scrollItem, m_openSubMenu, m_requestConfirmation,
        m_makePurchase, m_levelUp, m_unlock, m_fail, m_prize, m_raceScore, m_racePrize, m_openBox, m_lootAppears,
        m_lootArrives, m_timerBeep, m_gameOver, m_oldSchoolGameOver, m_youWin, m_oldSchoolYouWin, m_alertMessage,
        m_closePopup, m_toggleTickBox, m_pause, m_resume, m_quit, m_shieldsUp, m_repelUp, m_nitroActivate,
        m_passCheckpoint;
    std::vector<AudioInstance> m_hornSounds, m_minorCrashes, m_fatalCrashes, m_backfires;
    platform::Ref<platform::AudioSource> m_audioSource;  // taken from the component's own node at start
    platform::Ref<platform::AudioSource> m_scoreLoopSource;
    // The music, the engine and its skid and scrape: what an impact has to sound through.
    std::shared_ptr<platform::AudioBus> m_beds = std::make_shared<platform::AudioBus>();

    // With everything sounding at once, the mix peaks with headroom to spare.
    static constexpr float BED_LEVEL = 0.8f;
    static constexpr float BED_RECOVERY_SECONDS = 0.6f;  // from silence back to BED_LEVEL

    bool m_sfxOn = true;
    float m_globalVolume = 1.0f;

private:
    static inline AudioManager* s_instance = nullptr;
    float m_bedShare = 1.0f;
    float m_bedHold = 0.0f;  // seconds
};

// What every screen calls, by cue. Each does nothing until an AudioManager exists.
struct Audio {
    static void GoToNewMenuScreen();
    static void GoBack();
    static void GoToRace();
    static void ScrollItem();
    static void OpenSubMenu();
    static void RequestConfirmation();
    // Also keeps ClosePopup quiet for PURCHASE_GUARD seconds, so that a purchase that closes its popup sounds once.
    static void MakePurchase();
    static void LevelUp();
    static void Unlock();
    static void Fail();
    static void Prize();
    static void RaceScore();  // nothing plays it: the tally has its own counting loop
    static void RacePrize();
    static void OpenBox();
    static void LootAppears();
    static void LootArrives();
    static void TimerBeep();
    static void AlertMessage();
    static void ClosePopup();
    static void ToggleTickBox();
    static void DoTheSoundForPausing();
    static void Resume();
    static void Quit();
    static void ActivateShields();
    static void ActivateRepellent();
    static void ActivateNitro();
    static void PassCheckPoint();
    // The end-of-race cues first stop the music and pause the engine sound.
    static void GameOver();
    static void YouWin();
    static void OldSchoolGameOver();
    static void OldSchoolYouWin();

    // One element of the list, chosen uniformly; an empty list plays nothing.
    static void PlayHornSound();
    static void PlayMinorCrash();
    static void PlayFatalCrash();
    static void PlayRandomBackfire();  // also at a random level from 0.9 to 1.2

    // Only while sound effects are on.
    static void StartScoreLoop();
    static void StopScoreLoop();

    // Once a frame.
    static void Update();

    static constexpr float PURCHASE_GUARD = 0.1f;  // seconds
    static inline float m_actedTime = 0.0f;        // seconds left of the purchase guard
};

class MusicManager final : public platform::Component {
public:
    NAMED_ENUM(Track, None = -1, Menu, Endless, Challenge, Classic);

    static MusicManager* Instance() { return s_instance; }

    MusicManager();
    ~MusicManager() override;
    // The one-second fade back in after UnPause.
    void OnUpdate() override;

    // Requesting the track that plays already, without zForceRestart, changes nothing. With music off the track is
    // only recorded, so that switching music on starts it.
    void PlayMusic(Track zTrack, bool zForceRestart);
    void SetMusic(bool zOn);
    void ToggleMusic() { SetMusic(!m_musicOn); }
    bool IsMusicOn() const { return m_musicOn; }
    void Pause();
    void UnPause();

    // The clip that a track plays, loaded when the track starts and let go when another takes over.
    static std::string ClipOf(Track zTrack);

    // Set in the scene: looped sources.
    platform::Ref<platform::AudioSource> m_menuMusicSource, m_endlessMusicSource, m_challengeMusicSource,
        m_classicMusicSource;

    bool m_musicOn = true;
    float m_fadeFromPauseVolume = 1.0f;
    Track m_nowPlaying = Track::None;

private:
    // Null for None; an unknown value is logged.
    platform::AudioSource* SourceOf(Track zTrack) const;

    static inline MusicManager* s_instance = nullptr;
};

}  // namespace Tessarine
