// A texture that another library made and keeps: drawn like any other, never deleted by us.
#pragma once

#include "platform/render/texture.h"

namespace platform {

class BorrowedTexture final : public Texture {
public:
    // Sets the sampling of the borrowed texture; the owner must keep it alive while this is in use.
    static std::shared_ptr<BorrowedTexture> Create(uint32_t zHandle, int zWidth, int zHeight, eTextureFilter zFilter,
                                                   eTextureWrap zWrap);
    ~BorrowedTexture() override { m_handle = 0; }  // so that the base leaves the owner's texture alone

private:
    BorrowedTexture(uint32_t zHandle, int zWidth, int zHeight) : Texture(zHandle, zWidth, zHeight) {}
};

}  // namespace platform
