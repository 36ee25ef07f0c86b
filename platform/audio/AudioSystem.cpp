/*
 * Opens and closes the SDL mixer and holds the state that sources and clips share: the owner id of
 * each channel and of the music, and the set of live clips. The device opens at once through Init,
 * or later when Ready finds the settings left by OpenOnFirstSound. Shutdown takes things down in a
 * fixed order: sounds, decoded data, mixer, then SDL's audio if it was started here.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/MixerLibrary.h"
#include "platform/core/Log.h"

#include <SDL.h>

#include <optional>
#include <string>

namespace Platform::Audio {

namespace {
bool g_Open = false;
// Set when TryOpen itself started SDL's audio, so that Shutdown does not quit a subsystem someone
// else started.
bool g_OwnsSubsystem = false;
int g_Frequency = 0;
// The settings the first sound opens the mixer with, while it is to open then.
std::optional<AudioSettings> g_OnFirstSound;
} // namespace

// Indexed by channel number; each entry is the id of the source that last started there, or 0.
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

namespace {

// Opens the device, on the given driver when one is named; on failure leaves SDL's
// audio as it found it.
bool TryOpen(const AudioSettings& settings, const char* driver, std::string& error)
{
    if (driver) {
        // SDL reads the hint while its audio starts, so it must be set before that and is reset on
        // the way out, after success or failure.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    }
    bool started = false;
    bool ok = true;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        started = ok;
        if (!ok) {
            error = SDL_GetError();
        }
    }
    if (ok && Mixer().OpenAudio(settings.frequency, MIX_DEFAULT_FORMAT, settings.outputChannels,
                                settings.bufferSamples) != 0) {
        error = Mix_GetError();
        ok = false;
        // Undoes only a start made by this call; audio that was already running stays up.
        if (started) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            started = false;
        }
    }
    if (driver) {
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    g_OwnsSubsystem = g_OwnsSubsystem || started;
    return ok;
}

} // namespace

bool AudioSystem::Init(AudioSettings settings)
{
    if (g_Open) {
        return true;
    }
    // Cleared before the attempt, so a failed deferred opening is not repeated, with its log
    // lines, for every later sound. IsStarted then turns false as well.
    g_OnFirstSound.reset();
    const MixerLibrary& mixer = Mixer();
    if (!mixer.failure.empty()) {
        Core::LogError("Audio mixer could not open: " + mixer.failure);
        return false;
    }
    const int wanted = MIX_INIT_OGG;
    // Init returns the formats it could enable. A missing OGG decoder is only a warning, since
    // other formats can still play.
    if ((mixer.Init(wanted) & wanted) != wanted) {
        Core::LogWarning(std::string("OGG sounds are not available: ") + Mix_GetError());
    }
    std::string error;
    bool open = TryOpen(settings, nullptr, error);
    // Another driver can be chosen only while SDL's audio is down, so there is no silent fallback
    // when it was already running.
    if (!open && !SDL_WasInit(SDL_INIT_AUDIO)) {
        // No sound device: the game still runs, with sounds that play in silence
        // for their length, rather than a log line for every sound it plays.
        Core::LogWarning("No sound device (" + error + "); sounds play silently");
        open = TryOpen(settings, "dummy", error);
    }
    if (!open) {
        Core::LogError("Audio mixer could not open: " + error);
        mixer.Quit();
        return false;
    }
    Uint16 format = 0;
    int channels = 0;
    mixer.QuerySpec(&g_Frequency, &format, &channels);
    // A count of zero or less becomes 16. The owner list is sized by what the mixer really
    // allocated, not by what was asked for.
    const int mixing = mixer.AllocateChannels(settings.mixingChannels > 0 ? settings.mixingChannels : 16);
    ChannelOwners().assign(static_cast<std::size_t>(mixing), 0);
    MusicOwner() = 0;
    g_Open = true;
    return true;
}

void AudioSystem::OpenOnFirstSound(AudioSettings settings)
{
    if (!g_Open) {
        g_OnFirstSound = settings;
    }
}

bool AudioSystem::IsStarted()
{
    return g_Open || g_OnFirstSound.has_value();
}

bool AudioSystem::Ready()
{
    if (g_Open || !g_OnFirstSound) {
        return g_Open;
    }
    // Init takes its settings by value, so clearing the stored ones inside it does not touch the
    // copy in use.
    return Init(*g_OnFirstSound);
}

std::string AudioSystem::DriverName()
{
    const char* name = g_Open ? SDL_GetCurrentAudioDriver() : nullptr;
    return name ? name : "";
}

void AudioSystem::StopAll()
{
    if (!g_Open) {
        return;
    }
    // Channel -1 means all channels. The owner ids stay, but IsPlaying also asks the mixer and so
    // turns false.
    Mixer().HaltChannel(-1);
    Mixer().HaltMusic();
}

void AudioSystem::Shutdown()
{
    // Done even when the device never opened, so that a later sound does not open it after
    // shutdown.
    g_OnFirstSound.reset();
    if (!g_Open) {
        return;
    }
    StopAll();
    // The one-shots go while the mixer is still open, and their hold on their clips ends with
    // them.
    AudioSource::StopOneShots();
    // Decoded data is in the open device's format: it cannot outlive the device.
    for (AudioClip* clip : LiveClips()) {
        clip->ReleaseData();
    }
    // Must follow the loop: destroying a clip erases it from LiveClips, which would disturb the
    // iteration.
    AudioClip::ClearCache();
    Mixer().CloseAudio();
    Mixer().Quit();
    if (g_OwnsSubsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        g_OwnsSubsystem = false;
    }
    ChannelOwners().clear();
    MusicOwner() = 0;
    g_Frequency = 0;
    // Cleared near the end because StopAll does nothing once this is false.
    g_Open = false;
}

bool AudioSystem::IsOpen()
{
    return g_Open;
}

int AudioSystem::MixingChannels()
{
    // An argument of -1 asks for the channel count without changing it.
    return g_Open ? Mixer().AllocateChannels(-1) : 0;
}

int AudioSystem::FreeChannel()
{
    if (!g_Open) {
        return -1;
    }
    const MixerLibrary& mixer = Mixer();
    int channel = mixer.GroupAvailable(-1);
    if (channel < 0) {
        const int count = mixer.AllocateChannels(-1);
        // With all 16 channels busy this makes 32 and the new ones are free. Growing leaves the
        // playing channels alone, and resize keeps their owners while giving the new entries 0.
        const int grown = mixer.AllocateChannels(count * 2);
        ChannelOwners().resize(static_cast<std::size_t>(grown), 0);
        channel = mixer.GroupAvailable(-1);
    }
    // Play indexes the owner list with the result, so the list must reach that channel even if the
    // mixer has more channels than were recorded here.
    if (channel >= 0 && static_cast<std::size_t>(channel) >= ChannelOwners().size()) {
        ChannelOwners().resize(static_cast<std::size_t>(channel) + 1, 0);
    }
    return channel;
}

} // namespace Platform::Audio
