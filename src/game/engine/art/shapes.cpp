/*
 * Generates simple meshes in code and makes the materials to draw them with. Each mesh function
 * fills positions, texture coordinates and indices and passes the result through Finish, which
 * must come last. The materials build on one another: Unlit starts from Lit, and Glowing is an
 * additive Unlit with the shared Glow texture. AddPart joins a mesh and a material into a child
 * node.
 */
#include "game/engine/art/shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/mesh_renderer.h"

namespace Tessarine::Game::KVEngine::Art {
namespace {

constexpr float TAU = 6.2831853f;

std::shared_ptr<platform::Mesh> Finish(std::shared_ptr<platform::Mesh> zMesh) {
    // The normals are worked out from the finished triangles, and before the upload so that it
    // includes them.
    zMesh->RecalculateNormals();
    zMesh->Upload();
    return zMesh;
}

}  // namespace

std::shared_ptr<platform::Mesh> Quad() {
    auto mesh = platform::Mesh::Create();
    mesh->positions = {{-0.5f, -0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}};
    mesh->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh->indices = {0, 1, 2, 0, 2, 3};
    return Finish(mesh);
}

std::shared_ptr<platform::Mesh> Sphere(int zRings, int zSegments) {
    auto mesh = platform::Mesh::Create();
    // Both loops run one past the count: the extra ring closes the bottom pole, and the extra
    // segment repeats the first column with u at 1 instead of 0, so that a texture does not run
    // backwards over the seam. Both counts must be above 0, as they are divisors. The radius is
    // 0.5.
    for (int ring = 0; ring <= zRings; ++ring) {
        const float polar = glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(zRings);
        for (int segment = 0; segment <= zSegments; ++segment) {
            const float around = TAU * static_cast<float>(segment) / static_cast<float>(zSegments);
            const platform::Vec3 point(std::sin(polar) * std::cos(around), std::cos(polar),
                                       std::sin(polar) * std::sin(around));
            mesh->positions.push_back(point * 0.5f);
            mesh->uvs.push_back({static_cast<float>(segment) / zSegments, static_cast<float>(ring) / zRings});
        }
    }
    // Vertices per ring, the repeated one included. Sphere(2, 4) has 3 rings of 5, so 15 vertices,
    // and 2 * 4 * 6 = 48 indices.
    const int stride = zSegments + 1;
    for (int ring = 0; ring < zRings; ++ring) {
        for (int segment = 0; segment < zSegments; ++segment) {
            const uint32_t a = ring * stride + segment, b = a + stride;
            mesh->indices.insert(mesh->indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    }
    return Finish(mesh);
}

std::shared_ptr<platform::Mesh> Cylinder(int zSegments, bool zCapped, float zTopRadius) {
    auto mesh = platform::Mesh::Create();
    for (int segment = 0; segment <= zSegments; ++segment) {
        const float around = TAU * static_cast<float>(segment) / static_cast<float>(zSegments);
        const float x = std::cos(around), z = std::sin(around);
        mesh->positions.push_back({x, 0.0f, z});
        mesh->positions.push_back({x * zTopRadius, 1.0f, z * zTopRadius});
        mesh->uvs.push_back({static_cast<float>(segment) / zSegments, 0.0f});
        mesh->uvs.push_back({static_cast<float>(segment) / zSegments, 1.0f});
    }
    for (int segment = 0; segment < zSegments; ++segment) {
        // Each step around adds a bottom and a top vertex, so the bottom ones are even and the top
        // ones odd.
        const uint32_t a = segment * 2;
        mesh->indices.insert(mesh->indices.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
    }
    if (zCapped) {
        for (int end = 0; end < 2; ++end) {
            const auto centre = static_cast<uint32_t>(mesh->positions.size());
            mesh->positions.push_back({0.0f, static_cast<float>(end), 0.0f});
            mesh->uvs.push_back({0.5f, 0.5f});
            for (int segment = 0; segment < zSegments; ++segment) {
                // The caps reuse the rim of the wall: for segment 3 of the top cap, a is 7 and b
                // is 9. The two ends wind opposite ways so that they face apart.
                const uint32_t a = segment * 2 + end, b = (segment + 1) * 2 + end;
                if (end == 0) {
                    mesh->indices.insert(mesh->indices.end(), {centre, a, b});
                } else {
                    mesh->indices.insert(mesh->indices.end(), {centre, b, a});
                }
            }
        }
    }
    return Finish(mesh);
}

std::shared_ptr<platform::Mesh> Ring(float zInner, float zOuter, int zSegments) {
    auto mesh = platform::Mesh::Create();
    for (int segment = 0; segment <= zSegments; ++segment) {
        const float around = TAU * static_cast<float>(segment) / static_cast<float>(zSegments);
        const platform::Vec3 direction(std::cos(around), 0.0f, std::sin(around));
        mesh->positions.push_back(direction * zInner);
        mesh->positions.push_back(direction * zOuter);
        mesh->uvs.push_back({static_cast<float>(segment) / zSegments, 0.0f});
        mesh->uvs.push_back({static_cast<float>(segment) / zSegments, 1.0f});
    }
    for (int segment = 0; segment < zSegments; ++segment) {
        // Inner and outer vertices alternate, so segment 1 joins 2 and 3 to 4 and 5. The triangles
        // wind to face up along y.
        const uint32_t a = segment * 2;
        mesh->indices.insert(mesh->indices.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
    }
    return Finish(mesh);
}

std::shared_ptr<platform::Texture> Glow() {
    static std::weak_ptr<platform::Texture> s_glow;  // made once while anything uses it
    if (auto glow = s_glow.lock()) return glow;
    constexpr int SIZE = 64;
    std::vector<uint8_t> pixels(SIZE * SIZE * 4);
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            const float dx = (x + 0.5f) / SIZE * 2.0f - 1.0f, dy = (y + 0.5f) / SIZE * 2.0f - 1.0f;
            // Measured from pixel centres, the distance runs from about 0.02 in the middle to more
            // than 1 in the corners, where the clamp keeps the fall at 0. Squaring softens the
            // edge: halfway out the alpha is 63, not 127.
            const float fall = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            uint8_t* pixel = &pixels[(y * SIZE + x) * 4];
            pixel[0] = pixel[1] = pixel[2] = 255;
            pixel[3] = static_cast<uint8_t>(255.0f * fall * fall);
        }
    }
    auto glow = platform::Texture::FromPixels(SIZE, SIZE, pixels);
    // The weak pointer does not keep the texture alive; the local strong one does, until the
    // caller has it. Once the last user lets go, the next call paints it again.
    s_glow = glow;
    return glow;
}

std::shared_ptr<platform::Material> Glowing(platform::Color zColor) {
    auto material = Unlit(zColor, platform::eBlend::additive);
    material->SetTexture("u_mainTexture", Glow());
    return material;
}

std::shared_ptr<platform::Material> Lit(platform::Color zColor) {
    auto material = platform::Material::Create("lit");
    material->SetColor("u_color", zColor);
    return material;
}

std::shared_ptr<platform::Material> Unlit(platform::Color zColor, platform::eBlend zBlend) {
    auto material = Lit(zColor);
    material->EnableKeyword("UNLIT");
    material->SetBlend(zBlend);
    // See-through surfaces write no depth, so they do not hide what is drawn behind them later,
    // and they show from both sides.
    if (zBlend != platform::eBlend::opaque) {
        material->SetWritesDepth(false);
        material->SetCull(platform::eCull::none);
    }
    return material;
}

platform::Node& AddPart(platform::Node& zParent, const char* zName, std::shared_ptr<platform::Mesh> zMesh,
                        std::shared_ptr<platform::Material> zMaterial, platform::Vec3 zPosition, platform::Vec3 zScale,
                        platform::Quat zRotation) {
    platform::Node& part = zParent.AddChild(zName);
    part.SetLocalPosition(zPosition);
    part.SetLocalScale(zScale);
    part.SetLocalRotation(zRotation);
    auto& renderer = part.Add<platform::MeshRenderer>();
    renderer.SetMesh(std::move(zMesh));
    renderer.SetMaterial(std::move(zMaterial));
    return part;
}

}  // namespace Tessarine::Game::KVEngine::Art
