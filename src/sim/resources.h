// Resource packages and textures, among them "Skies": one sky texture for each stage's look.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sim/object.h"

namespace sim {

// Meshes, models, shaders and splines exist so the game can make and hold them; the drive does not use them.
class Resource : public Object {
public:
    explicit Resource(sTypeID zType) : m_type(zType) {}
    sTypeID Type() const override { return m_type; }

private:
    sTypeID m_type;
};

class Texture2D final : public Object {
public:
    ~Texture2D() override;
    sTypeID Type() const override { return KV_TYPEID_TEXTURE2D; }

    std::u16string m_name;
    int m_width = 0, m_height = 0;
    std::vector<uint8_t> m_pixels;  // R8G8B8A8, rows from the top
    unsigned m_glName = 0;          // made on demand by the drawing code
};

class Package final : public Object {
public:
    ~Package() override;
    sTypeID Type() const override { return sTypeID{0x4b5652735061636bull, 0x20}; }

    std::u16string m_name;
    void Add(Object* zResource);
    int CountOf(sTypeID zType) const;
    Object* Get(sTypeID zType, int zIndex) const;
    Texture2D* FindTexture(std::u16string_view zName) const;
    void StripRenderData();

private:
    std::vector<Object*> m_resources;  // each holds a reference
};

// "Skies": a vertical gradient per stage look, named like its eStage value, Casino to Split.
Package* MakeSkies();
const char* StageName(int zStage);

// Drawing side: the GL texture of a texture, made while a context is current (0 without one).
unsigned UploadTexture(Texture2D& zTexture);
void ReleaseTexture(Texture2D& zTexture);

}  // namespace sim
