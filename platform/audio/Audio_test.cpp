/*
 * Runs the audio code against SDL2_mixer: the fixture's tests write WAV files under a temporary
 * asset root, load them as clips by path without the extension, and play them through sources. The
 * Audio fixture opens the mixer at once; the one derived from it only arms it, so its tests can
 * see what opens it. Log messages are collected so that failures can be checked by their text. The
 * mixer, the clip cache, the log hub and the asset roots are shared by the whole process, so
 * TearDown puts them back. Sounds play in real time, so their ends are waited for with a bound.
 */
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/engine/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Platform::Audio {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Writes the low byte first, as WAV fields are stored, whatever the machine's own byte order:
// 0xfffe goes out as fe ff.
void Put16(std::ofstream& out, std::uint16_t v)
{
    const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(b, 2);
}

void Put32(std::ofstream& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) {
        out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    }
}

// How a tone's samples are stored: integer PCM of `bits`, or 32-bit float; in the
// extensible format's header; after a chunk of odd length that is not sound.
struct WavLayout {
    // Also gives the bytes per sample, as bits / 8, so a float tone needs 32 here: WriteWav puts
    // out four bytes per float sample whatever this says.
    int bits = 16;
    bool floats = false;
    bool extensible = false;
    bool chunkBeforeData = false;
};

// A sine tone.
void WriteWav(const fs::path& file, int rate, int channels, int frames, WavLayout layout = {})
{
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    const int sampleBytes = layout.bits / 8;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames * channels * sampleBytes);
    const std::uint16_t tag = layout.floats ? 3 : 1;
    const std::uint32_t fmtBytes = layout.extensible ? 40 : 16;
    // The chunk's 8-byte header, its 5 bytes and 1 byte of padding. The chunk's own size field
    // says 5, while the RIFF size counts the padding too.
    const std::uint32_t otherBytes = layout.chunkBeforeData ? 8 + 5 + 1 : 0;
    out.write("RIFF", 4);
    // Counts everything after this field: the WAVE word, the format chunk with its 8-byte header,
    // the optional chunk and the data chunk with its header. For the 0.3 second mono tone of 16
    // bits at 22050 Hz that is 4 + 8 + 16 + 0 + 8 + 13230 = 13266.
    Put32(out, 4 + 8 + fmtBytes + otherBytes + 8 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, fmtBytes);
    Put16(out, layout.extensible ? 0xfffe : tag);
    Put16(out, static_cast<std::uint16_t>(channels));
    Put32(out, static_cast<std::uint32_t>(rate));
    Put32(out, static_cast<std::uint32_t>(rate * channels * sampleBytes));
    Put16(out, static_cast<std::uint16_t>(channels * sampleBytes));
    Put16(out, static_cast<std::uint16_t>(layout.bits));
    if (layout.extensible) {
        // The bytes of the extension that follow: 2 for the valid bits, 4 for the speaker mask and
        // 16 for the sub-format. With this 2-byte field and the 16 plain bytes they make the 40 in
        // fmtBytes.
        Put16(out, 22);
        Put16(out, static_cast<std::uint16_t>(layout.bits));
        Put32(out, channels == 1 ? 0x4 : 0x3); // front centre; front left and right
        // The sub-format's GUID: the tag, then the fixed tail.
        Put16(out, tag);
        // The length is passed because the tail holds zero bytes, at which a C string would end.
        out.write("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71", 14);
    }
    if (layout.chunkBeforeData) {
        out.write("note", 4);
        Put32(out, 5);
        out.write("hello\0", 6); // padded to an even length
    }
    out.write("data", 4);
    Put32(out, dataBytes);
    for (int i = 0; i < frames; ++i) {
        const double v = 0.25 * std::sin(2.0 * 3.14159265 * 440.0 * i / rate);
        for (int c = 0; c < channels; ++c) {
            if (layout.floats) {
                const float f = static_cast<float>(v);
                std::uint32_t bits = 0;
                std::memcpy(&bits, &f, sizeof bits);
                Put32(out, bits);
            } else if (layout.bits == 8) {
                // WAV stores 8-bit samples unsigned around 128, so a tone of a quarter of full
                // scale runs from 96 to 160.
                out.put(static_cast<char>(128 + std::lround(v * 127)));
            } else {
                // Scaled to 32 bits first, then cut to its top bytes: 16-bit samples take the
                // shifts 16 and 24, 24-bit ones 8, 16 and 24.
                const auto sample = static_cast<std::int32_t>(std::lround(v * 2147483647.0));
                // The top bytes of a 32-bit sample, little end first.
                for (int b = 4 - sampleBytes; b < 4; ++b) {
                    out.put(static_cast<char>((static_cast<std::uint32_t>(sample) >> (8 * b)) & 0xff));
                }
            }
        }
    }
}

