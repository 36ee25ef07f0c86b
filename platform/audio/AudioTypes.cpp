/*
 * Registers the clip and the audio source with the type registry under their string names, the
 * source's members as pairs of getter and setter.
 */
#include "platform/audio/AudioTypes.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/TypeRegistry.h"
#include "platform/engine/EngineTypes.h"

namespace Platform::Audio {

namespace {

using Core::TypeRegistry;

bool RegisterAll()
{
    // Runs first because the source is registered with Engine::Component as its base.
    Engine::RegisterEngineTypes();
    TypeRegistry::RegisterAbstract<AudioClip>("Platform.Audio.AudioClip");
    TypeRegistry::Register<AudioSource, Engine::Component>("Platform.Audio.AudioSource");
    TypeRegistry::RegisterProperty<AudioSource>("clip", &AudioSource::Clip, &AudioSource::SetClip);
    TypeRegistry::RegisterProperty<AudioSource>("volume", &AudioSource::Volume, &AudioSource::SetVolume);
    TypeRegistry::RegisterProperty<AudioSource>("loop", &AudioSource::Loop, &AudioSource::SetLoop);
    TypeRegistry::RegisterProperty<AudioSource>("playOnAwake", &AudioSource::PlayOnAwake, &AudioSource::SetPlayOnAwake);
    return true;
}

} // namespace

void RegisterAudioTypes()
{
    // The static's initializer runs RegisterAll on the first call only, also when several threads
    // arrive together.
    static const bool registered = RegisterAll();
    (void)registered;
}

} // namespace Platform::Audio
