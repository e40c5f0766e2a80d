/*
 * Pins down how the C++ wrappers relate to the native objects they stand for. A registry hands out
 * one wrapper per native address, and each wrapper tested here holds one native reference until it
 * is disposed or destroyed. The tests read the native reference count directly, and also cover
 * changing a list during a walk and looking up packages and textures.
 */
#include <gmock/gmock.h>

#include "game/engine/controller.h"
#include "game/engine/native/resources.h"
#include "game/engine/native/scene_object.h"
#include "platform/core/run_scope.h"

namespace Tessarine::Game::KVEngine {
namespace {

using Core::Obj;
using Core::ObjList;
using Engine::SceneObject;

// Every test starts with a native root and a test scene. The destructor resets the controller
// before ending the run, so neither carries over into the next test.
struct NativeObjectsTest : testing::Test {
    NativeObjectsTest() {
        Controller::Init();
        Controller::CreateRoot(0);
        Controller::CreateTestScene();
    }
    ~NativeObjectsTest() override {
        Controller::Reset();
        platform::EndRun();
    }
    static int References(const Obj& zObject) { return NATIVE(INTERNAL_Engine_SharedObj_GetRefCount)(zObject.Ptr()); }
};

TEST_F(NativeObjectsTest, OneWrapperPerNativeObjectUntilTheRegistryIsCleared) {
    const auto& root = Controller::Root();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->Name(), "KVGame");
    const auto child = SceneObject::New<SceneObject>();
    // The name is set through the native call, so the lookups below have to find the child on the
    // native side and then wrap it.
    NATIVE(INTERNAL_Engine_SceneObject_SetName)(child->Ptr(), reinterpret_cast<const KvChar16*>(u"Walker"));
    NATIVE(INTERNAL_Engine_SceneObject_AddChild)(root->Ptr(), child->Ptr());
    EXPECT_EQ(root->GetChild("Walker"), root->GetChild("Walker"));
    // Holding the old wrapper keeps its address in use, so the one made after the clear cannot
    // compare equal by chance.
    const auto before = root->GetChild("Walker");
    Obj::ClearRegistered();
    EXPECT_NE(root->GetChild("Walker"), before);
    EXPECT_EQ(root->GetChild("Nothing"), nullptr);
}

TEST_F(NativeObjectsTest, DisposingTwiceReleasesOneReference) {
    const auto node = SceneObject::New<SceneObject>();
    KvObj pointer = node->Ptr();
    // With this extra reference the native object outlives the wrapper's release, so its count can
    // still be read afterwards. The test gives it back at the end.
    NATIVE(INTERNAL_Engine_SharedObj_AddRef)(pointer);  // keep it alive to count
    const int counted = NATIVE(INTERNAL_Engine_SharedObj_GetRefCount)(pointer);
    node->Dispose();
    node->Dispose();
    EXPECT_EQ(NATIVE(INTERNAL_Engine_SharedObj_GetRefCount)(pointer), counted - 1);
    // A disposed wrapper is never handed out again for its address.
    const auto again = Obj::WrapperMightExist<SceneObject>(pointer);
    EXPECT_NE(again, node);
    NATIVE(INTERNAL_Engine_SharedObj_RemoveRef)(pointer);
}

// Clearing the registry forgets the wrappers but releases nothing. If the count starts at 2, it is
// still 2 after the clear, 3 once a second wrapper exists for the same address, and 2 again when
// the first one goes.
TEST_F(NativeObjectsTest, AWrapperKeptPastAClearHoldsItsReferenceUntilItGoes) {
    auto node = SceneObject::New<SceneObject>();
    KvObj pointer = node->Ptr();
    NATIVE(INTERNAL_Engine_SharedObj_AddRef)(pointer);  // keep it alive to count
    const int counted = NATIVE(INTERNAL_Engine_SharedObj_GetRefCount)(pointer);
    Obj::ClearRegistered();
    EXPECT_EQ(NATIVE(INTERNAL_Engine_SharedObj_GetRefCount)(pointer), counted);
    const auto fresh = Obj::WrapperMightExist<SceneObject>(pointer);
    EXPECT_NE(fresh, node);
    EXPECT_EQ(NATIVE(INTERNAL_Engine_SharedObj_GetRefCount)(pointer), counted + 1);
    node.reset();
    EXPECT_EQ(NATIVE(INTERNAL_Engine_SharedObj_GetRefCount)(pointer), counted);
    NATIVE(INTERNAL_Engine_SharedObj_RemoveRef)(pointer);
}

TEST_F(NativeObjectsTest, AListThatGrowsWhileWalkedThrowsButOneThatShufflesDoesNot) {
    const auto list = Obj::New<ObjList<SceneObject>>();
    std::vector<std::shared_ptr<SceneObject>> nodes;
    for (int i = 0; i < 5; ++i) {
        nodes.push_back(Obj::New<SceneObject>());
        list->Add(*nodes.back());
    }
    // Every step appends another item, so without the exception this walk would never reach an
    // end.
    EXPECT_THROW(
        {
            for (const auto& node : *list) list->Add(*node);
        },
        Core::NativeError);
    list->Clear();
    for (const auto& node : nodes) list->Add(*node);
    int walked = 0;
    for (const auto& node : *list) {
        // One insertion during the first step is tolerated. Five items become six, so the walk
        // must take more than five steps; the break at 20 only stops a runaway loop.
        if (walked++ == 0) list->Insert(1, *node);
        if (walked > 20) break;
    }
    EXPECT_GT(walked, 5);

    list->Clear();
    for (const auto& node : nodes) list->Add(*node);
    // With the arguments 0 and 1 the whole list of five is turned round, not a part of it; other
    // arguments such as 1 and 2 are refused with an exception.
    list->Reverse(0, 1);
    EXPECT_EQ((*list)[0], nodes[4]);
    EXPECT_EQ((*list)[4], nodes[0]);
    EXPECT_THROW(list->Reverse(1, 2), Core::NotSupportedError);
}

TEST_F(NativeObjectsTest, TheSkiesHoldOneNormalTexturePerStage) {
    const auto skies = Controller::GetPackage("Skies");
    ASSERT_TRUE(skies);
    EXPECT_EQ(skies->FindTexture2D("Casino")->Type(), Engine::Resources::ITexture2D::eType::Normal);
    // An unknown texture name in a known package throws, while an unknown package gives null, so
    // callers have to handle the two differently.
    EXPECT_THROW(skies->FindTexture2D("Nowhere"), Core::NativeError);
    EXPECT_EQ(Controller::GetPackage("Nothing"), nullptr);
    EXPECT_EQ(Host::Utils::Convert(Image::eImageFormat::B5G6R5), Host::eTextureFormat::Alpha8);
    EXPECT_FALSE(UtilsBase::GetBuildNumber().empty());
}

}  // namespace
}  // namespace Tessarine::Game::KVEngine
