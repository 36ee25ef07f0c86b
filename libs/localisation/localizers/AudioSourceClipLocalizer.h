#pragma once
// Keeps an audio source playing when its localizer replaces its clip: before the
// pass it notes whether the source plays (or starts by itself when enabled), and
// after it starts the new clip when the old one was playing.

#include "libs/localisation/localizers/ILocalizer.h"
#include "platform/engine/Component.h"

#include <memory>

namespace Platform::Audio {
class AudioSource;
}

namespace HLDN::Zezireduzoziz {

class AudioSourceClipLocalizer : public Platform::Engine::Component, public ILocalizerCallbackReceiver {
public:
    // The first call takes the source from the localizer's first binding of an audio
    // clip, when that binding's component is an audio source.
    void OnBeforeLocalize(const std::shared_ptr<Glocale>& locale, Localizer& localizer,
                          LocalizationManager& localizationManager) override;
    void OnAfterLocalize(const std::shared_ptr<Glocale>& locale, Localizer& localizer,
                         LocalizationManager& localizationManager) override;

    const std::shared_ptr<Platform::Audio::AudioSource>& AudioSource() const { return audioSource; }

private:
    std::shared_ptr<Platform::Audio::AudioSource> audioSource;
    bool initialized = false;
    bool wasPlaying = false;
};

} // namespace HLDN::Zezireduzoziz
