/*
 * Keeps reference-counted resources in packages, looks them up by type or name, and paints the sky
 * textures. MakeSkies computes the pixels on the CPU from each stage's look and hands the textures
 * to a new package, which becomes their sole owner. Destroying a package drops its references, and
 * a texture that dies with it passes through ReleaseTexture first.
 */
#include "sim/resources.h"

#include <algorithm>
#include <cmath>

#include "sim/looks.h"

namespace sim {

namespace {
constexpr int SKY_WIDTH = 64, SKY_HEIGHT = 64;
// Indexed by eStage value, so the order must follow the enum; StageName answers "_NotSet" for
// anything outside 0 to 12.
const char* const STAGE_NAMES[13] = {"Casino",      "City",  "Classic", "Desert", "Harbour",    "Industrial", "Marina",
                                     "NeonHighway", "Rural", "Split",   "Finish", "OnBoarding", "_NotSet"};

// Adding 0.5 rounds to the nearest step, so 0.5 becomes 128. The clamp keeps the cast within 0 to
// 255.
uint8_t Byte(float zValue) { return static_cast<uint8_t>(std::clamp(zValue, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

const char* StageName(int zStage) { return zStage >= 0 && zStage < 13 ? STAGE_NAMES[zStage] : "_NotSet"; }

Texture2D::~Texture2D() { ReleaseTexture(*this); }

Package::~Package() {
    for (Object* resource : m_resources) resource->RemoveRef();
}

void Package::Add(Object* zResource) {
    if (!zResource || std::find(m_resources.begin(), m_resources.end(), zResource) != m_resources.end()) return;
    zResource->AddRef();
    m_resources.push_back(zResource);
}

int Package::CountOf(sTypeID zType) const {
    return static_cast<int>(std::count_if(m_resources.begin(), m_resources.end(),
                                          [&](const Object* zObject) { return zObject->Type() == zType; }));
}

Object* Package::Get(sTypeID zType, int zIndex) const {
    // The index counts down only on a type match: with types A, B, A, index 1 of A is the third
    // resource.
    for (Object* resource : m_resources)
        if (resource->Type() == zType && zIndex-- == 0) return resource;
    return nullptr;
}

Texture2D* Package::FindTexture(std::u16string_view zName) const {
    for (Object* resource : m_resources)
        if (resource->Type() == KV_TYPEID_TEXTURE2D && static_cast<Texture2D*>(resource)->m_name == zName)
            return static_cast<Texture2D*>(resource);
    return nullptr;
}

void Package::StripRenderData() {
    for (Object* resource : m_resources)
        if (resource->Type() == KV_TYPEID_TEXTURE2D) ReleaseTexture(*static_cast<Texture2D*>(resource));
}

Package* MakeSkies() {
    Package* skies = new Package();
    skies->m_name = u"Skies";
    for (int stage = eStage_Casino; stage <= eStage_Split; ++stage) {
        const Look& look = LookFor(stage);
        Texture2D* texture = new Texture2D();
        texture->m_name = ToU16(StageName(stage));
        texture->m_width = SKY_WIDTH;
        texture->m_height = SKY_HEIGHT;
        texture->m_pixels.resize(SKY_WIDTH * SKY_HEIGHT * 4);
        // Top row is the zenith; the lower half fades through the horizon into the ground tone for reflections.
        for (int y = 0; y < SKY_HEIGHT; ++y) {
            float v = static_cast<float>(y) / (SKY_HEIGHT - 1);
            // The exponent 1.6 holds the zenith colour longer; below the horizon the fade is
            // complete at v = 0.75, so from row 48 down.
            glm::vec3 colour = v < 0.5f
                                   ? glm::mix(look.skyTop, look.skyHorizon, std::pow(v * 2.0f, 1.6f))
                                   : glm::mix(look.skyHorizon, look.ground * 0.6f, std::min(1.0f, (v - 0.5f) * 4.0f));
            for (int x = 0; x < SKY_WIDTH; ++x) {
                // A warm glow where the low sun sits.
                float u = static_cast<float>(x) / (SKY_WIDTH - 1);
                // Peaks near column 19, row 30, and falls off faster vertically than sideways.
                float glow = std::exp(-std::pow((u - 0.3f) * 6.0f, 2.0f) - std::pow((v - 0.47f) * 10.0f, 2.0f));
                glm::vec3 c = glm::mix(colour, look.sun, glow * 0.7f);
                uint8_t* p = &texture->m_pixels[(y * SKY_WIDTH + x) * 4];
                p[0] = Byte(c.r);
                p[1] = Byte(c.g);
                p[2] = Byte(c.b);
                p[3] = 255;
            }
        }
        skies->Add(texture);
        // Drops the creator's reference, leaving the package's as the only one.
        texture->RemoveRef();
    }
    return skies;
}

}  // namespace sim
