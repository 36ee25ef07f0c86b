#pragma once
// A developer's diagnostic asset (global namespace, used by no other code): audio
// clips held weakly, loaded by path on each access, beside clips held strongly, to
// compare the memory each way keeps.

#include "libs/localisation/WeakObjectReference.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/ScriptableObject.h"

#include <memory>
#include <vector>

using AudioClipWeakReference = HLDN::WeakObjectReference<Platform::Audio::AudioClip>;

class TestAsset : public Platform::Engine::ScriptableObject {
public:
    std::vector<AudioClipWeakReference> weaks;
    std::vector<std::shared_ptr<Platform::Audio::AudioClip>> strongs;
};
