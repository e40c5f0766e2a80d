/*
 * Simulates particles and trails on the CPU and rebuilds their geometry for each draw.
 * ParticleSystem moves, ages and removes particles in Simulate before it emits new ones; Draw
 * turns them into camera-facing quads, while AppendTo writes them into a canvas's 2D list.
 * TrailRenderer drops points in OnLateUpdate, and its Draw joins them into a ribbon. Both Draw
 * methods build vertices in world space, so they set an identity model matrix.
 */
#include "platform/render/particles.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/run_scope.h"
#include "platform/render/camera.h"
#include "platform/render/gl.h"
#include "platform/render/shader.h"
#include "platform/scene/node.h"
#include "platform/scene/time.h"

namespace platform {
namespace {

constexpr float GRAVITY = 9.81f;  // metres a second squared
constexpr int DOT_SIZE = 32;      // pixels across the default particle picture

struct DefaultDot {
    std::shared_ptr<Texture> texture;
};

// A soft round dot: full in the middle, fading to nothing at the rim.
std::shared_ptr<Texture> Dot() {
    auto& dot = RunScoped<DefaultDot>().texture;
    if (!dot) {
        std::vector<uint8_t> pixels(DOT_SIZE * DOT_SIZE * 4, 255);
        for (int y = 0; y < DOT_SIZE; ++y) {
            for (int x = 0; x < DOT_SIZE; ++x) {
                const float distance = glm::length(Vec2(x + 0.5f, y + 0.5f) / (DOT_SIZE * 0.5f) - Vec2(1.0f));
                const float alpha = Clamp01(1.0f - distance);
                // Just the alpha varies; the colour stays white. Pixel (16, 16) is about 0.044
                // from the middle and gets 232, while the corners lie beyond 1 and clamp to 0.
                pixels[(y * DOT_SIZE + x) * 4 + 3] = static_cast<uint8_t>(alpha * alpha * 255.0f);
            }
        }
        dot = Texture::FromPixels(DOT_SIZE, DOT_SIZE, pixels);
    }
    return dot;
}

std::shared_ptr<Material> BlendedMaterial(bool zIsAdditive) {
    auto material = Material::Create("particles");
    material->SetBlend(zIsAdditive ? eBlend::additive : eBlend::alpha);
    material->SetWritesDepth(false);
    material->SetCull(eCull::none);
    return material;
}

// Keys must be in rising order of time. Two keys at one time make a hard step: with keys at 0,
// 0.5, 0.5 and 1, a time of 0.5 gives the second key's colour and a later one blends from the
// third's.
Color Gradient(const std::vector<ColorKey>& zKeys, float zTime) {
    if (zKeys.empty()) return WHITE;
    if (zTime <= zKeys.front().time) return zKeys.front().color;
    for (size_t i = 1; i < zKeys.size(); ++i) {
        if (zTime <= zKeys[i].time) {
            return Lerp(zKeys[i - 1].color, zKeys[i].color, InverseLerp(zKeys[i - 1].time, zKeys[i].time, zTime));
        }
    }
    return zKeys.back().color;
}

// Quads facing the camera: zRight and zUp span them, a unit long each.
void AddQuad(Mesh& zMesh, Vec3 zCentre, Vec3 zRight, Vec3 zUp, float zSize, Color zColor) {
    const auto first = static_cast<uint32_t>(zMesh.positions.size());
    const Vec3 right = zRight * (zSize * 0.5f), up = zUp * (zSize * 0.5f);
    zMesh.positions.insert(zMesh.positions.end(),
                           {zCentre - right - up, zCentre + right - up, zCentre - right + up, zCentre + right + up});
    zMesh.uvs.insert(zMesh.uvs.end(), {{0, 1}, {1, 1}, {0, 0}, {1, 0}});
    zMesh.colors.insert(zMesh.colors.end(), 4, zColor);
    zMesh.indices.insert(zMesh.indices.end(), {first, first + 2, first + 1, first + 1, first + 2, first + 3});
}

void SetModelIdentity(const ShaderProgram& zProgram) {
    const Mat4 identity(1.0f);
    glUniformMatrix4fv(zProgram.Location("u_model"), 1, GL_FALSE, glm::value_ptr(identity));
}

}  // namespace

ParticleSystem::ParticleSystem() { SetMaterial(BlendedMaterial(false)); }

// Makes a new material, replacing one set through SetMaterial, but keeps living particles. A
// change of isAdditive through Settings() reaches AppendTo, not this material.
void ParticleSystem::Apply(const ParticleSettings& zSettings, std::shared_ptr<Texture> zTexture) {
    m_settings = zSettings;
    auto material = BlendedMaterial(zSettings.isAdditive);
    if (zTexture) material->SetTexture("u_mainTexture", std::move(zTexture));
    SetMaterial(material);
}

void ParticleSystem::Play() {
    if (!m_isPlaying) m_cycleTime = 0.0f;
    m_isPlaying = true;
}

// Ends emission: without zClear, living particles still move and age in Simulate. The debt is
// dropped so that a later Play starts with nothing owed.
void ParticleSystem::Stop(bool zClear) {
    m_isPlaying = false;
    m_emissionDebt = 0.0f;
    if (zClear) m_particles.clear();
}

void ParticleSystem::OnStart() {
    if (m_settings.playsOnStart) Play();
}

void ParticleSystem::OnUpdate() { Simulate(Time::Delta()); }

// Works whether or not the system is playing, and drops what exceeds maxParticles. A seed's result
// depends on the order of the random draws, so adding or moving one changes it.
void ParticleSystem::Emit(int zCount) {
    const Node& node = GetNode();
    // At 180 degrees the cosine below runs evenly from -1 to 1, the whole sphere; at 0 it stays 1,
    // straight along +z.
    const float cone = glm::radians(std::clamp(m_settings.coneAngle, 0.0f, 180.0f));
    for (int i = 0; i < zCount && ParticleCount() < m_settings.maxParticles; ++i) {
        // An even spread over the cap of the cone around +z.
        const float cosine = 1.0f - m_random.Value() * (1.0f - std::cos(cone));
        const float sine = std::sqrt(std::max(0.0f, 1.0f - cosine * cosine));
        const float turn = m_random.Range(0.0f, glm::two_pi<float>());
        const Vec3 direction{sine * std::cos(turn), sine * std::sin(turn), cosine};
        Particle particle;
        particle.position = direction * (m_settings.emitterRadius * m_random.Value());
        particle.velocity = direction * m_random.Range(m_settings.speed.min, m_settings.speed.max);
        // Velocity is turned but not scaled, so a world-space particle keeps its speed under a
        // scaled node.
        if (m_settings.isWorldSpace) {
            particle.position = node.ToWorld(particle.position);
            particle.velocity = node.Rotation() * particle.velocity;
        }
        // The floor keeps SizeAt and ColorAt from dividing by zero.
        particle.lifetime = std::max(m_random.Range(m_settings.lifetime.min, m_settings.lifetime.max), 0.001f);
        particle.size = m_random.Range(m_settings.startSize.min, m_settings.startSize.max);
        m_particles.push_back(particle);
    }
}

// Old particles go before new ones are emitted, which frees room under maxParticles and leaves
// newborns at age 0 until the next step. A step of zero does nothing, bursts included.
void ParticleSystem::Simulate(float zSeconds) {
    if (zSeconds <= 0.0f) return;
    // Gravity pulls down the world; in local space it pulls along the node's own down.
    const Vec3 down = m_settings.isWorldSpace ? -AXIS_UP : glm::inverse(GetNode().Rotation()) * -AXIS_UP;
    const Vec3 pull = down * (m_settings.gravity * GRAVITY * zSeconds);
    for (Particle& particle : m_particles) {
        particle.age += zSeconds;
        particle.velocity += pull;
        particle.position += particle.velocity * zSeconds;
    }
    std::erase_if(m_particles, [](const Particle& zParticle) { return zParticle.age >= zParticle.lifetime; });

    if (!m_isPlaying) return;
    const float before = m_cycleTime;
    m_cycleTime += zSeconds;
    for (const ParticleBurst& burst : m_settings.bursts) {
        // The window includes its start but not its end, so a burst between two steps fires once:
        // with steps of 0.25, one at 0.5 waits for the step from 0.5 to 0.75.
        if (burst.time >= before && burst.time < m_cycleTime) Emit(burst.count);
    }
    m_emissionDebt += m_settings.emissionRate * zSeconds;
    // Whole particles are born and the fraction carries over: 10 a second in steps of 0.25 owes
    // 2.5, so 2 come now and 3 in the next step.
    const int due = static_cast<int>(m_emissionDebt);
    m_emissionDebt -= due;
    Emit(due);
    if (m_cycleTime >= m_settings.duration) {
        if (!m_settings.loops) return Stop();
        // The excess belongs to the next cycle: with a duration of 5, a time of 5.1 becomes 0.1,
        // and bursts before 0.1 fire now because the next step's window starts there. The floor
        // avoids a remainder by zero.
        m_cycleTime = std::fmod(m_cycleTime, std::max(m_settings.duration, 0.001f));
        for (const ParticleBurst& burst : m_settings.bursts) {
            if (burst.time < m_cycleTime) Emit(burst.count);
        }
    }
}

Vec3 ParticleSystem::ToWorld(Vec3 zPosition) const {
    return m_settings.isWorldSpace ? zPosition : GetNode().ToWorld(zPosition);
}

// A size of 0.2 with an end factor of 0.5 is 0.15 at half its life. The node's scale plays no
// part.
float ParticleSystem::SizeAt(const Particle& zParticle) const {
    return zParticle.size * glm::mix(1.0f, m_settings.endSizeFactor, zParticle.age / zParticle.lifetime);
}

Color ParticleSystem::ColorAt(const Particle& zParticle) const {
    return m_settings.startColor * Gradient(m_settings.colorOverLife, zParticle.age / zParticle.lifetime);
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds;
    for (const Particle& particle : m_particles) {
        const Vec3 centre = ToWorld(particle.position);
        const Vec3 half(SizeAt(particle) * 0.5f);
        bounds.Encapsulate(centre - half);
        bounds.Encapsulate(centre + half);
    }
    return bounds;
}

void ParticleSystem::Draw(const DrawContext& zContext, const ShaderProgram& zProgram) {
    if (m_particles.empty()) return;
    // Apply sets no texture when given none, so the dot is filled in at the first draw with
    // particles.
    if (!GetMaterial()->GetTexture("u_mainTexture")) GetMaterial()->SetTexture("u_mainTexture", Dot());
    const Node& camera = zContext.camera.GetNode();
    m_mesh->Clear();
    for (const Particle& particle : m_particles) {
        AddQuad(*m_mesh, ToWorld(particle.position), camera.Right(), camera.Up(), SizeAt(particle), ColorAt(particle));
    }
    m_mesh->Upload(true);
    SetModelIdentity(zProgram);
    // The texture may have been set just now, after the material was bound.
    if (const auto texture = GetMaterial()->GetTexture("u_mainTexture")) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture->Handle());
        glUniform1i(zProgram.Location("u_mainTexture"), 0);
    }
    m_mesh->Draw();
}

