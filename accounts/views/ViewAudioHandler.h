#pragma once
// One of a view's handlers: plays a sound when the view is shown and another when
// it is hidden, and is done at once, so that it never holds up the view's other
// animations.

#include "libs/views/ViewHandler.h"
#include "platform/core/Vector3.h"

#include <memory>

namespace Platform::Audio {
class AudioClip;
}

namespace Mirabon::AccountServices::Profiles {

class ViewAudioHandler : public hldn::ViewSystem::ViewHandler {
public:
    std::shared_ptr<Platform::Audio::AudioClip> visibleAudio;
    std::shared_ptr<Platform::Audio::AudioClip> invisibleAudio;

    void Start() override;
    Platform::Engine::Routine SetVisibleAnimation(bool visible) override;

private:
    Platform::Core::Vector3 m_SoundPosition;
};

} // namespace Mirabon::AccountServices::Profiles
