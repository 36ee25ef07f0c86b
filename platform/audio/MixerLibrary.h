#pragma once
// SDL2_mixer, opened when the mixer first opens: with its codecs (FluidSynth, JACK,
// the tracker, Opus and Vorbis readers and what they bring) it maps some twenty
// libraries, which a start that plays no sound before its first frame does without.
// Its header only at build time; the audio code calls it through this table.

#include <SDL_mixer.h>

#include <string>

namespace Platform::Audio {

struct MixerLibrary {
    decltype(&Mix_Init) Init = nullptr;
    decltype(&Mix_Quit) Quit = nullptr;
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_GroupAvailable) GroupAvailable = nullptr;
    decltype(&Mix_LoadWAV) LoadWAV = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_LoadMUS) LoadMUS = nullptr;
    decltype(&Mix_FreeMusic) FreeMusic = nullptr;
    decltype(&Mix_MusicDuration) MusicDuration = nullptr;
    decltype(&Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&Mix_PlayMusic) PlayMusic = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_VolumeMusic) VolumeMusic = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_HaltMusic) HaltMusic = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_PlayingMusic) PlayingMusic = nullptr;
    // Why it could not be loaded; empty once every entry point is found.
    std::string failure;

    // Loaded on the first call, kept for the process.
    static const MixerLibrary& Get();
};

inline const MixerLibrary& Mixer()
{
    return MixerLibrary::Get();
}

} // namespace Platform::Audio
