/*
 * Exercises the deck at three levels: layout arithmetic on a deck without a mouse, scripted
 * pointer gestures run frame by frame, and one glide fed with hand-built pointer records. The Deck
 * fixture updates the deck once per frame and logs its position, so tests can line up that log
 * with the frame in which an event was emitted. Further tests cover the render texture after a
 * screen change and the pixels Draw leaves on a target.
 */
#include "game/foundation/display/SliderRectController.h"

#include "game/foundation/input/InputTestSupport.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "platform/gui/GUI.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"
#include "platform/testing/PixelColour.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <cmath>

using Mirabon::Zovudedu::Display::SliderRectController;
using Mirabon::Zovudedu::Input::MouseController;
using Mirabon::Zovudedu::Utilities::GUIUtility;
using Platform::Core::Rect;
using Platform::Core::Vector2;
using Platform::Screen::Screen;

namespace {

// Ten items 100 wide with gaps of 20 in an 800 x 200 window centred on the
// 1024 x 768 screen: the window is (112, 284, 800, 200), the deck runs from
// -200 to 1000 and starts at 950.
void InitDeck(SliderRectController& deck, int count = 10)
{
    // The first argument is a fraction of the screen, so 0.5, 0.5 centres the window.
    deck.Init(Vector2{0.5f, 0.5f}, Vector2{800, 200}, count, Vector2{100, 100}, Vector2{20, 0});
}

// Plain decks: the shared state is put back whatever a test leaves behind.
struct DeckPlain : ::testing::Test {
    // Resets before the test too, so that state left by tests of other fixtures does not count.
    DeckPlain() { Mirabon::Zovudedu::Input::Testing::ResetAll(); }
    ~DeckPlain() override
    {
        // The drawing test leaves its own texture as the active target, so it is detached here.
        Platform::Render::RenderTexture::SetActive(nullptr);
        Platform::Gui::GUI::Reset();
        Mirabon::Zovudedu::Input::Testing::ResetAll();
    }
};
using DeckLayout = DeckPlain;
using DeckGlide = DeckPlain;
using DeckScreen = DeckPlain;
using DeckDraw = DeckPlain;

// Script a gesture, call Run, then read positions: entry i is the deck after frame i, the same
// numbering FrameOf returns. Clearing positions breaks that match.
struct Deck : Mirabon::Zovudedu::Input::Testing::PointerBoard {
    std::unique_ptr<SliderRectController> deck;
    std::vector<float> positions; // after each frame

    // The frame in which the pointer emitted the event type.
    size_t FrameOf(MouseController::Type type) const
    {
        for (size_t i = 0; i < frames.size(); ++i) {
            if (frames[i].emit && frames[i].type == type) {
                return i;
            }
        }
        // One past the end means the event did not occur; callers assert on the index before using
        // it.
        return frames.size();
    }

