/*
 * Registers builders that fill a node with a light, a particle effect or a piece of road furniture
 * when its resource path is used. The particle builders take a ParticleSettings, set by hand or
 * from a shared recipe they may adjust, and pass it to AddParticles, while solid and glowing
 * shapes go through AddPart. Registration has to come before the first load of these paths. Some
 * recipes do not play by themselves, so whoever uses them must start them.
 */
#include "game/engine/art/effects.h"

#include "game/engine/art/shapes.h"
#include "game/engine/scenery/collectable_placer.h"
#include "game/engine/views/car_views.h"
#include "platform/render/particles.h"
#include "platform/resources/resources.h"

namespace Tessarine::Game::KVEngine::Art {
namespace {

using platform::Color;
using platform::Node;
using platform::ParticleSettings;
using platform::Rgb;
using platform::Vec3;
using platform::WithAlpha;

// Effect colours, in one place.
constexpr Color HEADLIGHT = Rgb(0xFFF6D8);
constexpr Color REAR_LIGHT = Rgb(0xFF2A1E);
constexpr Color SPARK = Rgb(0xFFB13B);
constexpr Color NITRO = Rgb(0x5AB4FF);
constexpr Color SHIELD = Rgb(0x40E0FF);
constexpr Color REPEL = Rgb(0xC05CFF);
constexpr Color PICK_UP = Rgb(0xFFD23F);
constexpr Color SMOKE_LIGHT = Rgb(0xD8D8D8);
constexpr Color SMOKE_DARK = Rgb(0x4A4A4A);
constexpr Color SMOKE_BLACK = Rgb(0x151515);
constexpr Color FIRE = Rgb(0xFF6A1A);

// The system sits on a child of its own, so zPosition offsets only the particles and the
// template's root stays where its user puts it.
platform::ParticleSystem& AddParticles(Node& zParent, const char* zName, const ParticleSettings& zSettings,
                                       Vec3 zPosition = Vec3(0.0f)) {
    Node& node = zParent.AddChild(zName);
    node.SetLocalPosition(zPosition);
    auto& particles = node.Add<platform::ParticleSystem>();
    particles.Apply(zSettings);
    return particles;
}

// Keys run from 0 at a particle's birth to 1 at its death. zFrom keeps its own alpha, but zTo's is
// replaced by 0, so particles fade out instead of popping.
std::vector<platform::ColorKey> Fade(Color zFrom, Color zTo) { return {{0.0f, zFrom}, {1.0f, WithAlpha(zTo, 0.0f)}}; }

// A soft glow that always faces the camera; traffic's rear lights leave a trail. The player's leave none: the chase
// camera sits on that trail's line, where it reads as paint on the road.
void Light(Node& zNode, Color zColor, float zSize, bool zTrail) {
    // The size scales the glow part alone; the trail below goes on zNode itself, out of reach of
    // that scale and of the turning towards the camera.
    Node& glow = AddPart(zNode, "Glow", Quad(), Glowing(WithAlpha(zColor, 0.9f)), Vec3(0.0f), Vec3(zSize));
    glow.Add<FaceMe>();
    if (!zTrail) return;
    auto& trail = zNode.Add<platform::TrailRenderer>();
    trail.Settings().time = 0.25f;
    trail.Settings().destroysItself = false;  // traffic is recycled, not rebuilt: the light must outlive a standstill
    // For traffic's rear light this is 0.5 * 0.4 = 0.2, narrower than the glow ahead of it.
    trail.Settings().startWidth = zSize * 0.4f;
    trail.Settings().startColor = WithAlpha(zColor, 0.5f);
    trail.Settings().endColor = WithAlpha(zColor, 0.0f);
    trail.SetMaterial(Unlit(platform::WHITE, platform::eBlend::additive));
}

// At 40 a second and at most 1.4 s of life, about 56 puffs are alive at once, which fits the cap
// of 80. A higher rate or longer life needs a higher cap.
ParticleSettings TyreSmoke() {
    ParticleSettings smoke;
    smoke.emissionRate = 40.0f;
    smoke.lifetime = {0.8f, 1.4f};
    smoke.speed = {0.5f, 1.5f};
    smoke.startSize = {0.6f, 1.0f};
    smoke.endSizeFactor = 4.0f;
    smoke.colorOverLife = Fade(WithAlpha(platform::WHITE, 0.55f), platform::WHITE);
    smoke.gravity = -0.03f;  // rises a little
    smoke.coneAngle = 60.0f;
    // An instance stays idle until its user starts it.
    smoke.playsOnStart = false;
    smoke.maxParticles = 80;
    return smoke;
}

// zBurst picks one of two modes. Zero gives an endless stream of 120 a second that waits to be
// started; a positive count gives that many sparks at once, without stream or repeat, and plays as
// soon as it is made.
ParticleSettings Sparks(Color zColor, int zBurst) {
    ParticleSettings sparks;
    sparks.emissionRate = zBurst > 0 ? 0.0f : 120.0f;
    if (zBurst > 0) sparks.bursts = {{0.0f, zBurst}};
    sparks.loops = zBurst == 0;
    sparks.duration = 1.0f;
    sparks.lifetime = {0.2f, 0.5f};
    sparks.speed = {4.0f, 9.0f};
    sparks.startSize = {0.08f, 0.16f};
    sparks.endSizeFactor = 0.3f;
    // Whatever colour they start in, sparks end in the same orange-red, those of the shield and
    // repel boosts included.
    sparks.colorOverLife = Fade(zColor, Rgb(0xFF3300));
    sparks.gravity = 0.6f;
    sparks.coneAngle = 70.0f;
    sparks.isAdditive = true;
    sparks.playsOnStart = zBurst > 0;
    sparks.maxParticles = 120;
    return sparks;
}

// zRate is in particles a second and has to fit the cap below: the densest stage uses 30 * 1.8 =
// 54 of 90.
ParticleSettings DamageSmoke(Color zColor, float zRate, bool zFire) {
    ParticleSettings smoke;
    smoke.emissionRate = zRate;
    smoke.lifetime = {1.0f, 1.8f};
    smoke.speed = {1.0f, 2.0f};
    smoke.startSize = {0.4f, 0.7f};
    smoke.endSizeFactor = 3.5f;
    // With fire, a particle is born flame-coloured and has turned to smoke by a quarter of its
    // life, 0.4 s for one that lives 1.6 s.
    smoke.colorOverLife = zFire ? std::vector<platform::ColorKey>{{0.0f, FIRE},
                                                                  {0.25f, WithAlpha(zColor, 0.8f)},
                                                                  {1.0f, WithAlpha(zColor, 0.0f)}}
                                : Fade(WithAlpha(zColor, 0.6f), zColor);
    smoke.gravity = -0.08f;
    smoke.coneAngle = 20.0f;
    smoke.maxParticles = 90;
    return smoke;
}

void RegisterLights() {
    platform::Resources::AddTemplate("VisualEffects/light_front_traffic",
                                     [](Node& zNode) { Light(zNode, HEADLIGHT, 0.7f, false); });
    platform::Resources::AddTemplate("VisualEffects/light_rear_traffic",
                                     [](Node& zNode) { Light(zNode, REAR_LIGHT, 0.5f, true); });
    platform::Resources::AddTemplate("VisualEffects/light_rear_player",
                                     [](Node& zNode) { Light(zNode, REAR_LIGHT, 0.6f, false); });
}

void RegisterCarEffects() {
    platform::Resources::AddTemplate("VisualEffects/tyre_smoke_drift",
                                     [](Node& zNode) { AddParticles(zNode, "Smoke", TyreSmoke()); });
    platform::Resources::AddTemplate("VisualEffects/impact_1",
                                     [](Node& zNode) { AddParticles(zNode, "Sparks", Sparks(SPARK, 0)); });
    platform::Resources::AddTemplate("VisualEffects/boost_nitro_cont", [](Node& zNode) {
        ParticleSettings flame;
        flame.emissionRate = 90.0f;
        // Life times speed sets the length of the jet: at most 0.22 * 9, about 2 m.
        flame.lifetime = {0.12f, 0.22f};
        flame.speed = {6.0f, 9.0f};
        flame.startSize = {0.35f, 0.5f};
        flame.endSizeFactor = 0.2f;
        flame.colorOverLife = {{0.0f, platform::WHITE}, {0.3f, NITRO}, {1.0f, WithAlpha(Rgb(0x3040FF), 0.0f)}};
        flame.coneAngle = 8.0f;
        // Particles move with the node, so the flame stays on a moving car instead of being left
        // behind.
        flame.isWorldSpace = false;
        flame.isAdditive = true;
        AddParticles(zNode, "Flame", flame);
    });
    platform::Resources::AddTemplate("VisualEffects/boost_shield_cont", [](Node& zNode) {
        AddPart(zNode, "Bubble", Sphere(10, 16), Unlit(WithAlpha(SHIELD, 0.22f), platform::eBlend::additive),
                {0.0f, 0.7f, 0.0f}, {3.2f, 2.0f, 5.6f});
        ParticleSettings glints = Sparks(SHIELD, 0);
        glints.gravity = 0.0f;
        glints.speed = {0.5f, 1.0f};
        glints.emitterRadius = 1.6f;
        glints.emissionRate = 25.0f;
        glints.isWorldSpace = false;
        // The recipe leaves this off for a zero burst; the glints have to appear without being
        // started.
        glints.playsOnStart = true;
        AddParticles(zNode, "Glints", glints, {0.0f, 0.7f, 0.0f});
    });
    platform::Resources::AddTemplate("VisualEffects/boost_repel_cont", [](Node& zNode) {
        AddPart(zNode, "Wave", Ring(2.6f, 3.2f, 32), Unlit(WithAlpha(REPEL, 0.5f), platform::eBlend::additive),
                {0.0f, 0.15f, 0.0f});
        ParticleSettings pulse = Sparks(REPEL, 0);
        pulse.gravity = 0.0f;
        pulse.coneAngle = 180.0f;
        // Without gravity a spark covers at most 5 * 0.5 = 2.5 m, so it dies just inside the
        // ring's 2.6.
        pulse.speed = {3.0f, 5.0f};
        pulse.emissionRate = 40.0f;
        pulse.isWorldSpace = false;
        pulse.playsOnStart = true;
        AddParticles(zNode, "Pulse", pulse, {0.0f, 0.5f, 0.0f});
    });
    platform::Resources::AddTemplate("SetupTemplates/ParticleLst", [](Node& zNode) {
        auto& list = zNode.Add<ParticleLst>();
        // The position here becomes the index in m_DamageSmoke: 0 is dense black smoke with fire,
        // 2 is thin and light. Reordering the list changes which smoke each index gives.
        const std::array<ParticleSettings, 3> stages = {DamageSmoke(SMOKE_BLACK, 30.0f, true),
                                                        DamageSmoke(SMOKE_DARK, 22.0f, false),
                                                        DamageSmoke(SMOKE_LIGHT, 12.0f, false)};
        for (size_t stage = 0; stage < stages.size(); ++stage) {
            // The settings are captured by value because the template outlives this local array.
            list.m_DamageSmoke[stage] = std::make_shared<platform::Template>(
                [settings = stages[stage]](Node& zSmoke) { AddParticles(zSmoke, "Smoke", settings); });
        }
        list.m_Sparks =
            std::make_shared<platform::Template>([](Node& zNode) { AddParticles(zNode, "Sparks", Sparks(SPARK, 0)); });
    });
}

void RegisterRoadItems() {
    platform::Resources::AddTemplate("Placeholder/Collectable", [](Node& zNode) {
        // Orb and glow hang on one holder, so the height of 1.2 is set once and moving the holder
        // moves both.
        Node& holder = zNode.AddChild("pickup_orb_cont");
        holder.SetLocalPosition({0.0f, 1.2f, 0.0f});
        AddPart(holder, "Orb", Sphere(8, 12), Unlit(PICK_UP), Vec3(0.0f), Vec3(1.1f));
        // The glow is as wide as the placer allows for when it keeps pick-ups on the asphalt.
        Node& pulse = AddPart(holder, "pulse_anim", Quad(), Glowing(WithAlpha(PICK_UP, 0.8f)), Vec3(0.0f),
                              Vec3(2.0f * KVEngine::CollectablePlacer::PICK_UP_RADIUS));
        pulse.Add<FaceMe>();
    });
    platform::Resources::AddTemplate("VisualEffects/pickup_orb_pickup", [](Node& zNode) {
        // The burst starts at the holder's height, so that it seems to come from the orb.
        AddParticles(zNode, "Burst", Sparks(PICK_UP, 40), {0.0f, 1.2f, 0.0f});
    });
    // An arch across the road: two posts and a chequered banner, lifted by its placer to 6.5 m.
    platform::Resources::AddTemplate("VisualEffects/Grid_1", [](Node& zNode) {
        const auto post = Lit(Rgb(0xE8E8E8));
        // The -6.5 undoes the placer's lift and brings the posts' origin back to road level.
        for (const float side : {-13.0f, 13.0f})
            AddPart(zNode, "Post", Cylinder(10, false), post, {side, -6.5f, 0.0f}, {0.35f, 8.0f, 0.35f});
        // Sixteen squares of 1.625 m make 26 m, the distance between the posts; their centres run
        // from -12.2 to -12.2 + 15 * 1.625 = 12.175. Count, width and post positions have to
        // change together.
        for (int square = 0; square < 16; ++square) {
            AddPart(zNode, "Check", platform::Mesh::Box(Vec3(1.0f)), Lit(square % 2 ? Rgb(0x151515) : Rgb(0xF2F2F2)),
                    {-12.2f + 1.625f * square, 1.0f, 0.0f}, {1.625f, 1.4f, 0.2f});
        }
    });
    const auto blocker = [](const char* zPath, auto zBuild) { platform::Resources::AddTemplate(zPath, zBuild); };
    blocker("BuiltTemplates/Blockers/All/Barrier", [](Node& zNode) {
        AddPart(zNode, "Board", platform::Mesh::Box(Vec3(1.0f)), Lit(Rgb(0xF04A24)), {0.0f, 0.9f, 0.0f},
                {4.0f, 0.5f, 0.3f});
        // The board's face lies at z = -0.15 and the stripe fills -0.17 to -0.15, standing proud
        // so that the two surfaces do not flicker.
        AddPart(zNode, "Stripe", platform::Mesh::Box(Vec3(1.0f)), Lit(platform::WHITE), {0.0f, 0.9f, -0.16f},
                {3.6f, 0.18f, 0.02f});
        // The legs end at 0.7 m and the board begins at 0.65 m, an overlap that leaves no gap.
        for (const float side : {-1.6f, 1.6f}) {
            AddPart(zNode, "Leg", platform::Mesh::Box(Vec3(1.0f)), Lit(Rgb(0x303030)), {side, 0.35f, 0.0f},
                    {0.15f, 0.7f, 0.6f});
        }
    });
    blocker("BuiltTemplates/Blockers/All/Cones", [](Node& zNode) {
        for (int cone = 0; cone < 5; ++cone) {
            Node& piece = AddPart(zNode, "Cone", Cylinder(10, true, 0.15f), Lit(Rgb(0xFF7A1A)),
                                  {-2.0f + cone, 0.0f, 0.0f}, {0.3f, 0.8f, 0.3f});
            // The band is a child of the cone and inherits its scale, so these are fractions of
            // the cone: its origin sits 0.45 * 0.8 = 0.36 m up.
            AddPart(piece, "Band", Cylinder(10, false, 0.7f), Lit(platform::WHITE), {0.0f, 0.45f, 0.0f},
                    {0.62f, 0.18f, 0.62f});
        }
    });
    blocker("BuiltTemplates/Blockers/All/Roadworks", [](Node& zNode) {
        // The turn stands the square on a corner. Half its diagonal is about 1.13 m, so the corner
        // reaches down to 0.27 m and is held in the base, whose top is at 0.5 m.
        AddPart(zNode, "Sign", platform::Mesh::Box(Vec3(1.0f)), Lit(Rgb(0xFFC21A)), {0.0f, 1.4f, 0.0f},
                {1.6f, 1.6f, 0.1f}, platform::EulerDegrees({0.0f, 0.0f, 45.0f}));
        AddPart(zNode, "Base", platform::Mesh::Box(Vec3(1.0f)), Lit(Rgb(0x202020)), {0.0f, 0.25f, 0.0f},
                {3.0f, 0.5f, 1.0f});
    });
    platform::Resources::Add<platform::Material>("VisualEffects/MatHfSkidmarks", [] {
        // Dark and see-through; the skidmark ribbons' vertex colours are never written, so this ignores them.
        auto material = Unlit(WithAlpha(Rgb(0x0C0C0E), 0.55f), platform::eBlend::alpha);
        material->EnableKeyword("IGNORE_VERTEX_COLOR");
        return material;
    });
}

}  // namespace

// The three groups register different paths and none reads another's, so their order is free.
void RegisterEffectTemplates() {
    RegisterLights();
    RegisterCarEffects();
    RegisterRoadItems();
}

}  // namespace Tessarine::Game::KVEngine::Art
