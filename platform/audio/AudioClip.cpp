#include "platform/audio/AudioClip.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/engine/Resources.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <map>

namespace Platform::Audio {

namespace {

std::map<std::string, std::shared_ptr<AudioClip>>& Cache()
{
    static std::map<std::string, std::shared_ptr<AudioClip>> cache;
    // Entries held by the cache alone go when the engine releases unused assets.
    static const bool releasable = [] {
        Engine::Resources::AddUnusedAssetsReleaser([] {
            std::size_t dropped = 0;
            for (auto it = cache.begin(); it != cache.end();) {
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
    if (!chunk || Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency <= 0 || channels <= 0) {
        return -1.0;
    }
    const int bytesPerFrame = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    return static_cast<double>(chunk->alen) / bytesPerFrame / frequency;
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
    if (!AudioSystem::IsOpen()) {
        Core::LogWarning("Audio clip not loaded, the audio system is not open: " + resourcePath);
        return nullptr;
    }

    // The stream knows the length without decoding the whole file.
    double seconds = -1.0;
    if (Mix_Music* music = Mix_LoadMUS(file->c_str())) {
        seconds = Mix_MusicDuration(music);
        Mix_FreeMusic(music);
    }
    std::shared_ptr<AudioClip> clip(new AudioClip(resourcePath, *file, 0.0f));
    if (seconds < 0.0) {
        // Not streamable or of unknown length: decode it now and measure that.
        seconds = ChunkSeconds(clip->Chunk());
    }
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
    if (!m_Chunk && !m_ChunkFailed && AudioSystem::IsOpen()) {
        m_Chunk = Mix_LoadWAV(m_File.c_str());
        if (!m_Chunk) {
            m_ChunkFailed = true;
            Core::LogWarning("Audio clip could not be decoded: " + m_ResourcePath + " (" + Mix_GetError() + ")");
        }
    }
    return m_Chunk;
}

_Mix_Music* AudioClip::Music()
{
    if (!m_Music && !m_MusicFailed && AudioSystem::IsOpen()) {
        m_Music = Mix_LoadMUS(m_File.c_str());
        if (!m_Music) {
            m_MusicFailed = true;
            Core::LogWarning("Audio clip could not be streamed: " + m_ResourcePath + " (" + Mix_GetError() + ")");
        }
    }
    return m_Music;
}

void AudioClip::ReleaseData()
{
    if (m_Chunk) {
        Mix_FreeChunk(m_Chunk);
        m_Chunk = nullptr;
    }
    if (m_Music) {
        Mix_FreeMusic(m_Music);
        m_Music = nullptr;
    }
    m_ChunkFailed = false;
    m_MusicFailed = false;
}

} // namespace Platform::Audio
