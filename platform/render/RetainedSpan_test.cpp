#include "platform/render/RetainedSpan.h"

#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"
#include "platform/render/Vertex.h"
#include "platform/screen/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Platform::Render;
using Platform::Core::Color;
using Platform::Core::Color32;
using Platform::Core::Vector3;

namespace {

// A frame on the screen: an opaque backdrop, then a translucent filtered quad, a
// mesh and another quad over it, then a quad that moves every frame. The copy
// of the opening draws, as on any target that does not keep its pixels.
struct RetainingSpan : ::testing::Test {
    RetainingSpan()
    {
        RenderTexture::SetActive(nullptr);
        RetainedSpan::Reset();
        RetainedSpan::SetKeptScreen(false);
        texture = Texture::Create(4, 4, FilterMode::Bilinear);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                texture->SetPixel32(x, y,
                                    {static_cast<unsigned char>(60 * x), static_cast<unsigned char>(70 * y), 200,
                                     static_cast<unsigned char>(90 + 40 * x)});
            }
        }
        texture->Apply();
        mesh = std::make_shared<Mesh>();
        mesh->SetVertices({{-0.7f, -0.7f, 0}, {0.6f, -0.5f, 0}, {0.1f, 0.8f, 0}});
        mesh->SetColors({{1, 0, 0, 0.6f}, {0, 1, 0, 0.5f}, {0, 0, 1, 0.7f}});
        mesh->SetTriangles({0, 1, 2});
        tinted.SetColor({0.9f, 0.7f, 1.0f, 0.8f});
    }
    ~RetainingSpan() override
    {
        RetainedSpan::SetEnabled(true);
        RetainedSpan::SetKeptScreen(true);
        RetainedSpan::Reset();
        RenderTexture::SetActive(nullptr);
    }

    static std::vector<Vertex> Quad(float x0, float y0, float x1, float y1, Color c = Color::white())
    {
        return {{{x0, y0, 0}, {0, 0}, c}, {{x1, y0, 0}, {1, 0}, c}, {{x1, y1, 0}, {1, 1}, c},
                {{x0, y0, 0}, {0, 0}, c}, {{x1, y1, 0}, {1, 1}, c}, {{x0, y1, 0}, {0, 1}, c}};
    }

    // `between` runs after the mesh's draw, before the last two quads; `after`
    // after them.
    void DrawFrame(int frame, const std::function<void(int)>& between = {}, const std::function<void(int)>& after = {})
    {
        RetainedSpan::Begin();
        Graphics::DrawTriangles(Quad(-1, -1, 1, 1, {0.2f, 0.3f, 0.4f, 1}), Matrix4::identity(), copy,
                                {.mainTexture = Texture::White(), .blend = {}});
        Graphics::DrawTriangles(Quad(-0.9f, -0.8f, 0.7f, 0.9f), Matrix4::identity(), tinted,
                                {.mainTexture = texture, .blend = {}});
        Graphics::DrawMesh(*mesh, Matrix4::identity(), vertexColours);
        if (between) {
            between(frame);
        }
        Graphics::DrawTriangles(Quad(0.2f, 0.1f, 0.9f, 0.6f, {1, 1, 1, 0.5f}), Matrix4::identity(), vertexColours,
                                {.mainTexture = texture, .blend = {}});
        const float x = -0.5f + 0.05f * static_cast<float>(frame % 7);
        Graphics::DrawTriangles(Quad(x, -0.3f, x + 0.4f, 0.3f), Matrix4::identity(), tinted,
                                {.mainTexture = texture, .blend = {}});
        if (after) {
            after(frame);
        }
        RetainedSpan::End();
    }

    // The frame with the span, then again drawn directly: the same pixels.
    ::testing::AssertionResult SameAsDirect(int frame, const std::function<void(int)>& between = {})
    {
        DrawFrame(frame, between);
        return DirectMatches(frame, between);
    }
    // The frame on the screen against the frame drawn again directly.
    ::testing::AssertionResult DirectMatches(int frame, const std::function<void(int)>& between = {})
    {
        int w = 0;
        int h = 0;
        const auto retained = ReadActiveTarget(w, h);
        RetainedSpan::SetEnabled(false);
        Graphics::Clear({1, 0, 1, 1});
        DrawFrame(frame, between);
        const auto direct = ReadActiveTarget(w, h);
        RetainedSpan::SetEnabled(true);
        if (retained == direct) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "frame " << frame << " differs from drawing directly";
    }

    std::shared_ptr<Texture> texture;
    std::shared_ptr<Mesh> mesh;
    Material copy{"Hidden/BlitCopy"};
    Material tinted{"Anims/Shader/ActionShowTextureBlend"};
    Material vertexColours{"Unlit/Transparent"};
};

