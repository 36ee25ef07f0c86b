// The sample board's frame drawn with its unchanged opening draws copied from
// the last frames, or on the offscreen screen that keeps its last frame drawn
// again only where it changed: the same pixels as drawing every draw, frame
// after frame, while the board animates and after it changes.
#include "BoardDemoSceneTest.h"

#include "game/foundation/utilities/GUIUtility.h"

#include "platform/core/Random.h"
#include "platform/engine/World.h"
#include "platform/input/KeyCode.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/RetainedSpan.h"
#include "platform/screen/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Mirabon::Zovudedu::Utilities::GUIUtility;
using Platform::Render::Graphics;
using Platform::Render::RetainedSpan;

class BoardSceneFrame : public Demo::Testing::BoardDemoSceneTest {
protected:
    void TearDown() override
    {
        if (window != nullptr) {
            loop->loop().RemoveClient(window);
        }
        RetainedSpan::SetEnabled(true);
        RetainedSpan::SetKeptScreen(true);
        GUIUtility::zoomFactor = 1.0f;
        GUIUtility::zoomPosition = {512.0f, 384.0f};
        BoardDemoSceneTest::TearDown();
    }

    // The frame just drawn against the same GUI pass drawn again directly.
    void ExpectSameAsDrawnDirectly(const std::string& when)
    {
        int w = 0;
        int h = 0;
        const auto cached = Platform::Render::ReadActiveTarget(w, h);
        RetainedSpan::SetEnabled(false);
        Platform::Engine::World::Instance().GUI();
        const auto direct = Platform::Render::ReadActiveTarget(w, h);
        RetainedSpan::SetEnabled(true);
        ASSERT_EQ(cached.size(), direct.size());
        size_t differing = 0;
        size_t first = 0;
        for (size_t i = 0; i < cached.size(); ++i) {
            const auto a = cached[i];
            const auto b = direct[i];
            if (a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a) {
                if (differing++ == 0) {
                    first = i;
                }
            }
        }
        EXPECT_EQ(differing, 0u) << when << ": first at (" << first % static_cast<size_t>(w) << ", "
                                 << first / static_cast<size_t>(w) << ")";
    }

    // Draws made by one frame.
    long long FrameDraws()
    {
        const long long before = Graphics::drawCalls();
        loop->Step(kFrame);
        return Graphics::drawCalls() - before;
    }

    // Still frames, the looks, dancing markers, new elements, a zoom and a new
    // point; `seen` runs after each frame that matters, `still` after the still ones.
    void PlayTheBoard(const std::function<void(const std::string&)>& seen, const std::function<void()>& still)
    {
        using Platform::Input::KeyCode;
        for (int i = 0; i < 6; ++i) {
            loop->Step(kFrame);
            seen("still frame " + std::to_string(i));
        }
        still();
        // The night look, then the markers dancing in it.
        script.Key(KeyCode::Space);
        Play(2);
        seen("night look");
        script.Key(KeyCode::M);
        for (int i = 0; i < 6; ++i) {
            loop->Step(kFrame);
            seen("dancing markers " + std::to_string(i));
        }
        // New elements: the circle's radii.
        script.Key(KeyCode::C);
        Play(2);
        seen("radii");
        // Back to the day look, zoomed in and panned.
        script.Key(KeyCode::Space);
        Play(2);
        seen("day look");
        GUIUtility::zoomFactor = 1.5f;
        GUIUtility::zoomPosition = {420.0f, 300.0f};
        for (int i = 0; i < 3; ++i) {
            loop->Step(kFrame);
            seen("zoomed " + std::to_string(i));
        }
        // A tap on the board makes a point.
        script.Click({300.0f, 300.0f});
        Play(20);
        seen("new point");
    }

    // The frames as the game runs them: the window clears, and presents each.
    void WithTheWindow()
    {
        window = Platform::Screen::Window::Current();
        ASSERT_NE(window, nullptr);
        loop->loop().AddClient(window);
    }

