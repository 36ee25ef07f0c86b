/*
 * Checks textures and render targets by the pixels that come out of them, comparing CPU pixels,
 * blitted copies and PNG files exactly. Tests that need the picture files run on a fixture that
 * puts the test data folder first among the resource roots and empties the per-path cache; the
 * others make their textures in code. Pixels travel from a file or SetPixel32 into CPU memory,
 * through Apply and a draw to the GPU, and back through ReadAll or ReadPixels. The resource roots,
 * the cache and the active render target are shared by the whole process, so a test has to leave
 * them as it found them.
 */
#include "platform/render/Texture.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <limits>

using namespace Platform::Render;
using Platform::Core::Color32;
using Platform::Core::Rect;
using Platform::Engine::Resources;

namespace {

struct WithTestAssets : ::testing::Test {
    // Filled before the constructor body runs, so it holds the roots as they were before the test
    // folder is added.
    std::vector<std::string> saved = Resources::Roots();
    WithTestAssets()
    {
        auto roots = saved;
        // Placed in front so that the test folder comes first among the roots. The environment
        // variable must be set, as a std::string cannot be built from the null pointer getenv
        // gives for an unset one.
        roots.insert(roots.begin(), std::string(std::getenv("ZOVUDEDU_TESTDATA")) + "/testdata");
        Resources::SetRoots(roots);
        // Done after the roots change: a texture kept for the same path from an earlier test would
        // otherwise be handed out, already decoded or altered.
        Texture::ClearCache();
    }
    // Runs even when a fatal assertion leaves the test body early, so the next test does not
    // inherit these roots, textures or an active target.
    ~WithTestAssets() override
    {
        Resources::SetRoots(saved);
        Texture::ClearCache();
        RenderTexture::SetActive(nullptr);
    }
};

using TextureLoading = WithTestAssets;

TEST_F(TextureLoading, SvgLoadsByResourcePathWithRowZeroAtTheBottom)
{
    const auto t = Texture::Load("Test/Quarters");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width(), 8);
    EXPECT_EQ(t->height(), 8);
    // The picture's top-left quarter is red: top rows are the high ones.
    EXPECT_EQ(t->GetPixel32(1, 6), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(t->GetPixel32(6, 6), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(t->GetPixel32(1, 1), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(t->GetPixel32(6, 1), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(Texture::Load("Test/Quarters"), t) << "kept per path";
}

TEST_F(TextureLoading, SvgOfWholePixelSizeIsRasterisedOnFirstUseAsALoadOfTheFileIs)
{
    const auto file = std::string(std::getenv("ZOVUDEDU_TESTDATA")) + "/testdata/Test/Quarters.svg";
    // The reference for the loop below. It is loaded by file path, so it is a separate object from
    // the textures kept by resource path, and clearing the cache does not touch it.
    const auto eager = Texture::LoadFile(file);
    ASSERT_NE(eager, nullptr);
    // A draw uploads the pixels and lets go of them: a read decodes them again.
    struct Use {
        const char* what;
        void (*use)(Texture&);
        bool decodedAfter;
    };
    const Use uses[] = {
        {"a read", [](Texture& t) { (void)t.GetPixel32(0, 0); }, true},
        {"the opacity test", [](Texture& t) { (void)t.IsOpaque(); }, true},
        {"a draw", [](Texture& t) { (void)t.NativeHandle(); }, false},
        {"a change",
         [](Texture& t) {
             t.SetPixel32(0, 0, {1, 2, 3, 4});
         },
         true},
    };
    for (const Use& u : uses) {
        // Without this, the second use would get the texture the first one already decoded, and
        // the check for an undecoded start would fail.
        Texture::ClearCache();
        const auto t = Texture::Load("Test/Quarters");
        ASSERT_NE(t, nullptr);
        EXPECT_FALSE(t->decoded()) << u.what;
        EXPECT_EQ(t->width(), 8);
        EXPECT_EQ(t->height(), 8);
        u.use(*t);
        // Checked before the pixels are compared, because GetPixels32 decodes by itself and would
        // hide what the use left behind.
        EXPECT_EQ(t->decoded(), u.decodedAfter) << u.what;
        std::vector<Color32> expected = eager->GetPixels32();
        if (std::string(u.what) == "a change") {
            // Index 0 is pixel (0, 0), the bottom-left corner. The other 63 pixels must still be
            // the picture's: the change decodes first and then writes over one pixel.
            expected[0] = {1, 2, 3, 4};
        }
        EXPECT_EQ(t->GetPixels32(), expected) << u.what;
    }
    // A size in other units than pixels is left to the decoder, at once.
    const auto inches = Texture::Load("Test/QuartersInInches");
    ASSERT_NE(inches, nullptr);
    EXPECT_TRUE(inches->decoded());
    // Test/Quarters has blue at (1, 1), so green here also tells the two pictures apart.
    EXPECT_EQ(inches->GetPixel32(1, 1), (Color32{0, 255, 0, 255}));
}

// Each case: a picture read from its file, whose CPU pixels go once the GPU has
// them; the GPU copy is read back through a blit.
TEST_F(TextureLoading, APictureLetsGoOfItsUploadedPixelsAndDecodesThemAgainWhenReadOrChanged)
{
    const auto png = (std::filesystem::temp_directory_path() / "zov_texture_release.png").string();
    const auto file = std::string(std::getenv("ZOVUDEDU_TESTDATA")) + "/testdata/Test/Quarters.svg";
    const std::vector<Color32> quarters = Texture::LoadFile(file)->GetPixels32();
    // The PNG is written from the SVG's own pixels, so both cases below can be held against the
    // same expected picture.
    ASSERT_TRUE(SavePixelsAsPNG(quarters, 8, 8, png));
    struct Case {
        const char* what;
        std::shared_ptr<Texture> (*load)(const std::string& png);
    };
    const Case cases[] = {
        {"an SVG by resource path", [](const std::string&) { return Texture::Load("Test/Quarters"); }},
        {"a PNG file", [](const std::string& path) { return Texture::LoadFile(path); }},
    };
    // The target has the texture's size and both are point filtered, so a blit maps one texel to
    // one pixel and the result can be compared exactly.
    auto target = RenderTexture::Create(8, 8, 0, FilterMode::Point);
    const auto drawn = [&target](const std::shared_ptr<Texture>& t) {
        Graphics::Blit(t, target);
        return target->ReadAll();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Texture::ClearCache();
        const auto t = c.load(png);
        ASSERT_NE(t, nullptr);
        t->SetFilterMode(FilterMode::Point);
        EXPECT_EQ(drawn(t), quarters);
        EXPECT_FALSE(t->decoded()) << "the pixels went once uploaded";
        // The pixels are gone by now, so the answer has to be one found earlier; the check of
        // decoded() two lines on shows that asking did not bring them back.
        EXPECT_TRUE(t->IsOpaque());
        EXPECT_EQ(drawn(t), quarters) << "drawn again from the GPU copy";
        EXPECT_FALSE(t->decoded()) << "neither the draw nor the opacity test decodes";

        EXPECT_EQ(t->GetPixels32(), quarters) << "read again from the file";
        // A change is the texture's own: it stays after its upload.
        t->SetPixel32(0, 0, {1, 2, 3, 255});
        // SetPixel32 changes the CPU side; without Apply the next blit would still draw the old
        // GPU copy.
        t->Apply();
        std::vector<Color32> changed = quarters;
        changed[0] = {1, 2, 3, 255};
        EXPECT_EQ(drawn(t), changed);
        // After the change the file no longer holds these pixels, so the upload must not drop
        // them.
        EXPECT_TRUE(t->decoded());
        EXPECT_EQ(t->GetPixels32(), changed);
    }
    // Removed after the loop, since the PNG case decodes the file a second time when its pixels
    // are read.
    std::filesystem::remove(png);
}

// A picture whose file goes after its upload keeps its pixels: they come back
// from the GPU copy when read or changed.
TEST_F(TextureLoading, APictureWhoseFileWentAfterItsUploadIsReadBackFromTheGpu)
{
    const auto png = (std::filesystem::temp_directory_path() / "zov_texture_gone.png").string();
    const auto svg = std::string(std::getenv("ZOVUDEDU_TESTDATA")) + "/testdata/Test/Quarters.svg";
    const std::vector<Color32> quarters = Texture::LoadFile(svg)->GetPixels32();
    ASSERT_TRUE(SavePixelsAsPNG(quarters, 8, 8, png));
    auto target = RenderTexture::Create(8, 8, 0, FilterMode::Point);
    const auto t = Texture::LoadFile(png);
    ASSERT_NE(t, nullptr);
    t->SetFilterMode(FilterMode::Point);
    Graphics::Blit(t, target);
    // Fatal on purpose: were the pixels still in memory, the read after the file's removal would
    // prove nothing about the GPU copy.
    ASSERT_FALSE(t->decoded());
    std::filesystem::remove(png);

    {
        Platform::Testing::LogCapture log;
        // The file is tried first, which gives the log line, and the GPU copy is read after that
        // fails.
        EXPECT_EQ(t->GetPixels32(), quarters);
        EXPECT_TRUE(log.Contains("Texture could not be read")) << "the missing file is still told";
    }
    t->SetPixel32(7, 7, {1, 2, 3, 255});
    t->Apply();
    std::vector<Color32> changed = quarters;
    // Pixel (7, 7) of an 8-wide picture lies at 7 * 8 + 7 = 63, the last one, in the top-right
    // corner.
    changed[63] = {1, 2, 3, 255};
    Graphics::Blit(t, target);
    EXPECT_EQ(target->ReadAll(), changed);
}

// A picture's GPU copy goes on request and comes back from its file with the
// next draw, once: a picture drawn again after a release keeps its copy. A
// texture whose pixels are its own keeps its copy.
TEST_F(TextureLoading, APictureLetsGoOfItsGpuCopyOnceAndDrawsTheSameFromItsFileAfter)
{
    const auto file = std::string(std::getenv("ZOVUDEDU_TESTDATA")) + "/testdata/Test/Quarters.svg";
    const std::vector<Color32> quarters = Texture::LoadFile(file)->GetPixels32();
    auto target = RenderTexture::Create(8, 8, 0, FilterMode::Point);
    const auto drawn = [&target](const std::shared_ptr<Texture>& t) {
        Graphics::Blit(t, target);
        return target->ReadAll();
    };
    const auto t = Texture::Load("Test/Quarters");
    ASSERT_NE(t, nullptr);
    t->SetFilterMode(FilterMode::Point);
    EXPECT_FALSE(t->ReleaseGpuCopy()) << "nothing uploaded yet";
    EXPECT_EQ(drawn(t), quarters);
    // Taken after the draw and before the release, so the comparison covers the release alone.
    const unsigned revision = t->revision();
    EXPECT_TRUE(t->ReleaseGpuCopy());
    EXPECT_EQ(t->revision(), revision) << "what was drawn from it still looks the same";
    EXPECT_FALSE(t->decoded());
    EXPECT_EQ(drawn(t), quarters) << "decoded from the file and uploaded again";
    EXPECT_FALSE(t->ReleaseGpuCopy()) << "needed again: the copy stays";
    EXPECT_EQ(drawn(t), quarters);

    auto own = Texture::Create(2, 2);
    own->SetPixel32(1, 1, {9, 8, 7, 255});
    own->Apply();
    // Uploads the texture first, so that the refusal below comes from its having no file and not
    // from a missing GPU copy.
    Graphics::Blit(own, target);
    EXPECT_FALSE(own->ReleaseGpuCopy()) << "no file to decode its pixels from";
}

TEST_F(TextureLoading, MissingTextureIsALogLineAndNone)
{
    Platform::Testing::LogCapture log;
    EXPECT_EQ(Texture::Load("Test/Nothing"), nullptr);
    EXPECT_TRUE(log.Contains("Texture not found: Test/Nothing"));
}

TEST_F(TextureLoading, PngWrittenAndReadBackKeepsEveryPixel)
{
    auto t = Texture::Create(5, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            // Each pixel differs from the others and fits a byte: (4, 2) gives 200, 200, 7, 251.
            // With unequal sides and alpha from 255 down to 251, a flipped row, swapped axes or
            // lost alpha would show.
            t->SetPixel32(x, y,
                          {static_cast<std::uint8_t>(x * 50), static_cast<std::uint8_t>(y * 100), 7,
                           static_cast<std::uint8_t>(255 - x)});
        }
    }
    const auto path = (std::filesystem::temp_directory_path() / "zov_texture_roundtrip.png").string();
    ASSERT_TRUE(t->SaveAsPNG(path));
    const auto back = Texture::LoadFile(path);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetPixels32(), t->GetPixels32());
    std::filesystem::remove(path);
}

TEST(RenderTextures, BlitCopiesACodeTextureExactlyAndReadBackFillsARect)
{
    auto source = Texture::Create(4, 4);
    for (int i = 0; i < 16; ++i) {
        // Pixel 0 is {0, 0, 255, 0}, full blue with no alpha, and pixel 15 is {240, 0, 15, 150}.
        // Blending or multiplying by alpha on the way would change such values, so equality shows
        // a plain copy.
        source->SetPixel32(i % 4, i / 4,
                           {static_cast<std::uint8_t>(i * 16), 0, static_cast<std::uint8_t>(255 - i * 16),
                            static_cast<std::uint8_t>(i * 10)});
    }
    source->Apply();
    source->SetFilterMode(FilterMode::Point);
    auto target = RenderTexture::Create(4, 4, 0, FilterMode::Point);
    Graphics::Blit(source, target);
    EXPECT_EQ(RenderTexture::active(), nullptr) << "blit leaves the active target";
    EXPECT_EQ(target->ReadAll(), source->GetPixels32()) << "alpha included";

    // A 2 x 2 rect of the target lands at (1, 1) of a readable texture.
    auto readable = Texture::Create(4, 4);
    // ReadPixels takes its pixels from the active target, so the target must be set before the
    // call and cleared after it.
    RenderTexture::SetActive(target);
    // The source rect covers x and y from 2 to 3, so (2, 2) lands at (1, 1) and (3, 3) at (2, 2).
    // The rest of the texture keeps the transparent black it was made with.
    readable->ReadPixels(Rect(2, 2, 2, 2), 1, 1);
    RenderTexture::SetActive(nullptr);
    EXPECT_EQ(readable->GetPixel32(1, 1), source->GetPixel32(2, 2));
    EXPECT_EQ(readable->GetPixel32(2, 2), source->GetPixel32(3, 3));
    EXPECT_EQ(readable->GetPixel32(0, 0), (Color32{0, 0, 0, 0})) << "outside the copied rect";
    EXPECT_EQ(readable->GetPixel32(3, 3), (Color32{0, 0, 0, 0}));
}

TEST(RenderTextures, NewTargetStartsTransparentBlackAndSavesAsPng)
{
    auto target = RenderTexture::Create(6, 2);
    for (const auto c : target->ReadAll()) {
        ASSERT_EQ(c, (Color32{0, 0, 0, 0}));
    }
    RenderTexture::SetActive(target);
    // Fills x from 3 to 5 over both rows: (4, 1) is inside and (1, 1) outside.
    Graphics::ClearRect(3, 0, 3, 2, {1, 0, 0, 1});
    RenderTexture::SetActive(nullptr);
    const auto path = (std::filesystem::temp_directory_path() / "zov_rt.png").string();
    ASSERT_TRUE(target->SaveAsPNG(path));
    const auto back = Texture::LoadFile(path);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetPixel32(4, 1), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(back->GetPixel32(1, 1), (Color32{0, 0, 0, 0}));
    std::filesystem::remove(path);
}

TEST(RenderTextures, ADiscardedTargetIsMadeAgainTransparentBlackWhenNextUsed)
{
    auto target = RenderTexture::Create(4, 4);
    RenderTexture::SetActive(target);
    Graphics::ClearRect(0, 0, 4, 4, {1, 0, 0, 1});
    EXPECT_FALSE(target->Discard()) << "the active target stays";
    RenderTexture::SetActive(nullptr);
    const unsigned revision = target->revision();
    ASSERT_TRUE(target->Discard());
    EXPECT_FALSE(target->made());
    EXPECT_NE(target->revision(), revision) << "what sampled it sees the change";
    // Reading is itself a use: it makes the discarded target again, which is why made() is true
    // right after.
    EXPECT_EQ(target->GetPixel32(1, 1), (Color32{0, 0, 0, 0}));
    EXPECT_TRUE(target->made());
    RenderTexture::SetActive(target);
    // Clears the right half alone, so the left half shows what the remade target started with. Red
    // at (0, 1) would mean the old contents had survived.
    Graphics::ClearRect(2, 0, 2, 4, {0, 0, 1, 1});
    RenderTexture::SetActive(nullptr);
    EXPECT_EQ(target->GetPixel32(3, 1), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(target->GetPixel32(0, 1), (Color32{0, 0, 0, 0})) << "nothing of the red before";
}

TEST(RenderTextures, OutOfRangeReadsAreTransparentBlack)
{
    auto target = RenderTexture::Create(2, 2);
    // One below the lowest column, then one past the highest of a target 2 wide.
    EXPECT_EQ(target->GetPixel32(-1, 0), (Color32{0, 0, 0, 0}));
    EXPECT_EQ(target->GetPixel32(2, 1), (Color32{0, 0, 0, 0}));
    auto t = Texture::Create(2, 2);
    EXPECT_EQ(t->GetPixel32(0, 5), (Color32{0, 0, 0, 0}));
}

} // namespace

TEST_F(TextureLoading, ReleaseOfUnusedAssetsDropsOnlyTexturesNothingHolds)
{
    auto held = Texture::Load("Test/Quarters");
    ASSERT_TRUE(held);
    const auto before = Resources::ReleasedAssetCount();
    // The cache holds a reference too, so a texture counts as unused when no one besides the cache
    // holds it; here the test still does.
    auto op = Resources::UnloadUnusedAssets();
    ASSERT_TRUE(op);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(Resources::ReleasedAssetCount(), before) << "a held texture stays";
    EXPECT_EQ(Texture::Load("Test/Quarters"), held);
    // A weak pointer sees whether the texture is gone without keeping it alive itself.
    std::weak_ptr<Texture> watch = held;
    held.reset();
    Resources::UnloadUnusedAssets();
    // Exactly one more, as the fixture emptied the cache and this test loaded a single path.
    EXPECT_EQ(Resources::ReleasedAssetCount(), before + 1);
    EXPECT_TRUE(watch.expired()) << "the cache let it go";
}

namespace {

// A 16 x 16 texture, clear but for the texels from (x0, y0) to (x1, y1).
std::shared_ptr<Texture> ClearBut(int x0, int y0, int x1, int y1)
{
    // Bilinear matters here: a sample also draws on neighbouring texels, so the visible box must
    // reach beyond the texels set.
    auto t = Texture::Create(16, 16, FilterMode::Bilinear);
    // A last index below the first, as with 0 and -1, sets nothing and leaves the texture fully
    // clear.
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // Alpha 1 is the smallest that is not fully transparent, and it must still count as
            // visible.
            t->SetPixel32(x, y, {255, 255, 255, 1});
        }
    }
    t->Apply();
    return t;
}

} // namespace

