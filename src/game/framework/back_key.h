// The device's back key as the layers read it: true in one frame for each press, however long it is held.
#pragma once

namespace Tessarine {

struct BackKey {
    using Reader = bool (*)();
    // The device wiring plugs in the platform's reading; tests plug in their own.
    static void SetReader(Reader zReader) { s_reader = zReader; }
    static bool HasReader() { return s_reader != nullptr; }
    static bool PressedThisFrame() { return s_reader && s_reader(); }

private:
    static inline Reader s_reader = nullptr;
};

}  // namespace Tessarine
