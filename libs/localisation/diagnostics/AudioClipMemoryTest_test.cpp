// The clip-memory probe plays the weakly or the strongly held clip at its index.
#include "libs/localisation/diagnostics/AudioClipMemoryTest.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Platform::Audio::AudioClip;
using Platform::Audio::AudioSource;

// Sets up a game object with a probe and an audio source, and an asset of one weak and one strong
// clip, so 0 is the only valid index in either list.
class ClipMemoryProbe : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Platform::Audio::AudioSystem::Init());
        object = Platform::Engine::GameObject::Create("Clip memory");
        probe = object->AddComponent<AudioClipMemoryTest>();
        source = object->AddComponent<AudioSource>();
        probe->audioSource = source;
        probe->test = Platform::Engine::ScriptableObject::Create<TestAsset>("Clips");
        probe->test->weaks = {AudioClipWeakReference("Assets/Resources/Std/Sound/piece2.wav", "Std/Sound/piece2")};
        probe->test->strongs = {AudioClip::Load("Sounds/Gameplay/Click_LENGTH")};
        // Without this check, a clip that failed to load would let the strong test compare null
        // with null.
        ASSERT_TRUE(probe->test->strongs[0]);
    }
    void TearDown() override
    {
        // The object goes first, while the audio system its source uses is still running.
        Platform::Engine::World::DestroyImmediate(object.get());
        object.reset();
        Platform::Audio::AudioSystem::Shutdown();
        AudioClip::ClearCache();
    }

    std::shared_ptr<Platform::Engine::GameObject> object;
    std::shared_ptr<AudioClipMemoryTest> probe;
    std::shared_ptr<AudioSource> source;
};

TEST_F(ClipMemoryProbe, PlaysTheWeakOrTheStrongClipAtItsIndex)
{
    probe->PlayWeak();
    ASSERT_TRUE(source->Clip());
    EXPECT_EQ(source->Clip()->name(), "piece2") << "loaded by its path";
    EXPECT_TRUE(source->IsPlaying());
    // The source already has the weak clip, so this also shows one clip replacing another.
    probe->PlayStrong();
    EXPECT_EQ(source->Clip(), probe->test->strongs[0]);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(ClipMemoryProbe, AnIndexOutOfRangeOrAMissingAssetPlaysNothing)
{
    // With one clip in each list, 1 is just past the end and -1 just before the start.
    probe->i = 1;
    probe->PlayWeak();
    probe->j = -1;
    probe->PlayStrong();
    EXPECT_EQ(source->Clip(), nullptr) << "past the ends";
    // The indexes are valid again, so only the missing asset can stop playback.
    probe->i = 0;
    probe->j = 0;
    probe->test = nullptr;
    probe->PlayWeak();
    probe->PlayStrong();
    EXPECT_EQ(source->Clip(), nullptr) << "no asset";
    EXPECT_FALSE(source->IsPlaying());
}

} // namespace