TEST(RenderTextures, TheVisibleTexCoordsBoundWhatASampleCanReachOnceUploaded)
{
    constexpr float open = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        int x0, y0, x1, y1;
        TexCoordBox box;
    };
    // A bilinear sample reaches texel x from (x - 0.5) / 16 to (x + 1.5) / 16, and the box rounds
    // that out to whole texels: 5 to 9 gives 4 / 16 to 11 / 16. A texel on the texture's edge is
    // repeated outwards by clamping, so that side stays open. Sixteenths are exact in a float,
    // which allows comparison without a tolerance.
    for (const Case& c : {Case{"inside", 5, 3, 9, 6, {4 / 16.0f, 2 / 16.0f, 11 / 16.0f, 8 / 16.0f}},
                          {"on the left and bottom edges", 0, 0, 3, 2, {-open, -open, 5 / 16.0f, 4 / 16.0f}},
                          {"a texel in from each edge", 1, 1, 14, 14, {0, 0, 1, 1}},
                          {"on the right and top edges", 4, 4, 15, 15, {3 / 16.0f, 3 / 16.0f, open, open}},
                          {"no texel shows", 0, 0, -1, -1, {0, 0, 0, 0}}}) {
        auto t = ClearBut(c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(t->visibleTexCoords().uMax, open) << c.what << ": not known before the upload";
        // Called for its upload, which finds the box; the returned name is not needed.
        t->NativeHandle();
        const TexCoordBox& box = t->visibleTexCoords();
        EXPECT_EQ(box.uMin, c.box.uMin) << c.what;
        EXPECT_EQ(box.vMin, c.box.vMin) << c.what;
        EXPECT_EQ(box.uMax, c.box.uMax) << c.what;
        EXPECT_EQ(box.vMax, c.box.vMax) << c.what;
    }

    // The box is the GPU copy's: a change shows in it once uploaded.
    auto t = ClearBut(5, 3, 9, 6);
    t->NativeHandle();
    t->SetPixel32(12, 12, {0, 0, 0, 255});
    // The new texel is on the CPU side alone until Apply and the next upload, so the box still
    // ends at 11 / 16.
    EXPECT_EQ(t->visibleTexCoords().uMax, 11 / 16.0f);
    t->Apply();
    t->NativeHandle();
    // Texel 12 is now the outermost in both directions: (12 + 2) / 16 = 14 / 16. It is black but
    // opaque, so alpha and not colour decides what is visible.
    EXPECT_EQ(t->visibleTexCoords().uMax, 14 / 16.0f);
    EXPECT_EQ(t->visibleTexCoords().vMax, 14 / 16.0f);
}
