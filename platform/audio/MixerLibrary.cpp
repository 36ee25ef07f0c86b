/*
 * Fills a table of SDL2_mixer function pointers from the shared library, found by name at run
 * time, so that the audio code need not link to it.
 */
#include "platform/audio/MixerLibrary.h"

#include "platform/core/SharedLibrary.h"

namespace Platform::Audio {

namespace {

MixerLibrary Load()
{
    MixerLibrary l;
    // Static, so the library stays open as long as the copied table's pointers are in use.
    static Core::SharedLibrary library("libSDL2_mixer-2.0.so.0");
    bool found = library.IsOpen();
    // Bind stands before found, so every entry is tried even after one was missing.
    const auto bind = [&](auto& entry, const char* name) { found = library.Bind(entry, name) && found; };
    bind(l.Init, "Mix_Init");
    bind(l.Quit, "Mix_Quit");
    bind(l.OpenAudio, "Mix_OpenAudio");
    bind(l.CloseAudio, "Mix_CloseAudio");
    bind(l.QuerySpec, "Mix_QuerySpec");
    bind(l.AllocateChannels, "Mix_AllocateChannels");
    bind(l.GroupAvailable, "Mix_GroupAvailable");
    bind(l.LoadWAV, "Mix_LoadWAV");
    bind(l.FreeChunk, "Mix_FreeChunk");
    bind(l.LoadMUS, "Mix_LoadMUS");
    bind(l.FreeMusic, "Mix_FreeMusic");
    bind(l.MusicDuration, "Mix_MusicDuration");
    bind(l.PlayChannel, "Mix_PlayChannel");
    bind(l.PlayMusic, "Mix_PlayMusic");
    bind(l.Volume, "Mix_Volume");
    bind(l.VolumeMusic, "Mix_VolumeMusic");
    bind(l.HaltChannel, "Mix_HaltChannel");
    bind(l.HaltMusic, "Mix_HaltMusic");
    bind(l.Playing, "Mix_Playing");
    bind(l.PlayingMusic, "Mix_PlayingMusic");
    if (!found) {
        l.failure = library.error();
    }
    return l;
}

} // namespace

const MixerLibrary& MixerLibrary::Get()
{
    // A failed load is kept as well: later calls return the same failure.
    static const MixerLibrary library = Load();
    return library;
}

} // namespace Platform::Audio
