// Sparks drawn as interface images, for the bursts and drifts of popups and overlays.
#pragma once

#include <vector>

#include "platform/core/maths.h"
#include "platform/core/random.h"
#include "platform/scene/node.h"

namespace Tessarine {

// A steady drift while shown, and a burst each time the node is switched on.
class UiSparkles final : public platform::Component {
public:
    struct Settings {
        int count = 24;
        float lifetime = 1.2f;                       // seconds
        float minSpeed = 300.0f, maxSpeed = 900.0f;  // canvas units a second
        float size = 40.0f;                          // canvas units at birth
        float gravity = 600.0f;                      // canvas units a second², downward
        bool loops = false;                          // a steady drift reborn at the centre, else one burst
        float spread = 360.0f;                       // degrees round straight up
        platform::Color colour = platform::WHITE;
    };
    // Round sparks of the theme's rounded panel.
    void Configure(const Settings& zSettings);
    void OnEnable() override;
    void OnUpdate() override;
    int Alive() const;

private:
    struct Spark {
        platform::Ref<platform::Node> node;
        platform::Vec2 position{0.0f}, velocity{0.0f};
        float age = 0.0f, lifetime = 1.0f;
    };
    void Reborn(Spark& zSpark, bool zStaggered);

    Settings m_settings;
    std::vector<Spark> m_sparks;
    platform::Random m_random{7};
};

}  // namespace Tessarine
