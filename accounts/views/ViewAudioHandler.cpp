/*
 * Picks the clip for showing or hiding and plays it once; a null clip means silence.
 */
#include "accounts/views/ViewAudioHandler.h"

#include "accounts/views/SoundPosition.h"
#include "platform/audio/AudioSource.h"

namespace Mirabon::AccountServices::Profiles {

void ViewAudioHandler::Start()
{
    // Read once, so later camera moves do not shift the sounds.
    m_SoundPosition = MainCameraPosition();
}

Platform::Engine::Routine ViewAudioHandler::SetVisibleAnimation(bool visible)
{
    if (const auto& clip = visible ? visibleAudio : invisibleAudio) {
        Platform::Audio::AudioSource::PlayClipAtPoint(clip, m_SoundPosition);
    }
    co_return;
}

} // namespace Mirabon::AccountServices::Profiles
