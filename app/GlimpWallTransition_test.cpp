/*
 * Plays the wall's closing in a hand-stepped loop with the audio system running, then checks that
 * reaction sounds started, that none was missing and that the last came from the last column.
 * Audio and the template are set up before the wall is instantiated, and audio is shut down after
 * the wall is gone.
 */
#include "app/GlimpWallTransition.h"

#include "libs/transitions/glimpwall/GlimpTransitioner.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

namespace {

using Mirabon::Transitions::GlimpWall::GlimpTransitioner;
using Platform::Testing::LogCapture;

// The game's wall closing over the screen: its creatures react with their own
// sounds, found under the resource paths of their values.
TEST(GlimpWallTransition, TheCreaturesReactWithTheirSoundsAsTheWallCloses)
{
    Platform::Testing::TestLoop loop;
    ASSERT_TRUE(Platform::Audio::AudioSystem::Init());
    Demo::RegisterGlimpWallTransition();
    auto object = Platform::Engine::ObjectTemplates::Instantiate("Transitions/GlimpWall");
    ASSERT_NE(object, nullptr);
    auto wall = object->GetComponent<GlimpTransitioner>();
    ASSERT_NE(wall, nullptr);
    // A fixed seed makes the random choices the same on every run.
    Platform::Core::Random::InitState(7);
    {
        // Capturing starts before the intro, so a message about a missing sound is caught
        // whichever column causes it.
        LogCapture log;
        auto intro = wall->Intro({});
        // At most 400 steps of 0.0125 s, or 5 s of game time, so an intro that never ends fails
        // the next assertion instead of hanging.
        for (int i = 0; i < 400 && !intro.IsCompleted(); ++i) {
            loop.Step(0.0125);
        }
        ASSERT_TRUE(intro.IsCompletedSuccessfully());
        EXPECT_GE(Platform::Audio::AudioSource::PlayingOneShots(), 1u);
        EXPECT_FALSE(log.Contains("does not exist")) << "every reaction sound is shipped";
        EXPECT_FALSE(log.Contains("doesn't exist"));
        const auto last = Platform::Audio::AudioSource::LastOneShotPosition();
        const auto lastColumn = wall->numsUp.back()->transform().position();
        EXPECT_FLOAT_EQ(last.x, lastColumn.x) << "the last column's creatures spoke last";
    }
    Platform::Audio::AudioSource::StopOneShots();
    Platform::Engine::World::DestroyImmediate(object.get());
    loop.Step(0.0125);
    Platform::Audio::AudioSystem::Shutdown();
}

} // namespace
