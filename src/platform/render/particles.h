// Particle systems: emission by rate and bursts, motion under gravity, size and colour over life, one draw a system.
//
// A system can also live in an interface canvas: marked for canvas space it is left out of the world's cameras, and
// the canvas that holds it calls AppendTo while it builds its list, so the particles sit between its other drawings.
#pragma once

#include <vector>

#include "platform/core/random.h"
#include "platform/render/draw_2d.h"
#include "platform/render/renderable.h"

namespace platform {

struct ParticleBurst {
    float time = 0.0f;  // seconds into each cycle
    int count = 0;
};

// A colour at a share of a particle's life, from 0 (birth) to 1 (death).
struct ColorKey {
    float time = 0.0f;
    Color color = WHITE;
};

// A value picked evenly between two bounds for each particle.
struct Spread {
    float min = 1.0f;
    float max = 1.0f;
};

struct ParticleSettings {
    float duration = 5.0f;  // seconds in one cycle
    bool loops = true;
    bool playsOnStart = true;
    float emissionRate = 10.0f;  // particles a second
    std::vector<ParticleBurst> bursts;
    Spread lifetime{1.0f, 1.0f};  // seconds
    Spread speed{1.0f, 2.0f};     // metres (or canvas units) a second
    Spread startSize{0.2f, 0.2f};
    float endSizeFactor = 1.0f;  // the size at death, as a share of the start size; linear in between
    Color startColor = WHITE;    // each particle's colour at birth; the colour over life multiplies it
    std::vector<ColorKey> colorOverLife{{0.0f, WHITE}, {1.0f, WithAlpha(WHITE, 0.0f)}};
    float gravity = 0.0f;        // in multiples of 9.81 m/s² downward
    float coneAngle = 25.0f;     // degrees around the node's forward axis; 180 throws in every direction
    float emitterRadius = 0.0f;  // particles start within this distance of the node
    bool isWorldSpace = true;    // once born, particles stay behind when the node moves
    bool isAdditive = false;
    int maxParticles = 500;
};

class ParticleSystem final : public Renderable {
public:
    ParticleSystem();

    ParticleSettings& Settings() { return m_settings; }
    // Takes the settings' blend and sets its texture (null for soft round dots).
    void Apply(const ParticleSettings& zSettings, std::shared_ptr<Texture> zTexture = nullptr);

    void Play();
    void Stop(bool zClear = false);
    void Clear() { m_particles.clear(); }
    bool IsPlaying() const { return m_isPlaying; }
    void Emit(int zCount);
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }
    void Seed(uint64_t zSeed) { m_random.Seed(zSeed); }
    // Advances by zSeconds; the scene does this each update with scaled time.
    void Simulate(float zSeconds);

    void SetCanvasSpace(bool zInCanvas) { m_isInCanvas = zInCanvas; }
    bool IsInCanvasSpace() const { return m_isInCanvas; }
    // The running canvas-space systems whose sort order is in [zFrom, zTo], in sort order: for a canvas pass that
    // draws its canvases and these systems interleaved by sort order.
    static std::vector<ParticleSystem*> InCanvasOrder(int zFrom, int zTo);
    // Appends one batch of axis-aligned quads; zToList takes the node's world space to the list's units.
    void AppendTo(DrawList2D& zList, const Mat4& zToList, int zMaskDepth = 0, Vec4 zClip = Vec4(0.0f)) const;

    Bounds WorldBounds() const override;
    void Draw(const DrawContext& zContext, const ShaderProgram& zProgram) override;
    bool DrawsInWorld() const override { return !m_isInCanvas; }

    void OnStart() override;
    void OnUpdate() override;

private:
    struct Particle {
        Vec3 position;  // in the world, or in the node's space when not in world space
        Vec3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 1.0f;
    };

    Vec3 ToWorld(Vec3 zPosition) const;
    float SizeAt(const Particle& zParticle) const;
    Color ColorAt(const Particle& zParticle) const;

    ParticleSettings m_settings;
    std::vector<Particle> m_particles;
    Random m_random{Random::Shared().Next()};
    float m_cycleTime = 0.0f;
    float m_emissionDebt = 0.0f;  // particles owed by the rate but not yet born
    bool m_isPlaying = false;
    bool m_isInCanvas = false;
    std::shared_ptr<Mesh> m_mesh = Mesh::Create();
};

struct TrailSettings {
    float time = 0.5f;               // seconds a point lives
    float minVertexDistance = 0.1f;  // metres moved before a new point
    float startWidth = 0.3f;         // metres, at the node
    float endWidth = 0.0f;
    Color startColor = WHITE;
    Color endColor = WithAlpha(WHITE, 0.0f);
    bool destroysItself = false;  // the node goes once it has stood still for the trail's whole time
};

// A ribbon behind a moving node: points dropped as it moves, each fading out over a fixed time.
class TrailRenderer final : public Renderable {
public:
    TrailRenderer();

    TrailSettings& Settings() { return m_settings; }
    void Clear() { m_points.clear(); }
    int PointCount() const { return static_cast<int>(m_points.size()); }

    Bounds WorldBounds() const override;
    void Draw(const DrawContext& zContext, const ShaderProgram& zProgram) override;
    void OnLateUpdate() override;

private:
    struct Point {
        Vec3 position;
        float born;  // seconds since start
    };
    TrailSettings m_settings;
    std::vector<Point> m_points;
    float m_lastMoved = -1.0f;  // seconds since start; below zero before the first update
    Vec3 m_lastPosition{0.0f};  // where the node was then
    std::shared_ptr<Mesh> m_mesh = Mesh::Create();
};

}  // namespace platform
