#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

namespace Platform::Audio {

namespace {
bool g_Open = false;
bool g_OwnsSubsystem = false;
int g_Frequency = 0;
} // namespace

std::vector<std::uint64_t>& AudioSystem::ChannelOwners()
{
    static std::vector<std::uint64_t> owners;
    return owners;
}

std::uint64_t& AudioSystem::MusicOwner()
{
    static std::uint64_t owner = 0;
    return owner;
}

std::set<AudioClip*>& AudioSystem::LiveClips()
{
    // Never destroyed: clips kept in function statics unregister at exit, in any order.
    static auto* clips = new std::set<AudioClip*>;
    return *clips;
}

bool AudioSystem::Init(AudioSettings settings)
{
    if (g_Open) {
        return true;
    }
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Core::LogError(std::string("Audio could not start: ") + SDL_GetError());
            return false;
        }
        g_OwnsSubsystem = true;
    }
    const int wanted = MIX_INIT_OGG;
    if ((Mix_Init(wanted) & wanted) != wanted) {
        Core::LogWarning(std::string("OGG sounds are not available: ") + Mix_GetError());
    }
    if (Mix_OpenAudio(settings.frequency, MIX_DEFAULT_FORMAT, settings.outputChannels, settings.bufferSamples) != 0) {
        Core::LogError(std::string("Audio mixer could not open: ") + Mix_GetError());
        Mix_Quit();
        if (g_OwnsSubsystem) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            g_OwnsSubsystem = false;
        }
        return false;
    }
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&g_Frequency, &format, &channels);
    const int mixing = Mix_AllocateChannels(settings.mixingChannels > 0 ? settings.mixingChannels : 16);
    ChannelOwners().assign(static_cast<std::size_t>(mixing), 0);
    MusicOwner() = 0;
    g_Open = true;
    return true;
}

void AudioSystem::StopAll()
{
    if (!g_Open) {
        return;
    }
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
}

void AudioSystem::Shutdown()
{
    if (!g_Open) {
        return;
    }
    StopAll();
    // Decoded data is in the open device's format: it cannot outlive the device.
    for (AudioClip* clip : LiveClips()) {
        clip->ReleaseData();
    }
    AudioClip::ClearCache();
    Mix_CloseAudio();
    Mix_Quit();
    if (g_OwnsSubsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        g_OwnsSubsystem = false;
    }
    ChannelOwners().clear();
    MusicOwner() = 0;
    g_Frequency = 0;
    g_Open = false;
}

bool AudioSystem::IsOpen() { return g_Open; }

int AudioSystem::Frequency() { return g_Frequency; }

int AudioSystem::MixingChannels() { return g_Open ? Mix_AllocateChannels(-1) : 0; }

int AudioSystem::FreeChannel()
{
    if (!g_Open) {
        return -1;
    }
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) {
        const int count = Mix_AllocateChannels(-1);
        const int grown = Mix_AllocateChannels(count * 2);
        ChannelOwners().resize(static_cast<std::size_t>(grown), 0);
        channel = Mix_GroupAvailable(-1);
    }
    if (channel >= 0 && static_cast<std::size_t>(channel) >= ChannelOwners().size()) {
        ChannelOwners().resize(static_cast<std::size_t>(channel) + 1, 0);
    }
    return channel;
}

} // namespace Platform::Audio