    void SetUp() override
    {
        // The base goes first because mc, which the deck needs, comes from it.
        PointerBoard::SetUp();
        BoardControls(false, false);
        deck = std::make_unique<SliderRectController>(mc);
        InitDeck(*deck);
        onFrame = [this](int) {
            deck->Update();
            positions.push_back(deck->slidePosition.x);
        };
    }
    void TearDown() override
    {
        deck.reset();
        PointerBoard::TearDown();
    }
};

TEST_F(DeckLayout, InitSetsTheLimitsThePositionAndTheWindowInTheTexture)
{
    SliderRectController deck(nullptr);
    InitDeck(deck);
    EXPECT_TRUE(deck.active);
    EXPECT_FLOAT_EQ(deck.minPos, -200.0f);
    EXPECT_FLOAT_EQ(deck.maxPos, 1000.0f);
    EXPECT_FLOAT_EQ(deck.GetSlidePos().x, 950.0f);
    EXPECT_EQ(deck.totalSize, (Vector2{1200, 0}));
    EXPECT_EQ(deck.slideRect.OriginRect(), (Rect{112, 284, 800, 200}));
    ASSERT_NE(deck.renderTexture, nullptr);
    EXPECT_EQ(deck.renderTexture->width(), 1024);
    EXPECT_EQ(deck.renderTexture->height(), 768);
    EXPECT_NE(deck.textureCleaner, nullptr) << "the cleaner is one of the assets";
    EXPECT_FLOAT_EQ(deck.insideRect.x, 112.0f / 1024.0f);
    EXPECT_FLOAT_EQ(deck.insideRect.y, (768.0f - 484.0f) / 768.0f) << "measured from the bottom";
    EXPECT_FLOAT_EQ(deck.insideRect.width, 800.0f / 1024.0f);
    EXPECT_FLOAT_EQ(deck.insideRect.height, 200.0f / 768.0f);

    // The other two forms build the same window.
    SliderRectController byRect(nullptr);
    // This form takes the window's centre in standard units, not its corner: 512 - 400 = 112.
    byRect.Init(Rect{512, 384, 800, 200}, 10, Vector2{100, 100}, Vector2{20, 0});
    EXPECT_EQ(byRect.slideRect.OriginRect(), deck.slideRect.OriginRect());
    SliderRectController byGuiRect(nullptr);
    byGuiRect.Init(deck.slideRect, 10, Vector2{100, 100}, Vector2{20, 0});
    EXPECT_FLOAT_EQ(byGuiRect.GetSlidePos().x, 950.0f);
}

TEST_F(DeckLayout, PositionsFromIndexLimitsAndOffset)
{
    SliderRectController deck(nullptr);
    InitDeck(deck);
    // One index is 120 units, so index 4 is 880 - 4 * 120 = 400; the range's end at 1000 belongs
    // to no valid index.
    const std::pair<int, float> fromIndex[] = {{0, 880.0f}, {4, 400.0f}, {9, -200.0f}};
    for (const auto& [index, x] : fromIndex) {
        deck.SetSlidePosFromIndex(index);
        EXPECT_FLOAT_EQ(deck.GetSlidePos().x, x) << "index " << index;
    }

    // Values exactly on a limit pass unchanged and report false; the y of 7 shows that the clamp
    // leaves y alone.
    const struct {
        float x;
        bool clamped;
        float after;
    } limits[] = {{1200, true, 1000}, {1000, false, 1000}, {500, false, 500}, {-200, false, -200}, {-300, true, -200}};
    for (const auto& c : limits) {
        deck.SetSlidePos({c.x, 7});
        EXPECT_EQ(deck.CheckSlidePosLimits(), c.clamped) << c.x;
        EXPECT_EQ(deck.GetSlidePos(), (Vector2{c.after, 7})) << c.x;
    }
    deck.SetSlidePos({500, 0});
    deck.InitSlidePosXOffset();
    EXPECT_FLOAT_EQ(deck.GetSlidePos().x, 450.0f) << "half an item back";
}

TEST_F(DeckLayout, EmptyDeckHasOnePlaceInsteadOfADivisionByZero)
{
    SliderRectController deck(nullptr);
    InitDeck(deck, 0);
    // With no items half the deck is 0, so both limits fall on half the window width, 400.
    EXPECT_FLOAT_EQ(deck.minPos, 400.0f);
    EXPECT_FLOAT_EQ(deck.maxPos, 400.0f);
    for (int index : {0, 3, -1}) {
        deck.SetSlidePosFromIndex(index);
        EXPECT_TRUE(std::isfinite(deck.GetSlidePos().x)) << index;
        EXPECT_FLOAT_EQ(deck.GetSlidePos().x, 400.0f) << index;
    }
}

TEST_F(DeckLayout, NothingRunsBeforeInit)
{
    SliderRectController deck(nullptr);
    int calls = 0;
    deck.computePositionCallback.Add([&](Vector2, Rect) { ++calls; });
    deck.drawCallback.Add([&] { ++calls; });
    // Far outside the limits, so a clamp would show if Update did run.
    deck.SetSlidePos({-5000, 0});
    deck.Update();
    deck.Draw();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(deck.GetSlidePos().x, -5000.0f) << "no limits applied yet";
    EXPECT_EQ(deck.renderTexture, nullptr);
}

TEST_F(Deck, LayoutCallbackGetsTheDeckOriginAndTheWindow)
{
    std::vector<std::pair<Vector2, Rect>> calls;
    deck->computePositionCallback.Add([&](Vector2 origin, Rect window) { calls.emplace_back(origin, window); });
    loop.Step(kFrame);
    ASSERT_EQ(calls.size(), 1u);
    // 950 + 112 - 1200 / 2 across; centred in the window's height.
    EXPECT_EQ(calls[0].first, (Vector2{462, 334}));
    EXPECT_EQ(calls[0].second, (Rect{112, 284, 800, 200}));
}

TEST_F(Deck, HorizontalDragInsideTheWindowMovesTheDeckByTheBoardDisplacement)
{
    script.Drag({600, 384}, {400, 390}, 5);
    Run(2);
    // 200 pixels left from 950; the 6 pixels of vertical travel do not matter.
    EXPECT_FLOAT_EQ(positions.back(), 750.0f);
    EXPECT_FLOAT_EQ(deck->speed, 0.0f) << "too short to sample a speed";
}

TEST_F(Deck, HorizontalDragUnderZoomFollowsTheBoardUnits)
{
    Mirabon::Zovudedu::Utilities::GUIUtility::zoomFactor = 2.0f;
    script.Drag({600, 384}, {400, 384}, 5);
    Run(2);
    EXPECT_FLOAT_EQ(positions.back(), 850.0f) << "200 pixels are 100 board units at zoom 2";
}

TEST_F(Deck, DragsThatMustNotMoveTheDeck)
{
    // The first case travels 30 across and 170 down, so its direction rejects it. The others are
    // mostly horizontal and are rejected by their start point against the window, 112 to 912
    // across and 284 to 484 down.
    struct Case {
        const char* what;
        Vector2 from;
        Vector2 to;
    } cases[] = {
        {"mostly vertical inside", {500, 300}, {530, 470}},
        {"starting above the window", {600, 200}, {300, 210}},
        {"starting left of the window", {100, 384}, {500, 384}},
        {"starting on the bottom edge (exclusive)", {600, 484}, {300, 484}},
    };
    for (const Case& c : cases) {
        // Both carry over from the previous case and would spoil this one's checks.
        positions.clear();
        deck->isSliding = false;
        script.Drag(c.from, c.to, 8);
        Run(3);
        for (float x : positions) {
            EXPECT_FLOAT_EQ(x, 950.0f) << c.what;
        }
        EXPECT_FALSE(deck->isSliding) << c.what;
    }
}

TEST_F(Deck, FlickGlidesOnDeceleratesAndStops)
{
    // 20 pixels a frame to the left: 1000 units per second.
    script.Drag({900, 384}, {300, 384}, 30);
    Run(80);
    const size_t releaseFrame = FrameOf(MouseController::Type::DragEnd);
    // From 1000 units per second, slowing by 1024 takes about 0.98 s, or 49 frames of 0.02 s, so
    // 60 frames leave some time at rest.
    ASSERT_GT(positions.size(), releaseFrame + 60);
    const float atRelease = positions[releaseFrame - 1];
    EXPECT_FLOAT_EQ(atRelease, 350.0f);
    EXPECT_LT(positions[releaseFrame], atRelease) << "the glide starts in the frame of the release";
    // Monotonic, then still.
    for (size_t i = releaseFrame; i < positions.size(); ++i) {
        EXPECT_LE(positions[i], positions[i - 1]) << "frame " << i;
    }
    EXPECT_FLOAT_EQ(deck->speed, 0.0f);
    EXPECT_FALSE(deck->isSliding);
    // v^2 / 2a with v = 1000 and a = 1024: about 490 units, above the limit at -200.
    EXPECT_NEAR(positions.back(), 350.0f - 1000.0f * 1000.0f / 2048.0f, 25.0f);
    EXPECT_EQ(positions.back(), positions[positions.size() - 10]) << "stopped";
}

TEST_F(Deck, GlideStopsAtTheLimit)
{
    // 1500 units per second to the right from 0: the glide would run 1100 past 600.
    deck->SetSlidePos({0, 0});
    script.Drag({150, 384}, {750, 384}, 20);
    Run(60);
    const size_t releaseFrame = FrameOf(MouseController::Type::DragEnd);
    ASSERT_LT(releaseFrame, positions.size());
    EXPECT_FLOAT_EQ(positions[releaseFrame - 1], 600.0f);
    // The release speed is capped at the screen width of 1024, which alone would carry the deck
    // 1024 * 1024 / 2048 = 512 units, still more than the 400 left.
    EXPECT_FLOAT_EQ(positions.back(), 1000.0f);
    EXPECT_FLOAT_EQ(deck->speed, 0.0f);
    EXPECT_FALSE(deck->isSliding);
    for (float x : positions) {
        EXPECT_LE(x, 1000.0f);
        EXPECT_GE(x, -200.0f);
    }
}

TEST_F(Deck, ClickReleaseStopsTheGlide)
{
    script.Drag({900, 384}, {300, 384}, 30);
    script.Wait(3);
    // The click lies outside the window: its release stops the glide wherever it falls.
    script.Click({50, 50});
    Run(5);
    const size_t releaseFrame = FrameOf(MouseController::Type::DragEnd);
    const size_t clickUpFrame = FrameOf(MouseController::Type::ClicUp);
    ASSERT_LT(clickUpFrame, positions.size());
    // Guarantees gliding frames between the two events, without which the comparison below would
    // prove nothing.
    ASSERT_GT(clickUpFrame, releaseFrame + 2);
    EXPECT_LT(positions[clickUpFrame - 1], positions[releaseFrame - 1]) << "gliding before the click";
    EXPECT_FLOAT_EQ(deck->speed, 0.0f);
    EXPECT_EQ(positions[clickUpFrame], positions[clickUpFrame - 1]) << "the release frame does not move";
    EXPECT_EQ(positions.back(), positions[clickUpFrame]);
}

// Hand-built pointer records: a flick measured at 5000 units per second on a
// 1920-pixel-wide screen.
TEST_F(DeckGlide, FlickSpeedIsCappedAtTheScreenWidthAndLastsOneSecond)
{
    Screen::SetSize(1920, 1440);
    Platform::Testing::TestLoop loop;
    auto mouse = std::make_shared<MouseController>();
    SliderRectController deck(mouse);
    // A hundred items widen the range to -5600 to 6400, so no limit cuts the glide short.
    deck.Init(Vector2{0.5f, 0.5f}, Vector2{800, 200}, 100, Vector2{100, 100}, Vector2{20, 0});
    deck.SetSlidePos({0, 0});

    struct Client : Platform::Core::IFrameClient {
        SliderRectController* deck;
        void Update() override { deck->Update(); }
    } client;
    client.deck = &deck;
    loop.loop().AddClient(&client);
    constexpr double kStep = 0.01;
    loop.Step(kStep);

    // DragEnd sets a speed only for a deck already sliding, and no DragMove has been played.
    deck.isSliding = true;
    const float t0 = Platform::Core::Time::time();
    // Positions 0 to 1500 over 0.3 s make 5000, well above the cap of 1920.
    for (int i = 0; i < 4; ++i) {
        deck.sliderController.speeds[static_cast<size_t>(i)] = {500.0f * static_cast<float>(i),
                                                                t0 - 0.3f + 0.1f * static_cast<float>(i)};
    }
    ASSERT_NEAR(deck.sliderController.ComputeSpeed(), 5000.0f, 1.0f);
    mouse->m_CurrentEvt.m_Type = MouseController::Type::DragEnd;
    mouse->m_DoEmit = true;
    loop.Step(kStep);
    EXPECT_NEAR(deck.speed, 1920.0f - 1920.0f * kStep, 0.01f) << "capped, then one frame slower";
    EXPECT_EQ(deck.speedSign, 1.0f);
    // The record still says DragEnd; with emission left on, the speed would be set back to the cap
    // each frame.
    mouse->m_DoEmit = false;

    int frames = 1;
    while (deck.speed != 0.0f && frames < 500) {
        loop.Step(kStep);
        ++frames;
    }
    EXPECT_NEAR(frames * kStep, 1.0, 0.03) << "one second of glide";
    // Half of 1920 x 1 s, plus what the stepping adds (a frame at the start speed).
    EXPECT_NEAR(deck.GetSlidePos().x, 960.0f, 25.0f);
    EXPECT_FALSE(deck.isSliding);
    // The client is declared after the loop and dies first, so it must be taken off the list
    // before the scope ends.
    loop.loop().RemoveClient(&client);
}

TEST_F(DeckScreen, RenderTextureFollowsTheStandardScreen)
{
    SliderRectController deck(nullptr);
    InitDeck(deck);
    // Holding the first texture keeps its address taken, so the inequality below cannot be fooled
    // by reuse.
    const auto first = deck.renderTexture;
    deck.Update();
    EXPECT_EQ(deck.renderTexture, first) << "same size, same texture";

    GUIUtility::SetIpadScreen({1024, 576});
    deck.Update();
    ASSERT_NE(deck.renderTexture, first);
    EXPECT_EQ(deck.renderTexture->height(), 576);
    EXPECT_EQ(deck.screenSize, (Vector2{1024, 576}));
    // The window moved with the screen: centred at 288, 100 high.
    EXPECT_FLOAT_EQ(deck.insideRect.y, (576.0f - 388.0f) / 576.0f);
}

TEST_F(DeckDraw, DrawRunsTheCallbackAndFramesTheWindow)
{
    // A black target makes the white frame stand out, and setting it active sends the drawing
    // there.
    auto target = Platform::Render::RenderTexture::Create(1024, 768, 0, Platform::Render::FilterMode::Point);
    Platform::Render::Graphics::Blit(Platform::Render::Texture::Black(), target);
    Platform::Render::RenderTexture::SetActive(target);

    SliderRectController deck(nullptr);
    InitDeck(deck);
    int drawn = 0;
    deck.Draw();
    // Without a callback only the frame: its left edge is white, the inside stays black.
    using Platform::Testing::RgbNear;
    const Platform::Core::Color32 white{255, 255, 255, 255};
    // One pixel inside the left edge at 112, halfway down; 768 - 384 counts the row from the
    // bottom.
    EXPECT_TRUE(RgbNear(target->GetPixel32(113, 768 - 384), white, 2));
    EXPECT_TRUE(RgbNear(target->GetPixel32(512, 768 - 384), {0, 0, 0, 255}, 0));

    deck.drawCallback.Add([&] { ++drawn; });
    deck.Draw();
    EXPECT_EQ(drawn, 1);
    // The frame is drawn after the box and the callback, so it still shows.
    EXPECT_TRUE(RgbNear(target->GetPixel32(113, 768 - 384), white, 2));
    EXPECT_EQ(Platform::Gui::GUI::color(), Platform::Core::Color::white());
}

} // namespace