// Both ends of the range count, and systems of equal order keep their place in Running(). The
// pointers are borrowed from that list.
std::vector<ParticleSystem*> ParticleSystem::InCanvasOrder(int zFrom, int zTo) {
    std::vector<ParticleSystem*> systems;
    for (Renderable* renderable : Renderable::Running()) {
        auto* system = dynamic_cast<ParticleSystem*>(renderable);
        if (system && system->m_isInCanvas && system->SortOrder() >= zFrom && system->SortOrder() <= zTo) {
            systems.push_back(system);
        }
    }
    std::ranges::stable_sort(systems, {}, &ParticleSystem::SortOrder);
    return systems;
}

void ParticleSystem::AppendTo(DrawList2D& zList, const Mat4& zToList, int zMaskDepth, Vec4 zClip) const {
    if (m_particles.empty()) return;
    Batch2D batch;
    batch.texture = GetMaterial()->GetTexture("u_mainTexture");
    if (!batch.texture) batch.texture = Dot();
    batch.blend = m_settings.isAdditive ? eBlend2D::additive : eBlend2D::alpha;
    batch.firstIndex = static_cast<uint32_t>(zList.indices.size());
    batch.maskDepth = zMaskDepth;
    batch.clip = zClip;
    // The x column's length serves as the scale on both axes, so zToList should scale evenly: at
    // 100 units a metre, a size of 0.2 gives a half of 10.
    const float scale = glm::length(Vec3(zToList[0]));
    for (const Particle& particle : m_particles) {
        const Vec2 centre = zToList * Vec4(ToWorld(particle.position), 1.0f);
        const float half = SizeAt(particle) * scale * 0.5f;
        const Color color = ColorAt(particle);
        const auto first = static_cast<uint32_t>(zList.vertices.size());
        zList.vertices.push_back({centre + Vec2(-half, -half), {0, 1}, color});
        zList.vertices.push_back({centre + Vec2(half, -half), {1, 1}, color});
        zList.vertices.push_back({centre + Vec2(-half, half), {0, 0}, color});
        zList.vertices.push_back({centre + Vec2(half, half), {1, 0}, color});
        zList.indices.insert(zList.indices.end(), {first, first + 1, first + 2, first + 1, first + 3, first + 2});
    }
    batch.indexCount = static_cast<uint32_t>(zList.indices.size()) - batch.firstIndex;
    zList.batches.push_back(batch);
}

