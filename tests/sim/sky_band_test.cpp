#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "sim/library.h"

namespace {

// Every device point whose ray looks above the horizon lies inside the band the sky is drawn in, however the camera
// pitches, rolls or turns; a level camera's band leaves the ground below out.
TEST(SkyBandTest, TheBandHoldsEveryPointThatSeesSky) {
    const glm::mat4 projection = glm::perspective(glm::radians(60.0f), 720.0f / 1280.0f, 0.5f, 1500.0f);
    struct Pose {
        float pitch, yaw, roll;  // degrees
    };
    const Pose poses[] = {{0, 0, 0}, {12, 40, 0}, {-25, -90, 0}, {8, 10, 15}, {-5, 170, -25}, {70, 0, 0}, {0, 0, 80}};
    for (const Pose& pose : poses) {
        SCOPED_TRACE(testing::Message() << pose.pitch << ", " << pose.yaw << ", " << pose.roll);
        const glm::quat rotation = glm::angleAxis(glm::radians(pose.yaw), glm::vec3(0, 1, 0)) *
                                   glm::angleAxis(glm::radians(pose.pitch), glm::vec3(1, 0, 0)) *
                                   glm::angleAxis(glm::radians(pose.roll), glm::vec3(0, 0, 1));
        const glm::vec2 band = sim::SkyBand(rotation, projection);
        const glm::mat4 inverse = glm::inverse(projection * glm::inverse(glm::mat4_cast(rotation)));
        for (float y = -1.0f; y <= 1.001f; y += 0.02f) {
            for (float x = -1.0f; x <= 1.001f; x += 0.1f) {
                const glm::vec4 nearPoint = inverse * glm::vec4(x, y, -1.0f, 1.0f);
                const glm::vec4 farPoint = inverse * glm::vec4(x, y, 1.0f, 1.0f);
                const glm::vec3 dir = glm::vec3(farPoint) / farPoint.w - glm::vec3(nearPoint) / nearPoint.w;
                if (dir.y <= 0.0f) continue;
                EXPECT_TRUE(y >= band.x && y <= band.y)
                    << "sky at (" << x << ", " << y << ") outside " << band.x << " to " << band.y;
            }
        }
    }
    const glm::vec2 level = sim::SkyBand(glm::quat(1, 0, 0, 0), projection);
    EXPECT_GT(level.x, -0.2f);
    EXPECT_LT(level.x, 0.0f);
}

}  // namespace
