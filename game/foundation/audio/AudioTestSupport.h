#pragma once
// Shared by the sound tests: an open mixer (SDL's dummy driver), a frame loop on a
// virtual clock, and one sound manager in the scene, all reset between cases.

#include "game/foundation/audio/AudioAmbientManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/levels/progress/ProgressionStatusManager.h"
#include "game/testing/GameState.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Mirabon::Zovudedu::Audio::Testing {

class SoundTest : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    static constexpr double Frame = 0.02;

    void SetUp() override
    {
        GameStateTest::SetUp();
        ASSERT_TRUE(Platform::Audio::AudioSystem::Init());
        AudioManager::ResetForTesting();
        loop = std::make_unique<Platform::Testing::TestLoop>(0.02);
        if (m_WithManager) {
            auto go = Platform::Engine::GameObject::Create("AudioManager");
            manager = go->AddComponent<AudioManager>();
        }
        loop->Step(0.0); // the first frame, at time 0: Start callbacks run
    }

    void TearDown() override
    {
        loop.reset();
        AudioManager::ResetForTesting();
        AudioAmbientManager::ResetInstance();
        // The scene's sound objects end before the sound card does.
        GameStateTest::TearDown();
        Platform::Audio::AudioSystem::Shutdown();
        Platform::Audio::AudioClip::ClearCache();
    }

    // Runs frames until the virtual clock has moved on by that many seconds.
    void Run(double seconds, double frame = Frame)
    {
        const int frames = static_cast<int>(seconds / frame + 0.5);
        loop->Steps(frames, frame);
    }

    static float MusicVolume() { return AudioManager::MusicSource()->Volume(); }
    static std::string MusicClipName()
    {
        const auto source = AudioManager::MusicSource();
        return source && source->Clip() ? source->Clip()->name() : std::string();
    }

    std::unique_ptr<Platform::Testing::TestLoop> loop;
    std::shared_ptr<AudioManager> manager;
    // Off: the scene has no sound manager of its own, as the game's scenes have none.
    bool m_WithManager = true;
};

} // namespace Mirabon::Zovudedu::Audio::Testing