TEST_F(RetainingSpan, UnchangedOpeningDrawsAreCopiedAndTheFrameIsTheDirectOnePixelForPixel)
{
    // The first frame draws everything, the second takes the run, the rest copy it.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(SameAsDirect(frame));
    }
    EXPECT_EQ(RetainedSpan::retainedDraws(), 4);
    const long long recordings = RetainedSpan::recordings();
    for (int frame = 3; frame < 6; ++frame) {
        const long long before = Graphics::drawCalls();
        DrawFrame(frame);
        EXPECT_EQ(Graphics::drawCalls() - before, 2) << "only the moving quad, over the copy's one draw";
        EXPECT_TRUE(DirectMatches(frame));
    }
    EXPECT_EQ(RetainedSpan::recordings(), recordings) << "nothing the run holds changed";

    // A change of the target's size starts over.
    int w = 0;
    int h = 0;
    ReadActiveTarget(w, h);
    auto small = RenderTexture::Create(w / 2, h / 2);
    RenderTexture::SetActive(small);
    DrawFrame(0);
    EXPECT_EQ(RetainedSpan::retainedDraws(), 0);
}

TEST_F(RetainingSpan, EveryInputOfARetainedDrawEndsTheRunWhereItChanges)
{
    // Each change, made between frames, shortens the run to the draws before it.
    struct Case {
        std::string what;
        std::function<void(RetainingSpan&)> change;
        int retainedAfter;
    };
    const std::vector<Case> cases = {
        {"mesh data",
         [](RetainingSpan& t) {
             t.mesh->SetColors({{0, 1, 1, 0.6f}, {1, 1, 0, 0.5f}, {1, 0, 1, 0.7f}});
         },
         2},
        {"texture pixels",
         [](RetainingSpan& t) {
             t.texture->SetPixel32(1, 1, {255, 255, 255, 255});
             t.texture->Apply();
         },
         1},
        {"texture filter", [](RetainingSpan& t) { t.texture->SetFilterMode(FilterMode::Point); }, 1},
        {"material colour",
         [](RetainingSpan& t) {
             t.tinted.SetColor({0.5f, 1, 1, 0.5f});
         },
         1},
    };
    int frame = 0;
    for (const auto& c : cases) {
        for (int i = 0; i < 3; ++i) {
            DrawFrame(frame++);
        }
        ASSERT_EQ(RetainedSpan::retainedDraws(), 4) << c.what;
        EXPECT_GT(RetainedSpan::textureBytes(), 0) << c.what;
        c.change(*this);
        EXPECT_TRUE(SameAsDirect(frame++)) << c.what;
        EXPECT_EQ(RetainedSpan::lastRun(), c.retainedAfter) << c.what;
        EXPECT_EQ(RetainedSpan::retainedDraws(), 0) << c.what << ": the shorter run has not held yet";
        EXPECT_EQ(RetainedSpan::textureBytes(), 0) << c.what << ": a copy that holds nothing keeps no texture";
    }
}

