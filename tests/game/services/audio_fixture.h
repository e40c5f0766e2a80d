// The game's audio components as the game builds them, on the sound device's silent output, with frames to step.
#pragma once

#include <gmock/gmock.h>

#include "game/services/audio.h"
#include "game/services/audio_setup.h"
#include "game/services/engine_sound.h"
#include "platform/core/run_scope.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"

namespace Tessarine::test {

struct AudioServicesTest : testing::Test {
    static void SetUpTestSuite() { platform::SoundDevice::UseSilentOutput(); }

    AudioServicesTest() {
        BuildAudioServices(platform::Node::Create("Root"));
        Frame(0.0f);  // the components start
        audio = AudioManager::Instance();
        music = MusicManager::Instance();
        engine = EngineSoundManager::Instance();
        effects = audio->m_audioSource;
    }
    ~AudioServicesTest() override { platform::EndRun(); }

    void Frame(float zSeconds = 1.0f / 60.0f) {
        platform::Time::BeginFrame(zSeconds);
        scene.BeginFrame();
        scene.Run(platform::ePhase::update);
        scene.EndFrame();
    }
    void Frames(float zSeconds, float zStep = 1.0f / 60.0f) {
        for (float t = 0.0f; t < zSeconds - 1e-4f; t += zStep) Frame(zStep);
    }

    platform::Scene& scene = platform::Scene::Instance();
    AudioManager* audio = nullptr;
    MusicManager* music = nullptr;
    EngineSoundManager* engine = nullptr;
    platform::AudioSource* effects = nullptr;  // where the cues play
};

}  // namespace Tessarine::test
