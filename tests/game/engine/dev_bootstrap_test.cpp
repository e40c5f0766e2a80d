// The developer's way into the bare stage scenes: it drives the bridge itself and swaps its two buttons.
#include "game/engine/dev_bootstrap.h"

#include <gtest/gtest.h>

#include "game/engine/art/effects.h"
#include "game/engine/art/scenery_art.h"
#include "game/engine/controller.h"
#include "game/engine/stage_controls.h"
#include "game/engine/stage_scenes.h"
#include "platform/core/run_scope.h"
#include "platform/device/device.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls.h"
#include "platform/ui/device_link.h"
#include "support/test_support.h"

namespace Tessarine::Game::KVEngine {
namespace {

// Brings up a headless device, registers the art templates and the two stage scenes, then mounts
// the bootstrap component on a node of its own. The test presses the component's buttons and reads
// the outcome from the scene manager, the static game flag and the buttons' visibility.
class DevBootstrapTest : public testing::Test {
protected:
    DevBootstrapTest() {
        std::string error;
        platform::DeviceOptions options;
        options.width = 540;
        options.height = 960;
        options.isHeadless = true;
        EXPECT_TRUE(platform::Device::Open(options, error)) << error;
        platform::ui::ConnectToDevice();
        Art::RegisterEffectTemplates();
        Art::RegisterSceneryTemplates();
        Controller::InitRenderPlugin();
        // Registering only ties a name to a builder; nothing is loaded yet. The test later
        // compares LoadedName with these same two names.
        platform::Scene::Instance().Register("FrontEndStage", &BuildFrontEndStage);
        platform::Scene::Instance().Register("PlayStage", &BuildPlayStage);
        m_bootstrap = &platform::Node::Create("StageView").Add<tqbTestGameplay_GameController>();
        // The component does its start-up work inside frames, so a few must pass before its
        // buttons and the controller's root can be checked.
        Frames(3);
    }
    ~DevBootstrapTest() override {
        // The flag is static and the Play button leaves it false, so it is put back to true for
        // whatever test runs next in this process.
        PlayStageControl::s_IsRealGame = true;
        Controller::Reset();
        platform::EndRun();
        platform::Device::Close();
    }
    static void Frames(int zCount) {
        for (int i = 0; i < zCount; ++i) platform::Device::RunFrame(1.0f / 60.0f, false);
    }
    // A missing button counts as hidden, and so does one that is switched off through a parent.
    bool Shows(platform::Node* zButton) const { return zButton && zButton->IsActiveInHierarchy(); }

    tqbTestGameplay_GameController* m_bootstrap = nullptr;
    ::test::ErrorLog m_errors;
};

TEST_F(DevBootstrapTest, EachButtonLoadsItsSceneAndThenOnlyTheOtherShows) {
    EXPECT_TRUE(Shows(m_bootstrap->FrontendButton()));
    EXPECT_TRUE(Shows(m_bootstrap->PlayButton()));
    EXPECT_NE(Controller::Root(), nullptr) << "the bridge's root was made at start";

    m_bootstrap->PlayButton()->Get<platform::ui::Button>()->Click();
    // The outcome of a click is checked three frames later, not straight after the call.
    Frames(3);
    EXPECT_EQ(platform::Scene::Instance().LoadedName(), "PlayStage");
    EXPECT_FALSE(PlayStageControl::s_IsRealGame);
    EXPECT_TRUE(Shows(m_bootstrap->FrontendButton()));
    EXPECT_FALSE(Shows(m_bootstrap->PlayButton()));

    m_bootstrap->FrontendButton()->Get<platform::ui::Button>()->Click();
    Frames(3);
    EXPECT_EQ(platform::Scene::Instance().LoadedName(), "FrontEndStage");
    EXPECT_FALSE(Shows(m_bootstrap->FrontendButton()));
    EXPECT_TRUE(Shows(m_bootstrap->PlayButton()));
}

}  // namespace
}  // namespace Tessarine::Game::KVEngine
