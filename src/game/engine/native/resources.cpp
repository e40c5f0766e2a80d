/*
 * Forwards resource calls to the driving library through NATIVE, passing the wrapper's m_Ptr. The
 * texture getters ask the library at each call and cache nothing. Package gets its elements as raw
 * pointers, which WrapperMightExist turns into wrappers, and the remaining functions translate
 * image formats and copy the build number out of library memory.
 */
#include "game/engine/native/resources.h"

namespace Tessarine::Engine::Resources {

ITexture2D::eType Texture2D::Type() const {
    // The library's number is cast without a range check, so eType has to keep the library's
    // order.
    return static_cast<eType>(NATIVE(INTERNAL_Engine_Resources_Texture2D_GetType)(m_Ptr));
}
int Texture2D::Width() const { return NATIVE(INTERNAL_Engine_Resources_Texture2D_GetWidth)(m_Ptr); }
int Texture2D::Height() const { return NATIVE(INTERNAL_Engine_Resources_Texture2D_GetHeight)(m_Ptr); }
int Texture2D::ArraySize() const { return NATIVE(INTERNAL_Engine_Resources_Texture2D_GetArraySize)(m_Ptr); }
int Texture2D::NumMips() const { return NATIVE(INTERNAL_Engine_Resources_Texture2D_GetNumMips)(m_Ptr); }
int Texture2D::Format() const { return NATIVE(INTERNAL_Engine_Resources_Texture2D_GetFormat)(m_Ptr); }
uintptr_t Texture2D::NativeApiPtr() const { return NATIVE(INTERNAL_Engine_Resources_Texture2D_GetNativeApiPtr)(m_Ptr); }
void Texture2D::UnlockImageRectangle() { NATIVE(INTERNAL_Engine_Resources_Texture2D_UnlockImageRectangle)(m_Ptr); }
bool Texture2D::HasImageFileData() const { return NATIVE(INTERNAL_Engine_Resources_Texture2D_HasImageFileData)(m_Ptr); }
bool Texture2D::HasImageData() const { return NATIVE(INTERNAL_Engine_Resources_Texture2D_HasImageData)(m_Ptr); }
void Texture2D::AllocImageFromFileData() { NATIVE(INTERNAL_Engine_Resources_Texture2D_AllocImageFromFileData)(m_Ptr); }
std::string Texture2D::Name() const {
    // FromNativeText makes its own copy, and a null name comes back as an empty string.
    return Core::FromNativeText(NATIVE(INTERNAL_Engine_Resources_Texture2D_GetName)(m_Ptr));
}

std::shared_ptr<ITerrain> Package::NewTerrain() { throw Core::NotSupportedError("Package::NewTerrain"); }

std::shared_ptr<Texture2D> Package::FindTexture2D(std::string_view zNameID) const {
    // A named local keeps the UTF-16 buffer alive until the library call returns.
    const std::u16string name = Core::ToNativeText(zNameID);
    KvObj texture =
        NATIVE(INTERNAL_Engine_Resources_Package_FindTexture2D)(m_Ptr, reinterpret_cast<const KvChar16*>(name.c_str()));
    // Checked here so that the error names the texture; WrapperMightExist would also throw on
    // null, but without the name.
    if (!texture) throw Core::NativeError("The package holds no texture called " + std::string(zNameID));
    return WrapperMightExist<Texture2D>(texture);
}

void Package::Validate() { NATIVE(INTERNAL_Engine_Resources_Package_Validate)(m_Ptr); }
void Package::StripAllRenderStuff() { NATIVE(INTERNAL_Engine_Resources_Package_StripAllRenderStuff)(m_Ptr); }

int Package::NumberOf(sTypeID zType) const {
    return NATIVE(INTERNAL_Engine_Resources_Package_GetNumberOf)(m_Ptr, zType);
}

KvObj Package::Element(sTypeID zType, int zIndex) const {
    // The pointer is returned unchecked; IPackage::Get passes it to WrapperMightExist, which
    // rejects null.
    return NATIVE(INTERNAL_Engine_Resources_Package_Get)(m_Ptr, zType, zIndex);
}

}  // namespace Tessarine::Engine::Resources

namespace Tessarine::Host {

eTextureFormat Utils::Convert(Image::eImageFormat zFormat) {
    using F = Image::eImageFormat;
    switch (zFormat) {
        case F::R8G8B8A8: return eTextureFormat::RGBA32;
        case F::R8G8B8: return eTextureFormat::RGB24;
        case F::DXT1: return eTextureFormat::DXT1;
        case F::DXT5: return eTextureFormat::DXT5;
        case F::BC6H: return eTextureFormat::BC6H;
        case F::BC7: return eTextureFormat::BC7;
        case F::PVRTC_RGB2: return eTextureFormat::PVRTC_RGB2;
        case F::PVRTC_RGBA2: return eTextureFormat::PVRTC_RGBA2;
        case F::PVRTC_RGB4: return eTextureFormat::PVRTC_RGB4;
        case F::PVRTC_RGBA4: return eTextureFormat::PVRTC_RGBA4;
        case F::ETC_RGB4: return eTextureFormat::ETC_RGB4;
        case F::ETC2_RGBA8: return eTextureFormat::ETC2_RGBA8;
        // Whatever has no case above, _NOTSET_ as well as A8, comes out as Alpha8 without an
        // error, so a newly supported format needs its own case.
        default: return eTextureFormat::Alpha8;
    }
}

}  // namespace Tessarine::Host

namespace Tessarine {

std::string UtilsBase::GetBuildNumber() {
    char* native = NATIVE(INTERNAL_Misc_GetBuildNumberAsCString)();
    // The text is copied before the library frees its buffer; a null result gives an empty string
    // and is not passed to the free call.
    std::string copy = native ? native : "";
    if (native) NATIVE(INTERNAL_Misc_FreeCString8)(native);
    return copy;
}

}  // namespace Tessarine
