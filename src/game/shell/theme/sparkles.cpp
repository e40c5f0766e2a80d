/*
 * Runs a fixed pool of image nodes as simple particles. Configure creates the nodes switched off,
 * OnEnable gives each spark a new flight and shows it, and OnUpdate moves, shrinks and fades it. A
 * spent spark is hidden in a burst or reborn in a drift, so a node's active flag is also the
 * record of whether its spark is alive. Configure has to come before the enabling that should show
 * the sparks.
 */
#include "game/shell/theme/sparkles.h"

#include <cmath>

#include "game/shell/theme/theme.h"
#include "platform/scene/time.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace Tessarine {

void UiSparkles::Configure(const Settings& zSettings) {
    m_settings = zSettings;
    for (int i = 0; i < zSettings.count; ++i) {
        platform::Node& node = theme::Placed(GetNode(), "Spark", {0.5f, 0.5f}, {zSettings.size, zSettings.size});
        // Sparks only decorate: a tap through them reaches what they fly over.
        theme::Panel(node, zSettings.colour).SetRaycastTarget(false);
        node.SetActive(false);
        m_sparks.push_back({&node});
    }
}

void UiSparkles::Reborn(Spark& zSpark, bool zStaggered) {
    const float half = m_settings.spread * 0.5f;
    // 90 degrees is straight up. A spread of 60 gives angles from 60 to 120, and 360 gives the
    // full circle.
    const float angle = glm::radians(90.0f + m_random.Range(-half, half));
    const float speed = m_random.Range(m_settings.minSpeed, m_settings.maxSpeed);
    zSpark.velocity = platform::Vec2(std::cos(angle), std::sin(angle)) * speed;
    zSpark.position = platform::Vec2(m_random.Range(-30.0f, 30.0f), m_random.Range(-30.0f, 30.0f));
    zSpark.lifetime = m_settings.lifetime * m_random.Range(0.6f, 1.0f);
    // Random starting ages keep a drift from dying and being reborn in step; a burst starts all
    // its sparks at age zero.
    zSpark.age = zStaggered ? m_random.Range(0.0f, zSpark.lifetime) : 0.0f;
}

void UiSparkles::OnEnable() {
    for (Spark& spark : m_sparks) {
        Reborn(spark, m_settings.loops);
        if (platform::Node* node = spark.node.Get()) node->SetActive(true);
    }
}

void UiSparkles::OnUpdate() {
    // Unscaled time keeps the sparks flying while the game's time is paused.
    const float dt = platform::Time::UnscaledDelta();
    for (Spark& spark : m_sparks) {
        platform::Node* node = spark.node.Get();
        if (!node || !node->IsActive()) continue;
        spark.age += dt;
        if (spark.age >= spark.lifetime) {
            if (!m_settings.loops) {
                node->SetActive(false);
                continue;
            }
            // Reborn at age zero, so the spark fades in again at the centre instead of appearing
            // part-way through.
            Reborn(spark, false);
        }
        spark.velocity.y -= m_settings.gravity * dt;
        spark.position += spark.velocity * dt;
        const float life = spark.age / spark.lifetime;
        platform::ui::RectOf(*node).SetAnchoredPosition(spark.position);
        // Shrinks from full size at birth towards 0.3 at the end of life.
        const float scale = 1.0f - 0.7f * life;
        node->SetLocalScale({scale, scale, 1.0f});
        if (auto* image = node->Get<platform::ui::Image>()) {
            platform::Color colour = m_settings.colour;
            // Alpha climbs over the first 15% of life and falls over the rest: 0.5 at life 0.075,
            // 1 at 0.15, and 0.5 again at 0.575.
            colour.a *= life < 0.15f ? life / 0.15f : 1.0f - (life - 0.15f) / 0.85f;
            image->SetColor(colour);
        }
    }
}

int UiSparkles::Alive() const {
    int alive = 0;
    for (const Spark& spark : m_sparks) {
        if (const platform::Node* node = spark.node.Get(); node && node->IsActive()) ++alive;
    }
    return alive;
}

}  // namespace Tessarine
