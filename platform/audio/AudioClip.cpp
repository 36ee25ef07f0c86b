/*
 * Turns resource paths into shared clips and gives their sound data to the mixer on demand. Load
 * answers from a cache per path, or finds the file and measures it by the cheapest means that
 * works: the WAV header, then the stream, then a full decode. Chunk and Music fetch the data on
 * first use and remember a failure until ReleaseData. Each clip is listed in AudioSystem's live
 * set from construction to destruction, so that shutdown can also free the data of clips held by
 * callers.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/AudioSystem.h"
#include "platform/audio/MixerLibrary.h"
#include "platform/core/Log.h"
#include "platform/engine/Resources.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

namespace Platform::Audio {

namespace {

// The releaser is registered by a static initializer, so that happens once, on the first call,
// however many follow.
std::map<std::string, std::shared_ptr<AudioClip>>& Cache()
{
    static std::map<std::string, std::shared_ptr<AudioClip>> cache;
    // Entries held by the cache alone go when the engine releases unused assets.
    static const bool releasable = [] {
        Engine::Resources::AddUnusedAssetsReleaser([] {
            std::size_t dropped = 0;
            for (auto it = cache.begin(); it != cache.end();) {
                // A count of one is the cache's own reference. Erasing the entry then destroys the
                // clip and frees its mixer data.
                if (it->second.use_count() == 1) {
                    it = cache.erase(it);
                    ++dropped;
                } else {
                    ++it;
                }
            }
            return dropped;
        });
        return true;
    }();
    (void)releasable;
    return cache;
}

// Length of a decoded chunk in the open device's format.
double ChunkSeconds(const Mix_Chunk* chunk)
{
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // QuerySpec gives 0 when no device is open. The negative result tells Load that the length is
    // unknown.
    if (!chunk || Mixer().QuerySpec(&frequency, &format, &channels) == 0 || frequency <= 0 || channels <= 0) {
        return -1.0;
    }
    // For 16-bit stereo a frame is 16 / 8 * 2 = 4 bytes, so 176400 bytes at 44100 Hz are 44100
    // frames, or one second.
    const int bytesPerFrame = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    return static_cast<double>(chunk->alen) / bytesPerFrame / frequency;
}

// Built byte by byte, so the host's byte order does not matter: 44 AC 00 00 in hex gives 44100.
// Each byte is widened before its shift, because a high b[3] moved by 24 would not fit a signed
// int.
std::uint32_t Little32(const unsigned char* b)
{
    return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
           static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
}

std::uint16_t Little16(const unsigned char* b)
{
    return static_cast<std::uint16_t>(b[0] | b[1] << 8);
}

// The length of a plain WAV file (integer PCM of 8 to 32 bits or 32-bit float, up to
// eight channels, the format before the samples, every sample in the file) read
// from its header, so that loading the clip needs no mixer. None for any other
// file: the mixer reads those.
std::optional<double> WavSeconds(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    in.seekg(0, std::ios::end);
    const auto size = static_cast<std::uint64_t>(in.tellg());
    std::uint64_t at = sizeof riff;
    std::uint32_t rate = 0;
    std::uint16_t blockAlign = 0;
    // at is the offset of the next chunk header, which needs eight bytes. It is 64 bits wide, so
    // adding a 32-bit chunk length cannot wrap it around.
    while (at + 8 <= size) {
        unsigned char header[8];
        if (!in.seekg(static_cast<std::streamoff>(at)) || !in.read(reinterpret_cast<char*>(header), sizeof header)) {
            return std::nullopt;
        }
        const std::uint64_t length = Little32(header + 4);
        at += 8;
        if (std::memcmp(header, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            // A longer format chunk is accepted, but only its first 16 bytes are read; the seek at
            // the top of the loop skips the rest.
            if (length < sizeof fmt || !in.read(reinterpret_cast<char*>(fmt), sizeof fmt)) {
                return std::nullopt;
            }
            const std::uint16_t tag = Little16(fmt);
            const std::uint16_t channels = Little16(fmt + 2);
            const std::uint16_t bits = Little16(fmt + 14);
            const bool pcm = tag == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            const bool floats = tag == 3 && bits == 32;
            rate = Little32(fmt + 4);
            blockAlign = Little16(fmt + 12);
            // The frame size must agree with the format, for example 2 * 16 / 8 = 4 for 16-bit
            // stereo, since the length below is divided by it.
            if (!(pcm || floats) || channels < 1 || channels > 8 || rate == 0 || blockAlign != channels * bits / 8) {
                return std::nullopt;
            }
        } else if (std::memcmp(header, "data", 4) == 0) {
            // A zero blockAlign means that no format chunk came before the samples. The
            // subtraction cannot go below zero, as the loop condition left room for this header.
            if (blockAlign == 0 || length == 0 || length > size - at) {
                return std::nullopt;
            }
            // The integer division leaves out an incomplete last frame.
            return static_cast<double>(length / blockAlign) / rate;
        }
        // Chunks are padded to an even length.
        at += length + (length & 1);
    }
    return std::nullopt;
}

} // namespace

AudioClip::AudioClip(std::string resourcePath, std::string file, float length)
    : m_Name(std::filesystem::path(file).stem().string()), m_ResourcePath(std::move(resourcePath)),
      m_File(std::move(file)), m_Length(length)
{
    AudioSystem::LiveClips().insert(this);
}

AudioClip::~AudioClip()
{
    // The live set holds raw pointers, so the clip must leave it before it is gone.
    AudioSystem::LiveClips().erase(this);
    ReleaseData();
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& resourcePath)
{
    auto& cache = Cache();
    if (const auto it = cache.find(resourcePath); it != cache.end()) {
        return it->second;
    }
    const auto file = Engine::Resources::FindFile(resourcePath, Engine::AssetKind::Sound);
    if (!file) {
        Core::LogWarning("Audio clip not found: " + resourcePath);
        return nullptr;
    }
    // Tested after the cache, so a kept clip is returned even with the system closed. IsStarted is
    // also true while opening waits for the first sound, so this test opens no device.
    if (!AudioSystem::IsStarted()) {
        Core::LogWarning("Audio clip not loaded, the audio system is not open: " + resourcePath);
        return nullptr;
    }

    // The constructor is private, out of reach of make_shared. The zero length stands only until
    // one has been measured.
    std::shared_ptr<AudioClip> clip(new AudioClip(resourcePath, *file, 0.0f));
    double seconds = WavSeconds(*file).value_or(-1.0);
    // Ready comes second because it may open the device, which a readable WAV header makes
    // unnecessary.
    if (seconds < 0.0 && AudioSystem::Ready()) {
        // The stream knows the length without decoding the whole file.
        if (Mix_Music* music = Mixer().LoadMUS(file->c_str())) {
            seconds = Mixer().MusicDuration(music);
            Mixer().FreeMusic(music);
        }
        if (seconds < 0.0) {
            // Not streamable or of unknown length: decode it now and measure that.
            seconds = ChunkSeconds(clip->Chunk());
        }
    }
    // Returning before the clip is cached destroys it, and a later Load of the same path tries
    // again.
    if (seconds < 0.0) {
        Core::LogWarning("Audio clip could not be read: " + resourcePath + " (" + Mix_GetError() + ")");
        return nullptr;
    }
    clip->m_Length = static_cast<float>(seconds);
    cache.emplace(resourcePath, clip);
    return clip;
}

void AudioClip::ClearCache()
{
    Cache().clear();
}

std::size_t AudioClip::CacheSize()
{
    return Cache().size();
}

Mix_Chunk* AudioClip::Chunk()
{
    // Ready is asked last, so a clip that already has its data or has failed never opens the
    // device. A failed decode sets the flag and is logged once; a mixer that is not ready sets
    // nothing, so a later call may still succeed. Callers must expect null.
    if (!m_Chunk && !m_ChunkFailed && AudioSystem::Ready()) {
        m_Chunk = Mixer().LoadWAV(m_File.c_str());
        if (!m_Chunk) {
            m_ChunkFailed = true;
            Core::LogWarning("Audio clip could not be decoded: " + m_ResourcePath + " (" + Mix_GetError() + ")");
        }
    }
    return m_Chunk;
}

// Works like Chunk, but with a handle and a failure flag of its own, so a file that cannot be
// decoded as an effect may still stream.
_Mix_Music* AudioClip::Music()
{
    if (!m_Music && !m_MusicFailed && AudioSystem::Ready()) {
        m_Music = Mixer().LoadMUS(m_File.c_str());
        if (!m_Music) {
            m_MusicFailed = true;
            Core::LogWarning("Audio clip could not be streamed: " + m_ResourcePath + " (" + Mix_GetError() + ")");
        }
    }
    return m_Music;
}

// Runs from the destructor and from the system's shutdown, and may be called repeatedly since the
// pointers are nulled. Clearing the failure flags gives the file a new attempt when a device opens
// again.
void AudioClip::ReleaseData()
{
    if (m_Chunk) {
        Mixer().FreeChunk(m_Chunk);
        m_Chunk = nullptr;
    }
    if (m_Music) {
        Mixer().FreeMusic(m_Music);
        m_Music = nullptr;
    }
    m_ChunkFailed = false;
    m_MusicFailed = false;
}

} // namespace Platform::Audio
