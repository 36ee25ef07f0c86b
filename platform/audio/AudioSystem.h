#pragma once
// The mixer: SDL2_mixer on SDL's audio (SDL's dummy driver in tests and on machines
// without a sound card), opened once, at start or with the first sound, and closed
// at the end. Without an open mixer, or one to open with the first sound, clips do
// not load and sources stay silent; nothing fails harder. A machine without a sound
// device gets SDL's dummy driver: sounds play in silence.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace Platform::Audio {

class AudioClip;

struct AudioSettings {
    int frequency = 44100;
    int outputChannels = 2;
    int bufferSamples = 1024;
    // Mixing channels to start with; more are added when every one is busy.
    int mixingChannels = 16;
};

class AudioSystem {
public:
    // Opens the mixer; true when it is open (also when it already was). A failure is
    // logged and returns false.
    static bool Init(AudioSettings settings = {});
    // Opens nothing yet: the mixer's library loads and the device opens (as Init
    // does) with the first sound that plays, or the first clip whose length only
    // the mixer can read. Clips load meanwhile. A start that plays no sound before
    // its first frame maps none of the mixer's codec libraries.
    static void OpenOnFirstSound(AudioSettings settings = {});
    // Stops every sound, frees every decoded clip and closes the mixer (or forgets
    // that it was to open).
    static void Shutdown();
    static bool IsOpen();
    // The SDL audio driver in use ("pulseaudio", "dummy", ...); empty when closed.
    static std::string DriverName();
    static int MixingChannels();
    static void StopAll();

private:
    friend class AudioClip;
    friend class AudioSource;

    // Which source last started on each mixing channel: a channel that another
    // source has taken no longer plays for the first one.
    static std::vector<std::uint64_t>& ChannelOwners();
    static std::uint64_t& MusicOwner();
    // Open, or to open with the first sound: clips may load.
    static bool IsStarted();
    // True when the mixer is open, opening it now when it was to open with the
    // first sound (once: a failure is not tried again at every sound).
    static bool Ready();
    // A channel that plays nothing, adding channels when all are busy; -1 when closed.
    static int FreeChannel();
    static std::set<AudioClip*>& LiveClips();
};

} // namespace Platform::Audio
