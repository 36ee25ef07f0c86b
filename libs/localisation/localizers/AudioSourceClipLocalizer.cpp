/*
 * Restarting takes two steps joined by wasPlaying, because the state of the source has to be read
 * while it still has its old clip. Without a source both steps do nothing.
 */
#include "libs/localisation/localizers/AudioSourceClipLocalizer.h"

#include "libs/localisation/localizers/Localizer.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/TypeRegistry.h"

namespace HLDN::Zezireduzoziz {

void AudioSourceClipLocalizer::OnBeforeLocalize(const std::shared_ptr<Glocale>&, Localizer& localizer,
                                                LocalizationManager&)
{
    if (!initialized) {
        // Set before the search, so a search that finds no source is not repeated, and a clip
        // binding added later goes unnoticed.
        initialized = true;
        const Platform::Core::TypeInfo* clipType = Platform::Core::TypeRegistry::Of<Platform::Audio::AudioClip>();
        for (const auto& binding : localizer.LocalizedFields()) {
            if (clipType != nullptr && binding->FieldType() == clipType) {
                audioSource = std::dynamic_pointer_cast<Platform::Audio::AudioSource>(binding->Container());
                break;
            }
        }
    }
    if (audioSource) {
        wasPlaying = audioSource->IsPlaying() || audioSource->PlayOnAwake();
    }
}

void AudioSourceClipLocalizer::OnAfterLocalize(const std::shared_ptr<Glocale>&, Localizer&, LocalizationManager&)
{
    // A source that still plays after the write is not started again.
    if (audioSource && wasPlaying && !audioSource->IsPlaying()) {
        audioSource->Play();
    }
}

} // namespace HLDN::Zezireduzoziz
