#include "platform/render/LayerCache.h"

#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"
#include "platform/render/Vertex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Platform::Render;
using Platform::Core::Color;
using Platform::Core::Color32;

namespace {

struct LayerCaching : ::testing::Test {
    ~LayerCaching() override { RenderTexture::SetActive(nullptr); }

    // A translucent gradient, bilinear and stretched over an odd part of the
    // target, tinted: every pixel of the drawing is a filtered, shaded one.
    static void DrawLayer()
    {
        static const auto gradient = [] {
            auto t = Texture::Create(4, 4, FilterMode::Bilinear);
            for (int y = 0; y < 4; ++y) {
                for (int x = 0; x < 4; ++x) {
                    t->SetPixel32(x, y,
                                  {static_cast<unsigned char>(60 * x), static_cast<unsigned char>(70 * y), 200,
                                   static_cast<unsigned char>(100 + 40 * x)});
                }
            }
            t->Apply();
            return t;
        }();
        static const Material tinted("Anims/Shader/ActionShowTextureBlend");
        const Color tint{0.9f, 0.7f, 1.0f, 1.0f};
        const std::vector<Vertex> quad = {
            {{-0.9f, -1, 0}, {0, 0}, tint}, {{1, -1, 0}, {1, 0}, tint},   {{1, 0.8f, 0}, {1, 1}, tint},
            {{-0.9f, -1, 0}, {0, 0}, tint}, {{1, 0.8f, 0}, {1, 1}, tint}, {{-0.9f, 0.8f, 0}, {0, 1}, tint},
        };
        Graphics::DrawTriangles(quad, Matrix4::identity(), tinted, {.mainTexture = gradient, .blend = {}});
    }

    static std::shared_ptr<RenderTexture> Target(int w, int h, Color fill)
    {
        auto t = RenderTexture::Create(w, h);
        RenderTexture::SetActive(t);
        Graphics::Clear(fill);
        return t;
    }
};

TEST_F(LayerCaching, ThePresentedRecordingIsTheDrawingOnATransparentTargetPixelForPixel)
{
    // The drawing itself, on a transparent target: what the recording must hold.
    const auto direct = Target(37, 23, {0, 0, 0, 0});
    DrawLayer();
    const auto want = direct->ReadAll();

    LayerCache cache;
    EXPECT_FALSE(cache.FitsActiveTarget()) << "nothing recorded";
    cache.Present();
    EXPECT_EQ(direct->ReadAll(), want) << "presenting nothing leaves the target alone";

    // Recorded while another target is active, presented over an opaque one: the
    // copy replaces every pixel, alpha included, blending nothing in.
    const auto screen = Target(37, 23, {1, 0, 0, 1});
    cache.Record([] { DrawLayer(); });
    EXPECT_EQ(RenderTexture::active(), screen) << "the active target is left as it was";
    EXPECT_TRUE(cache.FitsActiveTarget());
    cache.Present();
    EXPECT_EQ(screen->ReadAll(), want);
    const std::vector<Color32> someDrawn(want.begin(), want.end());
    EXPECT_NE(std::count(someDrawn.begin(), someDrawn.end(), Color32{0, 0, 0, 0}), static_cast<long>(want.size()))
        << "the layer draws something";

    // Every frame after, the same pixels from the one recording.
    Graphics::Clear({0, 1, 0, 1});
    cache.Present();
    EXPECT_EQ(screen->ReadAll(), want);

    // A target of another size needs a new recording.
    Target(40, 23, {0, 0, 0, 0});
    EXPECT_FALSE(cache.FitsActiveTarget());
    cache.Clear();
    EXPECT_FALSE(cache.texture());
}

} // namespace
