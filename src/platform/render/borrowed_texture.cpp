/*
 * Wraps a texture handle that was made elsewhere, first setting wrap and filter modes on the
 * texture itself, so its owner's drawing sees them too.
 */
#include "platform/render/borrowed_texture.h"

#include "platform/render/gl.h"

namespace platform {

std::shared_ptr<BorrowedTexture> BorrowedTexture::Create(uint32_t zHandle, int zWidth, int zHeight,
                                                         eTextureFilter zFilter, eTextureWrap zWrap) {
    // With a zero handle or no context the parameters are skipped, yet an object still comes back.
    if (zHandle && gl::HasContext()) {
        const GLint wrap = zWrap == eTextureWrap::repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        const GLint magnify = zFilter == eTextureFilter::nearest ? GL_NEAREST : GL_LINEAR;
        // Magnifying has no mipmap modes, so mipmapped becomes GL_LINEAR there; minifying then
        // needs the owner's mipmap levels to exist.
        const GLint minify = zFilter == eTextureFilter::mipmapped ? GL_LINEAR_MIPMAP_LINEAR : magnify;
        GLint bound = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        glBindTexture(GL_TEXTURE_2D, zHandle);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    }
    return std::shared_ptr<BorrowedTexture>(new BorrowedTexture(zHandle, zWidth, zHeight));
}

}  // namespace platform