    Platform::Screen::Window* window = nullptr;
};

TEST_F(BoardSceneFrame, OnTheKeptScreenFramesDrawnWhereTheyChangeAreThoseDrawnWhole)
{
    // The board played twice from its start, the second time every draw made:
    // a direct frame in between would leave the screen holding no span's frame.
    Platform::Core::Random::InitState(5);
    TearDown();
    SetUp();
    WithTheWindow();
    ASSERT_EQ(window->BufferAge(), 1);
    std::vector<std::pair<std::string, std::vector<Platform::Core::Color32>>> frames;
    const auto read = [&](const std::string& when) {
        int w = 0;
        int h = 0;
        frames.emplace_back(when, Platform::Render::ReadActiveTarget(w, h));
    };
    PlayTheBoard(read, [] {
        // Only the faces change: a small part of the screen is drawn again.
        EXPECT_GT(RetainedSpan::lastRedrawn(), 0);
        EXPECT_LT(RetainedSpan::lastRedrawn(), 1024 * 768 / 4);
    });
    loop->loop().RemoveClient(window);
    TearDown();
    Platform::Core::Random::InitState(5);
    SetUp();
    WithTheWindow();
    RetainedSpan::SetEnabled(false);
    size_t next = 0;
    PlayTheBoard(
        [&](const std::string& when) {
            ASSERT_LT(next, frames.size());
            ASSERT_EQ(frames[next].first, when);
            int w = 0;
            int h = 0;
            const auto direct = Platform::Render::ReadActiveTarget(w, h);
            const auto& kept = frames[next++].second;
            ASSERT_EQ(kept.size(), direct.size());
            EXPECT_EQ(static_cast<size_t>(std::mismatch(kept.begin(), kept.end(), direct.begin()).first - kept.begin()),
                      kept.size())
                << when << ": the first pixel that differs";
        },
        [] {});
    EXPECT_EQ(next, frames.size());
}

TEST_F(BoardSceneFrame, CopiedOpeningDrawsLookExactlyAsDrawnWhileTheBoardAnimatesAndChanges)
{
    RetainedSpan::SetKeptScreen(false);
    PlayTheBoard([this](const std::string& when) { ExpectSameAsDrawnDirectly(when); },
                 [] { EXPECT_GT(RetainedSpan::retainedDraws(), 0); });
}

TEST_F(BoardSceneFrame, TheCopyIsTakenAgainOnlyWhenWhatItHoldsChanges)
{
    RetainedSpan::SetKeptScreen(false);
    loop->Steps(5, kFrame);
    // The backdrop and the construction under the blinking faces.
    const int retained = RetainedSpan::retainedDraws();
    ASSERT_GT(retained, 10);
    const long long recordings = RetainedSpan::recordings();
    std::vector<long long> cached;
    for (int i = 0; i < 8; ++i) {
        cached.push_back(FrameDraws());
    }
    EXPECT_EQ(RetainedSpan::recordings(), recordings);
    EXPECT_EQ(RetainedSpan::retainedDraws(), retained);
    RetainedSpan::SetEnabled(false);
    const long long direct = FrameDraws();
    RetainedSpan::SetEnabled(true);
    // Each frame copies in place of the retained draws, in one draw.
    for (long long draws : cached) {
        EXPECT_EQ(draws, direct - retained + 1);
    }
    // A zoom moves the construction: the run is drawn and taken once more, then copied again.
    GUIUtility::zoomFactor = 1.5f;
    loop->Steps(3, kFrame);
    EXPECT_GT(RetainedSpan::recordings(), recordings);
    const long long again = RetainedSpan::recordings();
    loop->Steps(8, kFrame);
    EXPECT_EQ(RetainedSpan::recordings(), again);
    EXPECT_GT(RetainedSpan::retainedDraws(), 10);
}

} // namespace
