// The device with no window, for the tests that draw or load scenes.
#pragma once

#include <gtest/gtest.h>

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

// A fixture whose whole suite runs with the device open at that size.
template <class Base, int WIDTH, int HEIGHT>
class HeadlessSuite : public Base {
public:
    static void SetUpTestSuite() {
        std::string error;
        ASSERT_TRUE(OpenHeadlessDevice(WIDTH, HEIGHT, error)) << error;
    }
    static void TearDownTestSuite() { platform::Device::Close(); }
};

}  // namespace test
