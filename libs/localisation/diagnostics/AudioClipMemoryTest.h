#pragma once
// A developer's diagnostic component (global namespace, used by no other code): plays
// a weakly or a strongly held clip of its test asset, and lets the engine drop the
// clips nothing holds any more.

#include "libs/localisation/diagnostics/TestAsset.h"
#include "platform/engine/Component.h"

#include <memory>

namespace Platform::Audio {
class AudioSource;
}

class AudioClipMemoryTest : public Platform::Engine::Component {
public:
    std::shared_ptr<Platform::Audio::AudioSource> audioSource;
    std::shared_ptr<TestAsset> test;
    int i = 0;
    int j = 0;

    // Out-of-range indexes or a missing source or asset play nothing.
    void PlayWeak();
    void PlayStrong();
    void Clean();
};
