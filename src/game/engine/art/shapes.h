// Simple meshes that the effects and road furniture are made of, and the materials they use.
#pragma once

#include <memory>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/node.h"

namespace Tessarine::Game::KVEngine::Art {

// A square of side 1 in the x-y plane, facing -z (towards a camera behind it).
std::shared_ptr<platform::Mesh> Quad();
std::shared_ptr<platform::Mesh> Sphere(int zRings, int zSegments);
// A tube of radius 1 and height 1 along y, from y 0 to 1, with caps when asked; a smaller top radius tapers it.
std::shared_ptr<platform::Mesh> Cylinder(int zSegments, bool zCapped, float zTopRadius = 1.0f);
// A flat ring in the x-z plane between the two radii.
std::shared_ptr<platform::Mesh> Ring(float zInner, float zOuter, int zSegments);

std::shared_ptr<platform::Material> Lit(platform::Color zColor);
// An additive soft round glow, for lamps and shines on camera-facing quads.
std::shared_ptr<platform::Material> Glowing(platform::Color zColor);
std::shared_ptr<platform::Texture> Glow();
std::shared_ptr<platform::Material> Unlit(platform::Color zColor, platform::eBlend zBlend = platform::eBlend::opaque);

// A child node drawing the mesh with the material, placed and scaled.
platform::Node& AddPart(platform::Node& zParent, const char* zName, std::shared_ptr<platform::Mesh> zMesh,
                        std::shared_ptr<platform::Material> zMaterial, platform::Vec3 zPosition,
                        platform::Vec3 zScale = platform::Vec3(1.0f), platform::Quat zRotation = {});

}  // namespace Tessarine::Game::KVEngine::Art
