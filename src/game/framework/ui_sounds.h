// The interface cues and the music and engine-sound pauses that the framework's screens ask for. The audio
// service plugs itself in at start-up; until then the framework is silent.
#pragma once

namespace Tessarine {

class IUiSounds {
public:
    // Engine-sound pause reasons, bits shared with the race code.
    static constexpr int PAUSE_REASON_MENU = 1;

    virtual ~IUiSounds() = default;
    virtual void GoBack() {}
    virtual void ClosePopup() {}  // stays silent just after a purchase sound
    virtual void AlertMessage() {}
    virtual void Pausing() {}
    virtual void Resume() {}
    virtual void Quit() {}
    virtual void GoToNewMenuScreen() {}
    virtual void ScrollItem() {}
    virtual void PauseMusic() {}
    virtual void UnPauseMusic() {}  // fades back in from silence
    virtual void PauseEngineSound(int /*zReason*/) {}
    virtual void UnPauseEngineSound(int /*zReason*/) {}
};

struct UiSounds {
    // Not owned; the caller clears it before the sink dies.
    static void SetSink(IUiSounds* zSink) { s_sink = zSink; }
    static bool HasSink() { return s_sink != nullptr; }
    // Calls one cue of the sink, if there is one: `UiSounds::Play(&IUiSounds::GoBack)`.
    template <class... Params, class... Args>
    static void Play(void (IUiSounds::*zCue)(Params...), Args... zArgs) {
        if (s_sink) (s_sink->*zCue)(zArgs...);
    }
    static void GoBack() { Play(&IUiSounds::GoBack); }
    static void ClosePopup() { Play(&IUiSounds::ClosePopup); }
    static void AlertMessage() { Play(&IUiSounds::AlertMessage); }

private:
    static inline IUiSounds* s_sink = nullptr;
};

}  // namespace Tessarine