TrailRenderer::TrailRenderer() { SetMaterial(BlendedMaterial(false)); }

void TrailRenderer::OnLateUpdate() {
    const float now = static_cast<float>(Time::SinceStart());
    std::erase_if(m_points, [&](const Point& zPoint) { return now - zPoint.born > m_settings.time; });
    const Vec3 here = GetNode().Position();
    // m_lastPosition stays put until the distance is reached, so slow creeping adds up to a new
    // point in the end.
    const bool moved = m_lastMoved < 0.0f || glm::distance(m_lastPosition, here) >= m_settings.minVertexDistance;
    if (moved) {
        m_lastPosition = here;
        m_lastMoved = now;
    }
    // A resting node whose points have all expired still gets one, so the ribbon has a point to
    // start from when it moves on.
    if (moved || m_points.empty()) m_points.push_back({here, now});
    // The same age test has by now erased the last point dropped in motion, so the node outlasts
    // its ribbon.
    if (!moved && m_settings.destroysItself && now - m_lastMoved > m_settings.time) GetNode().Destroy();
}

Bounds TrailRenderer::WorldBounds() const {
    Bounds bounds;
    const float half = std::max(m_settings.startWidth, m_settings.endWidth) * 0.5f;
    for (const Point& point : m_points) {
        bounds.Encapsulate(point.position - Vec3(half));
        bounds.Encapsulate(point.position + Vec3(half));
    }
    return bounds;
}

