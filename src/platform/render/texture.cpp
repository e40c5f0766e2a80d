/*
 * Creates OpenGL textures from pixels, picture files or nothing, the last as a target for cameras.
 * A file is decoded by SDL_image, brought into RGBA byte order and tight rows, and passed to
 * FromPixels, which checks the size and uploads. RenderTexture shares the upload but gives no
 * pixels, then adds a depth and stencil buffer and a framebuffer. Creating and updating textures
 * needs a current context, while destructors check for one, as a texture may outlive it.
 */
#include "platform/render/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/render/gl.h"

namespace platform {
namespace {

// Texture's constructor is protected, so the loaders build through this.
class DeviceTexture final : public Texture {
public:
    DeviceTexture(uint32_t zHandle, int zWidth, int zHeight) : Texture(zHandle, zWidth, zHeight) {}
};

// Works on the texture that is bound at the moment, so the caller binds first.
void SetSampling(eTextureFilter zFilter, eTextureWrap zWrap) {
    const GLint wrap = zWrap == eTextureWrap::repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const GLint magnify = zFilter == eTextureFilter::nearest ? GL_NEAREST : GL_LINEAR;
    // Mipmaps only matter when shrinking; magnifying a mipmapped texture is plain linear.
    const GLint minify = zFilter == eTextureFilter::mipmapped ? GL_LINEAR_MIPMAP_LINEAR : magnify;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
}

// The device's rows run bottom first; uploading top-first rows as they are and sampling with v = 0 at the top keeps
// pictures upright, so every texture in this renderer has v = 0 on its top row.
GLuint Upload(int zWidth, int zHeight, const void* zRgba, eTextureFilter zFilter, eTextureWrap zWrap) {
    // Leaves the new texture bound. With null pixels the storage is allocated but its contents are
    // undefined.
    GLuint handle = 0;
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    // This setting is global to the context, so it is set here rather than relying on what an
    // earlier upload left.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, zWidth, zHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, zRgba);
    SetSampling(zFilter, zWrap);
    // Needs the pixels of level 0 in place. Without the smaller levels a texture with a mipmap
    // filter is incomplete and does not sample properly.
    if (zFilter == eTextureFilter::mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
    return handle;
}

}  // namespace

std::shared_ptr<Texture> Texture::FromPixels(int zWidth, int zHeight, std::span<const uint8_t> zRgba,
                                             eTextureFilter zFilter, eTextureWrap zWrap) {
    // The sign is tested first, since a negative size would become a huge number in the cast. The
    // cast makes the product a size_t rather than an int: 2x2 needs 16 bytes. A longer span is
    // accepted and its rest ignored.
    if (zWidth <= 0 || zHeight <= 0 || zRgba.size() < static_cast<size_t>(zWidth) * zHeight * 4) {
        Log::Error(fmt::format("A texture of {}x{} needs {} bytes of pixels", zWidth, zHeight, zWidth * zHeight * 4));
        return nullptr;
    }
    return std::make_shared<DeviceTexture>(Upload(zWidth, zHeight, zRgba.data(), zFilter, zWrap), zWidth, zHeight);
}

// The size asked for applies only to files ending in .svg; other pictures keep their own.
std::shared_ptr<Texture> Texture::FromFile(const Path& zFile, int zWidth, int zHeight, eTextureFilter zFilter,
                                           eTextureWrap zWrap) {
    SDL_Surface* loaded = nullptr;
    if (zFile.extension() == ".svg") {
        if (SDL_RWops* file = SDL_RWFromFile(zFile.c_str(), "rb")) {
            loaded = IMG_LoadSizedSVG_RW(file, zWidth, zHeight);
            // The SVG loader does not close the stream it reads from, so that is done here,
            // whether or not it succeeded.
            SDL_RWclose(file);
        }
    } else {
        loaded = IMG_Load(zFile.c_str());
    }
    if (!loaded) {
        Log::Error(fmt::format("Cannot read the picture {}: {}", zFile.string(), IMG_GetError()));
        return nullptr;
    }
    // A picture decoded as bytes in R, G, B, A order already goes up as it is, without a converted copy beside it.
    SDL_Surface* rgba = loaded->format->format == SDL_PIXELFORMAT_ABGR8888
                            ? loaded
                            : SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    // If a converted copy was asked for, the original goes now, even when the conversion failed.
    // Otherwise both names mean one surface, which is freed once at the end.
    if (rgba != loaded) SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Error(fmt::format("Cannot convert the picture {}: {}", zFile.string(), SDL_GetError()));
        return nullptr;
    }
    const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
    std::shared_ptr<Texture> texture;
    // The pitch is the real distance between rows, which may include padding. A picture 3 pixels
    // wide has rows of 12 bytes; with a pitch of 16, a direct upload would read 4 bytes of padding
    // as a pixel and shear the picture.
    if (static_cast<size_t>(rgba->pitch) == rowBytes) {
        texture = FromPixels(rgba->w, rgba->h,
                             {static_cast<const uint8_t*>(rgba->pixels), rowBytes * static_cast<size_t>(rgba->h)},
                             zFilter, zWrap);
    } else {
        // Padded rows are copied out tightly.
        std::vector<uint8_t> pixels(rowBytes * rgba->h);
        for (int y = 0; y < rgba->h; ++y) {
            // Steps by pitch in the source and by rowBytes in the copy, which is what drops the
            // padding.
            const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
            std::copy_n(row, rowBytes, pixels.begin() + static_cast<size_t>(y) * rowBytes);
        }
        texture = FromPixels(rgba->w, rgba->h, pixels, zFilter, zWrap);
    }
    // The upload has copied the pixels to the device, so the surface is no longer needed.
    SDL_FreeSurface(rgba);
    return texture;
}

Texture::~Texture() {
    if (m_handle && gl::HasContext()) glDeleteTextures(1, &m_handle);
}

// Checks only the number of bytes. The rectangle must lie within the texture, or OpenGL refuses
// the update.
void Texture::Update(int zX, int zY, int zWidth, int zHeight, std::span<const uint8_t> zRgba) {
    if (zRgba.size() < static_cast<size_t>(zWidth) * zHeight * 4)
        return Log::Error("Too few pixels for a texture update");
    glBindTexture(GL_TEXTURE_2D, m_handle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, zX, zY, zWidth, zHeight, GL_RGBA, GL_UNSIGNED_BYTE, zRgba.data());
}

std::shared_ptr<RenderTexture> RenderTexture::Create(int zWidth, int zHeight) {
    // The constructor is private, out of reach of make_shared, hence the plain new.
    std::shared_ptr<RenderTexture> texture(new RenderTexture(
        Upload(zWidth, zHeight, nullptr, eTextureFilter::linear, eTextureWrap::clamp), zWidth, zHeight));
    glGenRenderbuffers(1, &texture->m_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, texture->m_depth);
    // One buffer serves as both depth and stencil and has the same size as the colour texture.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, zWidth, zHeight);
    GLint previous = 0;
    // The framebuffer bound before is put back at the end, so a texture can be created in the
    // middle of drawing.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &texture->m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, texture->m_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->Handle(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, texture->m_depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error(fmt::format("Cannot draw into a texture of {}x{}", zWidth, zHeight));
    }
    glClearColor(0, 0, 0, 0);
    // The storage came without pixels, so this gives the texture its transparent start.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    return texture;
}

// Runs before the base destructor, which then deletes the colour texture itself.
RenderTexture::~RenderTexture() {
    if (!gl::HasContext()) return;
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteRenderbuffers(1, &m_depth);
}

}  // namespace platform
