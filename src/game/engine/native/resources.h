// Wrappers of the library's resources: packages and what they hold, the image formats, and the build number.
#pragma once

#include "game/engine/native/obj.h"
#include "platform/core/enum_names.h"

namespace Tessarine::Engine::Resources {

// The inherited protected constructors pass a native constructor down to SharedObj, which either
// calls it or adds a reference to the object being wrapped.
class ResourceBase : public Core::SharedObj {
protected:
    using SharedObj::SharedObj;
};

// The resource interfaces are siblings, which lets a package's Add overloads tell them apart by
// type.
class IMesh : public ResourceBase {
protected:
    using ResourceBase::ResourceBase;
};
class IModel : public ResourceBase {
protected:
    using ResourceBase::ResourceBase;
};
class IShader : public ResourceBase {
protected:
    using ResourceBase::ResourceBase;
};
class ITerrain : public ResourceBase {
protected:
    using ResourceBase::ResourceBase;
};

class ITexture2D : public ResourceBase {
public:
    NAMED_ENUM(eType, Normal, Array, Cube);
    virtual eType Type() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual int ArraySize() const = 0;
    virtual int NumMips() const = 0;
    virtual int Format() const = 0;  // an Image::eImageFormat
    virtual uintptr_t NativeApiPtr() const = 0;
    virtual void* UserObject() const = 0;
    virtual void UnlockImageRectangle() = 0;
    virtual void ApplyImage() = 0;

protected:
    using ResourceBase::ResourceBase;
};

// Defines a final wrapper class for a resource that needs no methods of its own.
// NATIVE(Constructor) yields the entry point's address without calling it, and SharedObj decides
// whether to call it. TYPE_ID is what IPackage sends to the library to count or fetch elements of
// this type. The closing semicolon is left to each use.
#define KV_RESOURCE(Name, Interface, Constructor, TypeId) \
    class Name final : public Interface {                 \
    public:                                               \
        static inline const sTypeID TYPE_ID = TypeId;     \
        Name() : Interface(NATIVE(Constructor)) {}        \
    }

// The entry points' prefixes vary, and each name doubles as the lookup string, so it has to match
// the library's spelling exactly.
KV_RESOURCE(Mesh, IMesh, INTERNAL_Engine_Resources_Mesh_Constructor, KV_TYPEID_MESH);
KV_RESOURCE(Model, IModel, INTERNAL_STATIC_Engine_Resources_Model_Constructor, KV_TYPEID_MODEL);
KV_RESOURCE(Shader, IShader, dllEngineResources_Shader_Constructor, KV_TYPEID_SHADER);
// Spline has no interface of its own, so the package's spline methods use the concrete class.
KV_RESOURCE(Spline, ResourceBase, INTERNAL_Engine_Resources_Spline_Constructor, KV_TYPEID_SPLINE);
#undef KV_RESOURCE

class Texture2D final : public ITexture2D {
public:
    static inline const sTypeID TYPE_ID = KV_TYPEID_TEXTURE2D;
    Texture2D() : ITexture2D(NATIVE(INTERNAL_STATIC_Engine_Resources_Texture2D_Constructor)) {}

    eType Type() const override;
    int Width() const override;
    int Height() const override;
    int ArraySize() const override;
    int NumMips() const override;
    int Format() const override;
    uintptr_t NativeApiPtr() const override;
    void* UserObject() const override { return m_UserObject; }
    void UnlockImageRectangle() override;
    // Satisfies the interface without a call to the library, so applying has no effect on this
    // type.
    void ApplyImage() override {}
    bool HasImageFileData() const;
    bool HasImageData() const;
    void AllocImageFromFileData();
    std::string Name() const;

private:
    void* m_UserObject = nullptr;  // never set
};

class IPackage : public ResourceBase {
public:
    // Templates can't be virtual, so GetNumberOf and Get turn M into its TYPE_ID and leave the
    // work to the virtual NumberOf and Element. M must therefore be a class with a TYPE_ID, such
    // as Mesh, not IMesh.
    template <class M>
    int GetNumberOf() const {
        return NumberOf(M::TYPE_ID);
    }
    template <class M>
    std::shared_ptr<M> Get(int zIndex) const {
        // Asking twice for the same element gives the same wrapper while that one is registered
        // and not disposed. A null element, or a live wrapper of another type, throws NativeError.
        return WrapperMightExist<M>(Element(M::TYPE_ID, zIndex));
    }
    virtual std::shared_ptr<IMesh> NewMesh() = 0;
    virtual std::shared_ptr<IMesh> Add(std::shared_ptr<IMesh> zMesh) = 0;
    // The caller has to pass the model to Add itself; NewModel does both steps.
    virtual std::shared_ptr<IModel> NewModelDontAdd() = 0;
    virtual std::shared_ptr<IModel> NewModel() = 0;
    virtual std::shared_ptr<IModel> Add(std::shared_ptr<IModel> zModel) = 0;
    virtual std::shared_ptr<IShader> NewShader() = 0;
    virtual std::shared_ptr<IShader> Add(std::shared_ptr<IShader> zShader) = 0;
    virtual std::shared_ptr<Spline> NewSpline() = 0;
    virtual std::shared_ptr<Spline> Add(std::shared_ptr<Spline> zSpline) = 0;
    virtual std::shared_ptr<ITerrain> NewTerrain() = 0;
    virtual std::shared_ptr<ITexture2D> NewTexture2D() = 0;
    virtual std::shared_ptr<ITexture2D> Add(std::shared_ptr<ITexture2D> zTexture) = 0;
    // Throws when the package holds no texture of that name.
    virtual std::shared_ptr<Texture2D> FindTexture2D(std::string_view zNameID) const = 0;
    virtual void StripAllRenderStuff() = 0;

protected:
    using ResourceBase::ResourceBase;
    virtual int NumberOf(sTypeID zType) const = 0;
    virtual KvObj Element(sTypeID zType, int zIndex) const = 0;
};

class Package final : public IPackage {
public:
    Package() : IPackage(NATIVE(INTERNAL_STATIC_Engine_Resources_Package_Constructor)) {}