TEST_F(RetainingSpan, HeldBackDrawsLandBeforeWhatTheyReadChangesBeforeATargetSwitchAndBeforeAReadBack)
{
    for (int frame = 0; frame < 3; ++frame) {
        DrawFrame(frame);
    }
    ASSERT_EQ(RetainedSpan::retainedDraws(), 4);
    // Changed after its held-back draw and drawn again: the held-back draw shows
    // the old data, as drawn directly. The direct frame starts from the old data too.
    const auto vertices = mesh->vertices();
    const auto pixels = texture->GetPixels32();
    const auto restore = [&] {
        mesh->SetVertices(vertices);
        texture->SetPixels32(pixels);
        texture->Apply();
    };
    const std::vector<std::function<void(int)>> changes = {
        [&](int frame) {
            mesh->SetVertices({{-0.2f, -0.9f, 0}, {0.9f, frame % 2 ? 0.2f : 0.4f, 0}, {-0.9f, 0.5f, 0}});
            Graphics::DrawMesh(*mesh, Matrix4::identity(), vertexColours);
        },
        [&](int frame) {
            texture->SetPixel32(2, 2, {static_cast<unsigned char>(50 * frame), 0, 0, 255});
            texture->Apply();
        },
    };
    int frame = 3;
    for (const auto& change : changes) {
        for (int i = 0; i < 3; ++i) {
            DrawFrame(frame++);
        }
        ASSERT_EQ(RetainedSpan::retainedDraws(), 4);
        DrawFrame(frame, change);
        restore();
        EXPECT_TRUE(DirectMatches(frame, change));
        restore();
        ++frame;
    }
    // Another target in the middle of the frame.
    const auto other = RenderTexture::Create(8, 8);
    const auto drawElsewhere = [&](int) {
        RenderTexture::SetActive(other);
        Graphics::Clear({0, 1, 0, 1});
        RenderTexture::SetActive(nullptr);
    };
    for (int i = 0; i < 3; ++i, ++frame) {
        EXPECT_TRUE(SameAsDirect(frame, drawElsewhere));
    }
    // A read of the screen in the middle of the frame sees the held-back draws.
    std::vector<Color32> seen;
    const auto readBack = [&](int) {
        int w = 0;
        int h = 0;
        seen = ReadActiveTarget(w, h);
    };
    for (int i = 0; i < 3; ++i, ++frame) {
        DrawFrame(frame, readBack);
    }
    // The read ends the span: the run is the draws before it.
    ASSERT_EQ(RetainedSpan::retainedDraws(), 3);
    DrawFrame(frame, readBack);
    const auto retainedSeen = seen;
    RetainedSpan::SetEnabled(false);
    DrawFrame(frame, readBack);
    EXPECT_EQ(retainedSeen, seen);
}

TEST_F(RetainingSpan, ARunThatGrowsEveryFrameIsCopiedOnlyOnceItHolds)
{
    // As while a stroke is drawn: every frame one more draw equals the last
    // frame's. Copying each new run would cost a full-screen copy a frame.
    const auto strokes = [](int limit) {
        return [limit](int frame) {
            for (int i = 0; i < std::min(frame, limit); ++i) {
                const float x = -0.9f + 0.1f * static_cast<float>(i);
                Graphics::DrawTriangles(Quad(x, 0.5f, x + 0.08f, 0.7f, {0.1f, 0.9f, 0.2f, 0.7f}), Matrix4::identity(),
                                        Material("Unlit/Transparent"), {.mainTexture = Texture::White(), .blend = {}});
            }
        };
    };
    const long long start = RetainedSpan::recordings();
    for (int frame = 0; frame < 6; ++frame) {
        EXPECT_TRUE(SameAsDirect(frame, strokes(100)));
    }
    EXPECT_EQ(RetainedSpan::recordings(), start) << "no run held for two frames";
    for (int frame = 6; frame < 10; ++frame) {
        EXPECT_TRUE(SameAsDirect(frame, strokes(6)));
    }
    EXPECT_EQ(RetainedSpan::recordings(), start + 1) << "the steady run is copied once";
    EXPECT_EQ(RetainedSpan::retainedDraws(), 3 + 6 + 1);
}

// The same frames on the offscreen screen, which keeps its last frame through the
// swap: each frame is drawn again only where it differs from the last. The
// reference is the frame drawn directly into a target of the screen's size,
// so that the screen keeps what the span made.
struct KeptScreenSpan : RetainingSpan {
    KeptScreenSpan()
    {
        RetainedSpan::SetKeptScreen(true);
        window = Platform::Screen::Window::Current();
        width = RenderTexture::ActiveWidth();
        height = RenderTexture::ActiveHeight();
        reference = RenderTexture::Create(width, height);
    }
    ~KeptScreenSpan() override
    {
        if (window != nullptr) {
            window->SetClearColor(0, 0, 0, 1);
        }
    }

