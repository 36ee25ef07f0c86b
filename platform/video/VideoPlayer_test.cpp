// The shipped end video decoded for real, and a player stepped on the virtual clock.

#include "platform/video/VideoClip.h"
#include "platform/video/VideoPlayer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/testing/HeadlessWindow.h"
#include "platform/testing/PixelColour.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <link.h>

#include <cstring>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Platform::Video {
namespace {

const bool g_Window = Testing::HeadlessWindow::Register();

bool AvFormatLoaded()
{
    return dl_iterate_phdr(
               [](dl_phdr_info* info, size_t, void*) {
                   return info->dlpi_name != nullptr && std::strstr(info->dlpi_name, "libavformat") != nullptr ? 1 : 0;
               },
               nullptr) != 0;
}

// Found before any test runs: every library the program links is loaded by then.
const bool g_AvFormatLoadedAtStart = AvFormatLoaded();

// The clip's picture rate and length, as scripts/generate-end-video writes them.
constexpr int Rate = 12;
constexpr int Pictures = 246;

std::string EndVideo()
{
    const auto file = Engine::Resources::FindFile("Video/EndVideo", Engine::AssetKind::Video);
    EXPECT_TRUE(file.has_value());
    return file.value_or("");
}

// The colours the script paints: the ground along the bottom, the sky at the top
// left going from night to morning. Encoding blurs them a little.
constexpr Core::Color32 Ground{46, 92, 60, 255};
constexpr Core::Color32 NightSky{12, 20, 48, 255};
constexpr Core::Color32 MorningSky{92, 160, 220, 255};
constexpr int Tolerance = 12;

Core::Color32 At(const std::vector<Core::Color32>& pixels, int x, int yFromBottom)
{
    return pixels[yFromBottom * 320 + x];
}

TEST(VideoClip, DecodesEveryPictureInOrderWithTheScriptsColours)
{
    VideoClip clip(EndVideo());
    ASSERT_EQ(clip.width(), 320);
    ASSERT_EQ(clip.height(), 180);
    EXPECT_NEAR(clip.duration(), 20.5, 0.01);

    std::vector<Core::Color32> pixels;
    std::vector<Core::Color32> first;
    double seconds = -1.0;
    double last = -1.0;
    int count = 0;
    while (clip.DecodeNext(pixels, seconds)) {
        ASSERT_EQ(pixels.size(), 320u * 180u);
        EXPECT_NEAR(seconds, static_cast<double>(count) / Rate, 1e-6);
        EXPECT_GT(seconds, last);
        last = seconds;
        if (count == 0) {
            first = pixels;
        }
        ++count;
    }
    EXPECT_EQ(count, Pictures);
    EXPECT_FALSE(clip.DecodeNext(pixels, seconds));
    // Bottom row first: the ground is at row 0, the sky at the last row.
    EXPECT_TRUE(Testing::ColourNear(At(first, 4, 2), Ground, Tolerance));
    EXPECT_TRUE(Testing::ColourNear(At(first, 4, 177), NightSky, Tolerance));
    EXPECT_TRUE(Testing::ColourNear(At(pixels, 4, 177), MorningSky, Tolerance));
}

// The codec libraries come with the first clip, not with the program's start.
TEST(VideoClip, TheDecoderLibrariesLoadWithTheFirstClip)
{
    EXPECT_FALSE(g_AvFormatLoadedAtStart);
    VideoClip clip(EndVideo());
    EXPECT_TRUE(AvFormatLoaded());
}

// Each case: a file that cannot be played, and whether opening already fails.
TEST(VideoClip, UnplayableFilesFailWithAVideoError)
{
    const auto folder = std::filesystem::temp_directory_path() / "zov-video-test";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "text.mp4") << "not a video at all\n";
    {
        std::ifstream in(EndVideo(), std::ios::binary);
        std::vector<char> head(4096);
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        std::ofstream(folder / "cut.mp4", std::ios::binary).write(head.data(), in.gcount());
    }
    {
        // A sound without pictures: the container opens, then the clip fails
        // (and the leak check sees whether what was opened is freed).
        const auto le = [](std::ofstream& out, std::uint32_t v, int bytes) {
            for (int i = 0; i < bytes; ++i) {
                out.put(static_cast<char>((v >> (8 * i)) & 0xff));
            }
        };
        std::ofstream wav(folder / "sound.wav", std::ios::binary);
        const std::uint32_t samples = 8000;
        wav << "RIFF";
        le(wav, 36 + samples * 2, 4);
        wav << "WAVEfmt ";
        le(wav, 16, 4);
        le(wav, 1, 2);     // PCM
        le(wav, 1, 2);     // mono
        le(wav, 8000, 4);  // samples a second
        le(wav, 16000, 4); // bytes a second
        le(wav, 2, 2);
        le(wav, 16, 2);
        wav << "data";
        le(wav, samples * 2, 4);
        for (std::uint32_t i = 0; i < samples; ++i) {
            le(wav, 0, 2);
        }
    }
    for (const auto* name : {"missing.mp4", "text.mp4", "cut.mp4", "sound.wav"}) {
        SCOPED_TRACE(name);
        bool failed = false;
        try {
            VideoClip clip((folder / name).string());
            std::vector<Core::Color32> pixels;
            double seconds = 0.0;
            while (clip.DecodeNext(pixels, seconds)) {
            }
        } catch (const VideoError& e) {
            failed = true;
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
        EXPECT_TRUE(failed);
    }
    std::filesystem::remove_all(folder);
}

class VideoPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto plane = Engine::GameObject::Create("VideoPlane");
        plane->AddComponent<Render::MeshRenderer>()->SetMaterial(
            std::make_shared<Render::Material>("Unlit/Transparent"));
        player = plane->AddComponent<VideoPlayer>();
        player->errorReceived.Add([this](const std::string& message) { errors.push_back(message); });
    }
    Testing::TestLoop loop;
    std::shared_ptr<VideoPlayer> player;
    std::vector<std::string> errors;
};