    // New makes and registers the wrapper first, then Add hands its pointer to the library. A
    // shared_ptr<Mesh> converts only to the IMesh overload, so the right Add is picked.
    std::shared_ptr<IMesh> NewMesh() override { return Add(New<Mesh>()); }
    std::shared_ptr<IMesh> Add(std::shared_ptr<IMesh> zMesh) override { return Checked(std::move(zMesh)); }
    std::shared_ptr<IModel> NewModelDontAdd() override { return New<Model>(); }
    std::shared_ptr<IModel> NewModel() override { return Add(NewModelDontAdd()); }
    std::shared_ptr<IModel> Add(std::shared_ptr<IModel> zModel) override { return Checked(std::move(zModel)); }
    std::shared_ptr<IShader> NewShader() override { return Add(New<Shader>()); }
    std::shared_ptr<IShader> Add(std::shared_ptr<IShader> zShader) override { return Unchecked(std::move(zShader)); }
    std::shared_ptr<Spline> NewSpline() override { return Add(New<Spline>()); }
    std::shared_ptr<Spline> Add(std::shared_ptr<Spline> zSpline) override { return Unchecked(std::move(zSpline)); }
    std::shared_ptr<ITerrain> NewTerrain() override;
    std::shared_ptr<ITexture2D> NewTexture2D() override { return Add(New<Texture2D>()); }
    std::shared_ptr<ITexture2D> Add(std::shared_ptr<ITexture2D> zTexture) override {
        return Checked(std::move(zTexture));
    }
    std::shared_ptr<Texture2D> FindTexture2D(std::string_view zNameID) const override;
    void Validate();
    void StripAllRenderStuff() override;

protected:
    int NumberOf(sTypeID zType) const override;
    KvObj Element(sTypeID zType, int zIndex) const override;

private:
    // Only what lives in the library can go into one of its packages.
    template <class R>
    std::shared_ptr<R> Checked(std::shared_ptr<R> zResource) {
        // IsManaged tests for a null native pointer, so a disposed wrapper is refused too, as
        // Dispose clears m_Ptr. zResource itself must not be null, since it is dereferenced here.
        if (zResource->IsManaged()) throw Core::NotSupportedError("Adding a game-side resource to a package");
        return Unchecked(std::move(zResource));
    }
    template <class R>
    std::shared_ptr<R> Unchecked(std::shared_ptr<R> zResource) {
        NATIVE(INTERNAL_Engine_Resources_Package_Add)(m_Ptr, zResource->Ptr());
        // The same wrapper goes back to the caller, which lets the New methods return Add's result
        // directly.
        return zResource;
    }
};

}  // namespace Tessarine::Engine::Resources

namespace Tessarine::Image {
// Counting from -1 puts B8G8R8A8 at 0 and DXT1 at 11. Texture2D::Format returns the library's
// number for these as a plain int, so a name inserted in the middle would shift the meaning of
// those after it.
NAMED_ENUM(eImageFormat, _NOTSET_ = -1, B8G8R8A8, R8G8B8A8, R10G10B10A2, B8G8R8, R8G8B8, B5G5R5A1, B5G6R5, B4G4R4A4, A8,
           PAL256_A8R8G8B8, PAL256_R8G8B8, DXT1, DXT5, BC6H, BC7, PVRTC_RGB2, PVRTC_RGBA2, PVRTC_RGB4, PVRTC_RGBA4,
           ETC_RGB4, ETC2_RGBA8);
}

namespace Tessarine::Host {

// The formats the engine can make a texture of.
NAMED_ENUM(eTextureFormat, Alpha8, RGB24, RGBA32, DXT1, DXT5, BC6H, BC7, PVRTC_RGB2, PVRTC_RGBA2, PVRTC_RGB4,
           PVRTC_RGBA4, ETC_RGB4, ETC2_RGBA8);

struct Utils {
    static eTextureFormat Convert(Image::eImageFormat zFormat);
};

}  // namespace Tessarine::Host

namespace Tessarine {

struct UtilsBase {
    // The library's build number, as text.
    static std::string GetBuildNumber();
};

}  // namespace Tessarine
