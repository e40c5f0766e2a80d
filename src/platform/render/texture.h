// Pictures on the graphics device: loaded from files, filled from pixels, or drawn into by a camera.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/core/files.h"
#include "platform/core/maths.h"

namespace platform {

enum class eTextureFilter { nearest, linear, mipmapped };
enum class eTextureWrap { clamp, repeat };

class Texture {
public:
    // Pixels are 8-bit RGBA, top row first, not premultiplied.
    static std::shared_ptr<Texture> FromPixels(int zWidth, int zHeight, std::span<const uint8_t> zRgba,
                                               eTextureFilter zFilter = eTextureFilter::linear,
                                               eTextureWrap zWrap = eTextureWrap::clamp);
    // A PNG, or an SVG drawn at zWidth x zHeight (0 for the size it gives itself). Null, and a log line, on failure.
    static std::shared_ptr<Texture> FromFile(const Path& zFile, int zWidth = 0, int zHeight = 0,
                                             eTextureFilter zFilter = eTextureFilter::linear,
                                             eTextureWrap zWrap = eTextureWrap::clamp);

    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Replaces a rectangle of a texture made from pixels; rows top first. For glyph atlases and dynamic pictures.
    void Update(int zX, int zY, int zWidth, int zHeight, std::span<const uint8_t> zRgba);
    // The device's name for it; only the drawing code and the simulation's drawing hook use it.
    uint32_t Handle() const { return m_handle; }
    // Whether its colours are already multiplied by their alpha, so that it is laid over others without multiplying
    // them again.
    virtual bool IsPremultiplied() const { return false; }

protected:
    Texture(uint32_t zHandle, int zWidth, int zHeight) : m_handle(zHandle), m_width(zWidth), m_height(zHeight) {}

    uint32_t m_handle = 0;
    int m_width = 0;
    int m_height = 0;
};

// A texture that cameras draw into; it starts transparent. Blended drawing over its transparent start leaves colour
// multiplied by its cover (and additive drawing adds light without cover), so it is premultiplied.
class RenderTexture final : public Texture {
public:
    static std::shared_ptr<RenderTexture> Create(int zWidth, int zHeight);
    ~RenderTexture() override;
    uint32_t Framebuffer() const { return m_framebuffer; }
    bool IsPremultiplied() const override { return true; }

private:
    RenderTexture(uint32_t zHandle, int zWidth, int zHeight) : Texture(zHandle, zWidth, zHeight) {}
    uint32_t m_framebuffer = 0;
    uint32_t m_depth = 0;
};

}  // namespace platform