    long long Full() const { return static_cast<long long>(width) * height; }

    // The screen against the frame drawn directly, and the pixels the kept span redrew.
    ::testing::AssertionResult Direct(int frame, const std::function<void(int)>& between = {},
                                      const std::function<void(int)>& after = {})
    {
        int w = 0;
        int h = 0;
        const auto kept = ReadActiveTarget(w, h);
        RetainedSpan::SetEnabled(false);
        RenderTexture::SetActive(reference);
        Graphics::Clear({1, 0, 1, 1});
        DrawFrame(frame, between, after);
        const auto direct = ReadActiveTarget(w, h);
        RenderTexture::SetActive(nullptr);
        RetainedSpan::SetEnabled(true);
        size_t differing = 0;
        size_t first = 0;
        for (size_t i = 0; i < kept.size(); ++i) {
            if (!(kept[i] == direct[i]) && differing++ == 0) {
                first = i;
            }
        }
        if (differing == 0) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "frame " << frame << ": " << differing << " pixels differ, first at ("
               << first % static_cast<size_t>(w) << ", " << first / static_cast<size_t>(w) << ")";
    }
    ::testing::AssertionResult Drawn(int frame, const std::function<void(int)>& between = {},
                                     const std::function<void(int)>& after = {})
    {
        DrawFrame(frame, between, after);
        return Direct(frame, between, after);
    }

    // A small opaque quad in the top right corner, far from the moving quad.
    static void Corner(Color c)
    {
        static const Material colours("Unlit/Transparent");
        Graphics::DrawTriangles(Quad(0.8f, 0.8f, 0.95f, 0.95f, c), Matrix4::identity(), colours,
                                {.mainTexture = Texture::White(), .blend = {}});
    }

    Platform::Screen::Window* window = nullptr;
    int width = 0;
    int height = 0;
    std::shared_ptr<RenderTexture> reference;
};

TEST_F(KeptScreenSpan, AChangingDrawIsRedrawnWhereItWasAndWhereItIsAndAnUnchangedFrameNotAtAll)
{
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->BufferAge(), 1) << "the offscreen driver's screen keeps its pixels through the swap";
    DrawFrame(0);
    int w = 0;
    int h = 0;
    const auto before = ReadActiveTarget(w, h);
    window->Present();
    EXPECT_EQ(ReadActiveTarget(w, h), before);
    EXPECT_TRUE(Direct(0));
    EXPECT_EQ(RetainedSpan::lastRedrawn(), Full()) << "nothing to compare with: drawn whole";

    // The moving quad leaves where it was: a frame that redrew only its new place
    // would leave the old one on the screen.
    // From the third frame the texture holds the four draws before it, which
    // two frames in a row opened with: it stands in for them in the damage.
    const auto corner = [](int) { Corner({0.9f, 0.9f, 0.1f, 1}); };
    DrawFrame(0, {}, corner);
    const long long recordings = RetainedSpan::recordings();
    for (int frame = 1; frame < 8; ++frame) {
        const long long draws = Graphics::drawCalls();
        DrawFrame(frame, {}, corner);
        const long long made = Graphics::drawCalls() - draws;
        if (frame == 2) {
            EXPECT_EQ(RetainedSpan::lastRedrawn(), Full()) << "drawn whole once, for the texture";
        } else {
            EXPECT_GT(RetainedSpan::lastRedrawn(), 0);
            EXPECT_LT(RetainedSpan::lastRedrawn(), Full() / 2);
            EXPECT_LT(made, 6) << "not the corner, far from the damage";
            EXPECT_GE(made, frame == 1 ? 4 : 1) << "the draws that reach the damage";
        }
        if (frame > 2) {
            EXPECT_EQ(made, 2) << "only the moving quad, over the copy's one draw";
        }
        EXPECT_TRUE(Direct(frame, {}, corner));
    }
    EXPECT_EQ(RetainedSpan::retainedDraws(), 4);
    EXPECT_EQ(RetainedSpan::recordings(), recordings + 1);
    // The same frame again: nothing drawn, nothing changed.
    const auto last = ReadActiveTarget(w, h);
    const long long draws = Graphics::drawCalls();
    DrawFrame(7 + 7, {}, corner);
    EXPECT_EQ(Graphics::drawCalls(), draws);
    EXPECT_EQ(RetainedSpan::lastRedrawn(), 0);
    EXPECT_EQ(ReadActiveTarget(w, h), last);
}