void TrailRenderer::Draw(const DrawContext& zContext, const ShaderProgram& zProgram) {
    // A strip needs two points, and the division by m_points.size() - 1 below relies on this.
    if (m_points.size() < 2) return;
    const float now = static_cast<float>(Time::SinceStart());
    m_mesh->Clear();
    // The newest point is at the node; the strip widens and fades from there.
    for (size_t i = 0; i < m_points.size(); ++i) {
        const Point& point = m_points[i];
        const Vec3 along =
            m_points[std::min(i + 1, m_points.size() - 1)].position - m_points[i > 0 ? i - 1 : 0].position;
        // Perpendicular to both the travel and the line of sight, which turns the ribbon's flat
        // side to the camera. The product is zero where neighbours coincide or the view runs along
        // the trail, hence the fallback.
        Vec3 side = glm::cross(along, zContext.cameraPosition - point.position);
        side = glm::length(side) > 0.0f ? glm::normalize(side) : AXIS_RIGHT;
        const float age = Clamp01((now - point.born) / std::max(m_settings.time, 0.001f));
        const float width = glm::mix(m_settings.startWidth, m_settings.endWidth, age);
        const Color color = Lerp(m_settings.startColor, m_settings.endColor, age);
        m_mesh->positions.insert(m_mesh->positions.end(),
                                 {point.position - side * width * 0.5f, point.position + side * width * 0.5f});
        const float u = static_cast<float>(i) / static_cast<float>(m_points.size() - 1);
        m_mesh->uvs.insert(m_mesh->uvs.end(), {{u, 1.0f}, {u, 0.0f}});
        m_mesh->colors.insert(m_mesh->colors.end(), 2, color);
        if (i > 0) {
            // Point i owns vertices 2i and 2i + 1, so i = 1 adds the triangles 0, 1, 2 and 1, 3,
            // 2.
            const auto at = static_cast<uint32_t>(i * 2);
            m_mesh->indices.insert(m_mesh->indices.end(), {at - 2, at - 1, at, at - 1, at + 1, at});
        }
    }
    m_mesh->Upload(true);
    SetModelIdentity(zProgram);
    m_mesh->Draw();
}

}  // namespace platform
