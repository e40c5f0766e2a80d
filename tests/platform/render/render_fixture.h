// A headless device with a small picture, opened once for all drawing tests, and a fresh run of the scene per test.
#pragma once

#include <gtest/gtest.h>

#include "platform/core/run_scope.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "support/headless_device.h"
#include "support/test_support.h"

namespace platform::test_render {

constexpr int WIDTH = 90;
constexpr int HEIGHT = 160;

struct Pixel {
    int r, g, b, a;
};

class RenderTest : public testing::Test {
public:
    static void SetUpTestSuite() {
        std::string error;
        ASSERT_TRUE(test::OpenHeadlessDevice(WIDTH, HEIGHT, error)) << error;
    }
    static void TearDownTestSuite() {
        EndRun();
        Device::Close();
    }
    ~RenderTest() override { EndRun(); }

    // A camera at the origin looking along +z.
    Camera& AddCamera(Color zClear = BLACK) {
        Camera& camera = Node::Create("Camera").Add<Camera>();
        camera.SetClearColor(zClear);
        return camera;
    }

    void Frame(float zSeconds = 1.0f / 60.0f) {
        Device::RunFrame(zSeconds, true);
        m_picture = Device::ReadPicture();
    }

    // From the top left, as pictures are stored.
    Pixel At(int zX, int zY) const {
        const size_t at = (static_cast<size_t>(zY) * WIDTH + zX) * 4;
        return {m_picture[at], m_picture[at + 1], m_picture[at + 2], m_picture[at + 3]};
    }

    test::ErrorLog errors;

private:
    std::vector<uint8_t> m_picture;
};

}  // namespace platform::test_render