TEST_F(KeptScreenSpan, DrawsAddedAndRemovedAtTheEndAndClearRectsAreRedrawn)
{
    struct Case {
        std::string what;
        std::function<void(int)> between;
        std::function<void(int)> after;
    };
    const std::vector<Case> cases = {
        {"a corner quad on every other frame",
         {},
         [](int frame) {
             if (frame % 2 == 1) {
                 Corner({0.9f, 0.2f, 0.1f, 1});
             }
         }},
        {"a corner quad, gone after two frames",
         {},
         [](int frame) {
             if (frame < 2) {
                 Corner({0.1f, 0.8f, 0.1f, 1});
             }
         }},
        {"a clear rect that moves",
         [this](int frame) {
             Graphics::ClearRect(10 + 12 * (frame % 3), height - 40, 20, 15, {0.3f, 0.9f, 0.9f, 1});
         },
         {}},
        {"a clear rect in the corner, then none",
         {},
         [this](int frame) {
             if (frame == 0) {
                 Graphics::ClearRect(width - 30, 5, 20, 20, {1, 1, 0, 1});
             }
         }},
    };
    for (const auto& c : cases) {
        int whole = 0;
        for (int frame = 0; frame < 5; ++frame) {
            EXPECT_TRUE(Drawn(frame, c.between, c.after)) << c.what;
            whole += frame > 0 && RetainedSpan::lastRedrawn() == Full() ? 1 : 0;
        }
        EXPECT_LE(whole, 1) << c.what << ": once at most, for the texture";
    }
}

TEST_F(KeptScreenSpan, AChangeInTheRunTheTextureHoldsDrawsItAgain)
{
    struct Case {
        std::string what;
        std::function<void(RetainingSpan&)> change;
    };
    const std::vector<Case> cases = {
        {"mesh data",
         [](RetainingSpan& t) {
             t.mesh->SetColors({{0, 1, 1, 0.6f}, {1, 1, 0, 0.5f}, {1, 0, 1, 0.7f}});
         }},
        {"texture pixels",
         [](RetainingSpan& t) {
             t.texture->SetPixel32(1, 1, {255, 255, 255, 255});
             t.texture->Apply();
         }},
        {"material colour",
         [](RetainingSpan& t) {
             t.tinted.SetColor({0.5f, 1, 1, 0.5f});
         }},
    };
    int frame = 0;
    for (const auto& c : cases) {
        for (int i = 0; i < 4; ++i) {
            DrawFrame(frame++);
        }
        ASSERT_EQ(RetainedSpan::retainedDraws(), 4) << c.what;
        EXPECT_EQ(RetainedSpan::textureBytes(), Full() * 4) << c.what;
        c.change(*this);
        EXPECT_TRUE(Drawn(frame++)) << c.what;
        EXPECT_EQ(RetainedSpan::retainedDraws(), 0) << c.what;
        EXPECT_EQ(RetainedSpan::textureBytes(), 0) << c.what << ": a copy that holds nothing keeps no texture";
        EXPECT_TRUE(Drawn(frame++)) << c.what;
    }
}