// Polls every 5 ms until the condition holds or the bound has passed on a clock that is never set
// back. It returns as soon as the condition holds, so a generous bound costs time only when a test
// fails.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds bound)
{
    const auto end = Clock::now() + bound;
    while (Clock::now() < end) {
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A last look, for a condition that came true during the final sleep.
    return condition();
}

class Audio : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Roots = Engine::Resources::Roots();
        m_Dir = fs::temp_directory_path() / ("zov_audio_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_Dir);
        Engine::Resources::SetRoots({m_Dir.string()});
        // Listening starts before the audio does, so messages from opening the mixer are collected
        // too. The callback holds this fixture's address, so TearDown must remove it before the
        // fixture is gone.
        m_Token = Core::LogHub::OnMessage().Add(
            [this](const std::string& message, const std::string&, Core::LogType) { logged.push_back(message); });
        StartAudio();
    }
    // Called last in SetUp; a derived fixture changes here how the mixer starts.
    virtual void StartAudio() { ASSERT_TRUE(AudioSystem::Init()); }
    void TearDown() override
    {
        AudioSystem::Shutdown();
        AudioClip::ClearCache();
        Core::LogHub::OnMessage().Remove(m_Token);
        Engine::Resources::SetRoots(m_Roots);
        std::error_code ec;
        fs::remove_all(m_Dir, ec);
    }

    // Writes "<path>.wav" under the test's asset root.
    void Tone(const std::string& path, double seconds, int rate = 22050, int channels = 1, WavLayout layout = {})
    {
        // Rounds to whole frames: 0.5 seconds at 11025 Hz is 5512.5, so 5513 frames are written
        // and the real length is 0.500045 seconds, inside the 1e-3 the tests allow.
        WriteWav(m_Dir / (path + ".wav"), rate, channels, static_cast<int>(std::lround(seconds * rate)), layout);
    }

    bool Logged(const std::string& part) const
    {
        for (const std::string& m : logged) {
            if (m.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::vector<std::string> logged;
    fs::path m_Dir;

private:
    std::vector<std::string> m_Roots;
    Core::EventToken m_Token = 0;
};

// Tones of every layout a clip's length is read from, and one only the mixer reads.
struct ToneRow {
    const char* path;
    double seconds;
    int rate;
    int channels;
    WavLayout layout;
    // Loading such a clip opens a mixer that was only waiting for its first sound, so tests that
    // need it closed skip the row.
    bool mixerReadsIt = false;
};

const std::vector<ToneRow>& Tones()
{
    // One vector for the whole run, returned by reference, so that iterators from separate calls
    // of Tones can be compared, as a find_if over it needs.
    static const std::vector<ToneRow> rows = {
        {"Std/Sound/Short", 0.3, 22050, 1, {}},
        {"Std/Sound/Stereo", 1.0, 44100, 2, {}},
        {"Music/Low", 0.125, 8000, 1, {.bits = 8}},
        {"Odd", 0.5, 11025, 2, {.bits = 24}},
        {"Wide", 0.25, 48000, 2, {.bits = 32}},
        {"Float", 0.4, 32000, 1, {.bits = 32, .floats = true}},
        {"Noted", 0.2, 22050, 1, {.chunkBeforeData = true}},
        {"Extensible", 0.6, 22050, 2, {.extensible = true}, true},
    };
    return rows;
}

TEST_F(Audio, ClipLengthFollowsRateChannelsAndFrames)
{
    for (const ToneRow& r : Tones()) {
        Tone(r.path, r.seconds, r.rate, r.channels, r.layout);
        const auto clip = AudioClip::Load(r.path);
        ASSERT_TRUE(clip) << r.path;
        EXPECT_NEAR(clip->length(), r.seconds, 1e-3) << r.path;
        EXPECT_EQ(clip->name(), fs::path(r.path).filename().string());
        EXPECT_EQ(clip->resourcePath(), r.path);
        EXPECT_EQ(AudioClip::Load(r.path), clip) << "kept per path";
    }
    EXPECT_EQ(AudioClip::CacheSize(), Tones().size());
}

TEST_F(Audio, MissingOrBrokenClipIsALogLineAndNoClip)
{
    EXPECT_EQ(AudioClip::Load("Std/Sound/Nothing"), nullptr);
    EXPECT_TRUE(Logged("Std/Sound/Nothing"));

    fs::create_directories(m_Dir / "Std");
    std::ofstream(m_Dir / "Std/Broken.wav") << "this is not a sound";
    EXPECT_EQ(AudioClip::Load("Std/Broken"), nullptr);
    EXPECT_TRUE(Logged("Std/Broken"));

    Tone("Outside", 0.1);
    // Std exists and Outside.wav lies right where this path leads, so only a refusal of the path
    // itself explains the missing clip.
    EXPECT_EQ(AudioClip::Load("Std/../Outside"), nullptr) << "paths stay inside the asset roots";
    EXPECT_EQ(AudioClip::CacheSize(), 0u);

    AudioSource source;
    EXPECT_FALSE(source.Play());
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, PlaysAndStops)
{
    Tone("Long", 2.0);
    AudioSource source;
    source.SetClip(AudioClip::Load("Long"));
    source.SetVolume(0.5f);
    ASSERT_TRUE(source.Play());
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    ASSERT_TRUE(source.Play()) << "a stopped source plays again";
    EXPECT_TRUE(source.IsPlaying());
    source.SetClip(nullptr);
    EXPECT_FALSE(source.IsPlaying()) << "a new clip stops the old one";
}

TEST_F(Audio, OnceEndsByItselfAfterItsLengthAndLoopedDoesNot)
{
    Tone("Blip", 0.2);
    const auto clip = AudioClip::Load("Blip");
    ASSERT_TRUE(clip);
    AudioSource once;
    AudioSource looped;
    once.SetClip(clip);
    looped.SetClip(clip);
    looped.SetLoop(true);
    const auto start = Clock::now();
    ASSERT_TRUE(once.Play());
    ASSERT_TRUE(looped.Play());
    ASSERT_TRUE(WaitUntil([&] { return !once.IsPlaying(); }, std::chrono::seconds(5)))
        << "a sound played once must end";
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    // The lower bound for the 0.2 second clip is 0.15 seconds, so an end seen slightly early still
    // passes while a sound cut off at once fails.
    EXPECT_GE(elapsed, clip->length() * 0.75) << "it ended long before its length";
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(looped.IsPlaying()) << "a looped sound goes on past its length";
    looped.Stop();
    EXPECT_FALSE(looped.IsPlaying());
}

TEST_F(Audio, ManySourcesAtOnceAndAChannelTakenOverIsNoLongerOurs)
{
    Tone("Long", 2.0);
    Tone("Tick", 0.05);
    const auto longClip = AudioClip::Load("Long");
    std::vector<std::unique_ptr<AudioSource>> sources;
    // Four more than there are channels: with 16 of them 20 sources play, and the last four only
    // start if channels are added.
    const int count = AudioSystem::MixingChannels() + 4;
    for (int i = 0; i < count; ++i) {
        sources.push_back(std::make_unique<AudioSource>());
        sources.back()->SetClip(longClip);
        ASSERT_TRUE(sources.back()->Play()) << "source " << i;
    }
    // A second pass, after every start, so a later source that took an earlier one's channel would
    // show up here. The 2 second clip leaves time for it.
    for (int i = 0; i < count; ++i) {
        EXPECT_TRUE(sources[static_cast<std::size_t>(i)]->IsPlaying()) << "source " << i;
    }
    AudioSystem::StopAll();
    sources.clear();

    AudioSource first;
    first.SetClip(AudioClip::Load("Tick"));
    ASSERT_TRUE(first.Play());
    ASSERT_TRUE(WaitUntil([&] { return !first.IsPlaying(); }, std::chrono::seconds(5)));
    // Every channel is free again: the next sound may land on the first one's.
    AudioSource second;
    second.SetClip(longClip);
    ASSERT_TRUE(second.Play());
    EXPECT_TRUE(second.IsPlaying());
    // If both landed on the same channel, that channel is busy, yet with the second source's
    // sound; the owner recorded per channel is what tells them apart.
    EXPECT_FALSE(first.IsPlaying());
    first.Stop(); // must not stop the other source's sound
    EXPECT_TRUE(second.IsPlaying());
}

TEST_F(Audio, OneMusicAtATime)
{
    Tone("Music/A", 2.0);
    Tone("Music/B", 1.0);
    AudioSource a(AudioSourceKind::Music);
    AudioSource b(AudioSourceKind::Music);
    AudioSource effect;
    a.SetClip(AudioClip::Load("Music/A"));
    // Looped, so that only the start of b can end it.
    a.SetLoop(true);
    b.SetClip(AudioClip::Load("Music/B"));
    effect.SetClip(AudioClip::Load("Music/A"));
    EXPECT_TRUE(a.IsMusic());
    ASSERT_TRUE(a.Play());
    ASSERT_TRUE(effect.Play()) << "the same clip also plays as an effect beside the music";
    EXPECT_TRUE(a.IsPlaying());
    ASSERT_TRUE(b.Play());
    EXPECT_FALSE(a.IsPlaying()) << "the newer music takes over";
    EXPECT_TRUE(b.IsPlaying());
    EXPECT_TRUE(effect.IsPlaying());
    a.Stop();
    EXPECT_TRUE(b.IsPlaying()) << "stopping a music that was taken over leaves the new one";
    EXPECT_TRUE(WaitUntil([&] { return !b.IsPlaying(); }, std::chrono::seconds(5))) << "music played once ends";
    ASSERT_TRUE(a.Play());
    a.Stop();
    EXPECT_FALSE(a.IsPlaying());
}

TEST_F(Audio, VolumeIsClampedAndFollowedWhilePlaying)
{
    Tone("Long", 2.0);
    AudioSource source;
    // Pairs of the volume given and the one kept. A NaN must end as 0: it fails every ordered
    // comparison, so a plain clamp could let it through.
    const std::vector<std::pair<float, float>> rows = {
        {0.25f, 0.25f}, {1.5f, 1.0f}, {-0.5f, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}, {1.0f, 1.0f}};
    for (const auto& [given, kept] : rows) {
        source.SetVolume(given);
        EXPECT_EQ(source.Volume(), kept) << given;
    }
    source.SetClip(AudioClip::Load("Long"));
    ASSERT_TRUE(source.Play());
    source.SetVolume(0.1f);
    EXPECT_EQ(source.Volume(), 0.1f);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(Audio, ShutdownSilencesAndClipsPlayAgainAfterANewInit)
{
    Tone("Long", 2.0);
    const auto clip = AudioClip::Load("Long");
    AudioSource source;
    source.SetClip(clip);
    ASSERT_TRUE(source.Play());
    // Done while the source plays and the clip is still held: the clip object outlives the mixer,
    // keeps its length, and needs no new load to play again after the next Init.
    AudioSystem::Shutdown();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(source.Play());
    EXPECT_EQ(AudioClip::Load("Long"), nullptr) << "no loading without the mixer";
    EXPECT_TRUE(Logged("not open"));
    EXPECT_NEAR(clip->length(), 2.0, 1e-3);

    ASSERT_TRUE(AudioSystem::Init());
    // A new Init resumes nothing: the source is silent until it is played again.
    EXPECT_FALSE(source.IsPlaying());
    ASSERT_TRUE(source.Play());
    EXPECT_TRUE(source.IsPlaying());
}

// A machine whose sound device cannot open still gets a working, silent mixer.
TEST(AudioSystemStart, FallsBackToTheSilentDriverWhenTheDeviceCannotOpen)
{
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied now, because the text getenv points to may change once setenv runs.
    const std::string saved = before ? before : "";
    ::setenv("SDL_AUDIODRIVER", "no-such-sound-device", 1);
    std::vector<std::string> logged;
    const auto token = Core::LogHub::OnMessage().Add(
        [&](const std::string& m, const std::string&, Core::LogType) { logged.push_back(m); });
    const bool open = AudioSystem::Init();
    const std::string driver = AudioSystem::DriverName();
    AudioSystem::Shutdown();
    Core::LogHub::OnMessage().Remove(token);
    // Restored before the checks, since ASSERT_FALSE below leaves the test on failure and the
    // changed variable would reach later tests. A variable that was not set is removed rather than
    // set to empty.
    if (before) {
        ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        ::unsetenv("SDL_AUDIODRIVER");
    }
    EXPECT_TRUE(open);
    EXPECT_EQ(driver, "dummy");
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(logged.front().find("sounds play silently"), std::string::npos) << logged.front();
    EXPECT_EQ(AudioSystem::DriverName(), "");
}

// The game's start: the mixer opens with the first sound.
class AudioOnFirstSound : public Audio {
protected:
    void StartAudio() override { AudioSystem::OpenOnFirstSound(); }
};

TEST_F(AudioOnFirstSound, ClipsLoadWithTheirLengthsAndTheFirstSoundOpensTheMixer)
{
    for (const ToneRow& r : Tones()) {
        // This row would open the mixer and spoil the check after the loop.
        if (r.mixerReadsIt) {
            continue;
        }
        Tone(r.path, r.seconds, r.rate, r.channels, r.layout);
        const auto clip = AudioClip::Load(r.path);
        ASSERT_TRUE(clip) << r.path;
        EXPECT_NEAR(clip->length(), r.seconds, 1e-3) << r.path;
    }
    EXPECT_FALSE(AudioSystem::IsOpen()) << "the headers gave every length";
    EXPECT_EQ(AudioSystem::MixingChannels(), 0);

    AudioSource music(AudioSourceKind::Music);
    music.SetClip(AudioClip::Load("Std/Sound/Stereo"));
    EXPECT_FALSE(music.IsPlaying());
    ASSERT_TRUE(music.Play());
    EXPECT_TRUE(AudioSystem::IsOpen());
    EXPECT_EQ(AudioSystem::DriverName(), "dummy");
    EXPECT_TRUE(music.IsPlaying());
    AudioSource effect;
    effect.SetClip(AudioClip::Load("Float"));
    ASSERT_TRUE(effect.Play()) << "the open mixer plays on";
    EXPECT_TRUE(effect.IsPlaying());
}

TEST_F(AudioOnFirstSound, AClipOnlyTheMixerReadsOpensItToLearnItsLength)
{
    const auto row = std::find_if(Tones().begin(), Tones().end(), [](const ToneRow& r) { return r.mixerReadsIt; });
    ASSERT_NE(row, Tones().end());
    Tone(row->path, row->seconds, row->rate, row->channels, row->layout);
    const auto clip = AudioClip::Load(row->path);
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length(), row->seconds, 1e-3);
    EXPECT_TRUE(AudioSystem::IsOpen());

    // A file that is no sound: the mixer says so, as when it was open from the start.
    AudioSystem::Shutdown();
    // Shutdown also forgets a waiting start, so it has to be armed again; the mixer is then closed
    // when the broken file is loaded.
    AudioSystem::OpenOnFirstSound();
    std::ofstream(m_Dir / "Broken.wav") << "this is not a sound";
    EXPECT_EQ(AudioClip::Load("Broken"), nullptr);
    EXPECT_TRUE(Logged("Audio clip could not be read: Broken"));
}

TEST_F(AudioOnFirstSound, AShutdownBeforeAnySoundOpensNothingLater)
{
    Tone("Blip", 0.2);
    Tone("Other", 0.2);
    // Loaded from its header while the mixer waits, so the source below has a real clip and Play
    // can fail only for want of a mixer.
    const auto clip = AudioClip::Load("Blip");
    ASSERT_TRUE(clip);
    AudioSystem::Shutdown();
    AudioSource source;
    source.SetClip(clip);
    EXPECT_FALSE(source.Play());
    EXPECT_FALSE(AudioSystem::IsOpen());
    EXPECT_EQ(AudioClip::Load("Other"), nullptr);
    EXPECT_TRUE(Logged("Audio clip not loaded, the audio system is not open: Other"));
}

TEST_F(Audio, OneShotAtAPointPlaysOnItsOwnUntilItEnds)
{
    Tone("Blip", 0.2);
    const auto clip = AudioClip::Load("Blip");
    ASSERT_TRUE(clip);
    ASSERT_TRUE(AudioSource::PlayClipAtPoint(clip, {3.0f, -2.0f, 0.0f}, 0.05f));
    ASSERT_TRUE(AudioSource::PlayClipAtPoint(clip, {1.0f, 4.0f, 0.0f}, 0.05f));
    // Read right after the starts, well within the 0.2 seconds that both sounds last.
    EXPECT_EQ(AudioSource::PlayingOneShots(), 2u) << "nothing holds them, yet they play";
    EXPECT_FLOAT_EQ(AudioSource::LastOneShotPosition().y, 4.0f);
    EXPECT_TRUE(WaitUntil([] { return AudioSource::PlayingOneShots() == 0; }, std::chrono::seconds(5)))
        << "a one-shot sound ends by itself and is forgotten";
    EXPECT_FALSE(AudioSource::PlayClipAtPoint(nullptr, {}, 1.0f)) << "no clip: nothing plays";
}

} // namespace
} // namespace Platform::Audio
