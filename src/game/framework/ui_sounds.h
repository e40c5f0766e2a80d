// The interface cues that the framework's layers play. The audio service plugs itself in at start-up; until then
// the layers are silent.
#pragma once

namespace Tessarine {

class IUiSounds {
public:
    virtual ~IUiSounds() = default;
    virtual void GoBack() = 0;
    virtual void ClosePopup() = 0;  // stays silent just after a purchase sound
    virtual void AlertMessage() = 0;
};

struct UiSounds {
    // Not owned; the caller clears it before the sink dies.
    static void SetSink(IUiSounds* zSink) { s_sink = zSink; }
    static void GoBack() {
        if (s_sink) s_sink->GoBack();
    }
    static void ClosePopup() {
        if (s_sink) s_sink->ClosePopup();
    }
    static void AlertMessage() {
        if (s_sink) s_sink->AlertMessage();
    }

private:
    static inline IUiSounds* s_sink = nullptr;
};

}  // namespace Tessarine
