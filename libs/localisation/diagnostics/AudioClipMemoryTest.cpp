/*
 * Puts the weak or strong clip at the chosen index on the audio source and plays it, once the
 * source, asset and index have been checked.
 */
#include "libs/localisation/diagnostics/AudioClipMemoryTest.h"

#include "platform/audio/AudioSource.h"

#include <cstddef>

namespace {

template <class List>
bool InRange(const List& list, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

} // namespace

void AudioClipMemoryTest::PlayWeak()
{
    if (audioSource && test && InRange(test->weaks, i)) {
        // The clip is looked up by its path here, not when the asset is created.
        audioSource->SetClip(test->weaks[static_cast<std::size_t>(i)].Resource());
        audioSource->Play();
    }
}

void AudioClipMemoryTest::PlayStrong()
{
    if (audioSource && test && InRange(test->strongs, j)) {
        audioSource->SetClip(test->strongs[static_cast<std::size_t>(j)]);
        audioSource->Play();
    }
}

void AudioClipMemoryTest::Clean()
{
    Platform::Audio::AudioClip::ClearCache();
}