TEST_F(VideoPlayerTest, ShowsThePictureDueAtTheGameTimeOnTheRenderersTexture)
{
    player->clip = "Video/EndVideo";
    ASSERT_TRUE(player->Play());
    const auto renderer = player->gameObject()->GetComponent<Render::MeshRenderer>();
    ASSERT_EQ(renderer->material()->mainTexture(), player->texture());
    EXPECT_EQ(player->framesShown(), 1);

    // A long frame uploads only the newest picture due.
    loop.Step(0.02);
    const int shown = player->framesShown();
    loop.Step(0.3);
    EXPECT_EQ(player->framesShown(), shown + 1);
    const int due = static_cast<int>(player->time() * Rate + 1e-6);
    EXPECT_GE(due, 3);
    VideoClip clip(EndVideo());
    std::vector<Core::Color32> expected;
    double seconds = 0.0;
    for (int i = 0; i <= due; ++i) {
        ASSERT_TRUE(clip.DecodeNext(expected, seconds));
    }
    EXPECT_EQ(player->texture()->GetPixels32(), expected);

    // Past the end the player stops and the last picture stays.
    loop.Steps(90, 0.25);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(Testing::ColourNear(player->texture()->GetPixel32(4, 177), MorningSky, Tolerance));
    EXPECT_TRUE(errors.empty());
}

TEST_F(VideoPlayerTest, AClipThatIsNotThereIsAnErrorAndNoPlayback)
{
    Testing::LogCapture log;
    player->clip = "Video/NoSuchClip";
    EXPECT_FALSE(player->Play());
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(errors, (std::vector<std::string>{"Video not found: Video/NoSuchClip"}));
    EXPECT_TRUE(log.Contains("Video not found: Video/NoSuchClip"));
    loop.Step(0.5);
    EXPECT_EQ(player->framesShown(), 0);
}

} // namespace
} // namespace Platform::Video
