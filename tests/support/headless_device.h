// The device with no window, for the tests that draw or load scenes.
#pragma once

#include <string>

#include "platform/device/device.h"

namespace test {

// Opens it with a picture of the size; false with the reason in oError when it cannot.
inline bool OpenHeadlessDevice(int zWidth, int zHeight, std::string& oError) {
    platform::DeviceOptions options;
    options.width = zWidth;
    options.height = zHeight;
    options.isHeadless = true;
    return platform::Device::Open(options, oError);
}

}  // namespace test