TEST_F(KeptScreenSpan, AFlushInTheMiddleMakesTheFrameDrawnDirectly)
{
    const auto original = mesh->vertices();
    const auto other = RenderTexture::Create(8, 8);
    std::vector<Color32> seen;
    struct Case {
        std::string what;
        std::function<void(int)> between;
    };
    const std::vector<Case> cases = {
        {"a drawn mesh changes",
         [&](int frame) {
             mesh->SetVertices({{-0.2f, -0.9f, 0}, {0.9f, frame % 2 ? 0.2f : 0.4f, 0}, {-0.9f, 0.5f, 0}});
             Graphics::DrawMesh(*mesh, Matrix4::identity(), vertexColours);
             mesh->SetVertices(original);
         }},
        {"another target",
         [&](int frame) {
             const auto back = RenderTexture::active();
             RenderTexture::SetActive(other);
             Graphics::Clear({0, 1, 0, static_cast<float>(frame % 2)});
             RenderTexture::SetActive(back);
         }},
        {"a read of the screen",
         [&](int) {
             int w = 0;
             int h = 0;
             seen = ReadActiveTarget(w, h);
         }},
    };
    int frame = 0;
    for (const auto& c : cases) {
        for (int i = 0; i < 4; ++i, ++frame) {
            EXPECT_TRUE(Drawn(frame)) << c.what << ": before";
            DrawFrame(frame, c.between);
            const auto keptSeen = seen;
            EXPECT_TRUE(Direct(frame, c.between)) << c.what;
            EXPECT_EQ(keptSeen, seen) << c.what << ": the read sees what drawing directly made so far";
        }
    }
}

TEST_F(KeptScreenSpan, ScreenDrawingOutsideASpanAndTooManyDrawsMakeTheNextFrameWhole)
{
    for (int frame = 0; frame < 3; ++frame) {
        DrawFrame(frame);
    }
    // Drawn on the screen before the span opens: the corner is not where any
    // of the frame's draws differ, yet it must not stay.
    Corner({1, 0, 0, 1});
    EXPECT_TRUE(Drawn(3));
    EXPECT_EQ(RetainedSpan::lastRedrawn(), Full());
    EXPECT_TRUE(Drawn(4));
    EXPECT_LT(RetainedSpan::lastRedrawn(), Full());

    // More draws than the span notes: the screen holds more than the noted
    // draws make, so the frame after is drawn whole.
    const auto many = [](int frame) {
        if (frame == 5) {
            for (int i = 0; i < 4200; ++i) {
                Corner({0.2f, 0.2f, static_cast<float>(i % 2), 1});
            }
        }
    };
    EXPECT_TRUE(Drawn(5, {}, many));
    EXPECT_TRUE(Drawn(6, {}, many));
    EXPECT_EQ(RetainedSpan::lastRedrawn(), Full());
    EXPECT_TRUE(Drawn(7, {}, many));
    EXPECT_LT(RetainedSpan::lastRedrawn(), Full());
}

TEST_F(KeptScreenSpan, TheWindowsClearWaitsForAFrameThatNeedsIt)
{
    ASSERT_NE(window, nullptr);
    window->SetClearColor(51 / 255.0f, 102 / 255.0f, 153 / 255.0f, 1.0f);
    const Color32 clear{51, 102, 153, 255};
    int w = 0;
    int h = 0;
    for (int frame = 0; frame < 3; ++frame) {
        DrawFrame(frame);
    }
    // A frame with a span: the clear is dropped, the frame still compares.
    window->ClearFrame();
    EXPECT_TRUE(Drawn(3));
    EXPECT_LT(RetainedSpan::lastRedrawn(), Full()) << "the screen still held the last frame";
    window->Present();

    // A frame with no span shows the clear colour, not the last frame.
    window->ClearFrame();
    window->Present();
    auto pixels = ReadActiveTarget(w, h);
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), clear), static_cast<long>(pixels.size()));

    // Drawing outside a span comes after the clear.
    DrawFrame(4);
    window->ClearFrame();
    Corner({1, 0, 0, 1});
    pixels = ReadActiveTarget(w, h);
    EXPECT_EQ(pixels[static_cast<size_t>(h / 2) * w + w / 2], clear);
    EXPECT_EQ(pixels[static_cast<size_t>(h * 15 / 16) * w + w * 15 / 16], (Color32{255, 0, 0, 255}));
    window->Present();
    EXPECT_TRUE(Drawn(5));
    EXPECT_EQ(RetainedSpan::lastRedrawn(), Full());
}

} // namespace
