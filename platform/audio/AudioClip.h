#pragma once
// A sound loaded by resource path ("Std/Sound/Coin1": .wav, then .ogg), kept per
// path. Loading only opens the file to learn its length; the samples are decoded
// the first time the clip plays as an effect, and music streams from the file.

#include <memory>
#include <string>

struct Mix_Chunk;
struct _Mix_Music;

namespace Platform::Audio {

class AudioClip {
public:
    // The clip of a resource path, or none (with a log line) when no sound file
    // serves the path, it cannot be read, or the mixer is not open.
    static std::shared_ptr<AudioClip> Load(const std::string& resourcePath);
    // Forgets the kept clips; clips still held elsewhere stay valid.
    static void ClearCache();
    static std::size_t CacheSize();

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The file name without extension, as the clip's name.
    const std::string& name() const { return m_Name; }
    const std::string& resourcePath() const { return m_ResourcePath; }
    const std::string& file() const { return m_File; }
    // Seconds of sound from start to end.
    float length() const { return m_Length; }

private:
    friend class AudioSource;
    friend class AudioSystem;
    AudioClip(std::string resourcePath, std::string file, float length);

    Mix_Chunk* Chunk();
    _Mix_Music* Music();
    void ReleaseData();

    std::string m_Name;
    std::string m_ResourcePath;
    std::string m_File;
    float m_Length = 0.0f;
    Mix_Chunk* m_Chunk = nullptr;
    _Mix_Music* m_Music = nullptr;
    bool m_ChunkFailed = false;
    bool m_MusicFailed = false;
};

} // namespace Platform::Audio
