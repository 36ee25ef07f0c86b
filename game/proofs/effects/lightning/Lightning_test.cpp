// The lightning beams and the lightnings built from them, on a 1024 x 768 board
// at zoom 1 (board units are screen pixels): the zap, the beam's size and
// growth, its fade-out copy, its tint read back from the screen, the angle and
// length lightnings and the crackle over a shape's character.
#include "game/testing/ConstructionBoard.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/characters/ElementCharacterBase.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/shapes/ElementShapeBase.h"
#include "game/editor/BugFix.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionParallel.h"
#include "game/foundation/audio/AudioPlayer.h"
#include "game/proofs/effects/lightning/ActionShapeThunder.h"
#include "game/proofs/effects/lightning/ActionThunder.h"
#include "game/proofs/effects/lightning/ActionThunderAngle.h"
#include "game/proofs/effects/lightning/ActionThunderLength.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Time.h"
#include "platform/engine/World.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"
#include "platform/testing/PixelColour.h"

#include "game/foundation/utilities/InvalidOperationException.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Mirabon::Zovudedu::Core::Testing {
namespace {

using Actions::ActionThunder;
using Actions::ActionThunderAngle;
using Actions::ActionThunderLength;
using Elements::ElementAngleBase;
using Elements::ElementLength;
using Platform::Core::Color;
using Platform::Core::Color32;
using Platform::Core::Rect;
using Platform::Core::Time;

// Fixture that drives the clock by hand: time stands still until At is called, and StepMain both
// sets it and updates the main timeline. Tests can therefore start an action at an exact time,
// step it past a limit and look at its state or at the pixels it draws.
class Lightning : public ConstructionBoard {
protected:
    // The time of the last zap is class-wide and the board's reset leaves it alone.
    void SetUp() override
    {
        // Tests run on their own clocks, many from 1.0. A zap time left over from a test that
        // reached 5.25 would lie in the future of the next one.
        ActionThunder::m_LastSoundTime = 0.0f;
        ConstructionBoard::SetUp();
        ASSERT_TRUE(Platform::Audio::AudioSystem::Init());
    }
    void TearDown() override
    {
        // Draw leaves its target active, so it is unbound here before the board goes down.
        Platform::Render::RenderTexture::SetActive(nullptr);
        ConstructionBoard::TearDown();
        Platform::Audio::AudioSystem::Shutdown();
        ActionThunder::m_LastSoundTime = 0.0f;
    }
    // Both times get the same value and the whole number grows with them: 5.25 gives 5250. Steps
    // of 0.02 s therefore never repeat a number, while two additions after one At share it.
    static void At(double t) { Time::SetForTesting(t, t, static_cast<int>(t * 1000)); }
    // Steps the main timeline at the given times.
    void StepMain(double from, double to, double dt = 0.02)
    {
        // The small margin keeps the last step when repeated additions of dt land a hair above the
        // end. With equal bounds, as in StepMain(1.02, 1.02), exactly one step is made.
        for (double t = from; t <= to + 1e-9; t += dt) {
            At(t);
            level->actionManager->Update();
        }
    }
    // Counts the one-shot sounds still present in the world whose clip name contains "Zap". It is
    // not a running total: a destroyed sound object no longer counts.
    int Zaps() const
    {
        int count = 0;
        for (const auto& go : Platform::Engine::World::Instance().Objects()) {
            if (go->IsDestroyed() || go->name() != "One shot audio") {
                continue;
            }
            const auto player = go->GetComponent<Audio::AudioPlayer>();
            if (player && player->Source && player->Source->Clip() &&
                player->Source->Clip()->name().find("Zap") != std::string::npos) {
                ++count;
            }
        }
        return count;
    }
    // Draws the action alone on black and reads the screen back.
    std::vector<Color32> Draw(Actions::ActionBase& action)
    {
        // Created on the first draw and reused for later draws of the same test.
        if (!target) {
            target = Platform::Render::RenderTexture::Create(1024, 768, 0, Platform::Render::FilterMode::Point);
        }
        // Wipes the previous drawing, so that two calls in a row can be compared without the first
        // showing through.
        Platform::Render::Graphics::Blit(Platform::Render::Texture::Black(), target);
        Platform::Render::RenderTexture::SetActive(target);
        // Called directly, so an action can be drawn without being on the timeline.
        action.OnGUI();
        auto copy = Platform::Render::Texture::Create(1024, 768);
        copy->ReadPixels({0, 0, 1024, 768}, 0, 0);
        std::vector<Color32> out(copy->GetPixels32().size());
        for (int y = 0; y < 768; ++y) {
            for (int x = 0; x < 1024; ++x) {
                // The pixels read back start with the bottom row, while board coordinates count
                // down from the top. Row 0 of the result is therefore taken from row 767, and
                // index y * 1024 + x then matches board point (x, y).
                out[static_cast<std::size_t>(y * 1024 + x)] =
                    copy->GetPixels32()[static_cast<std::size_t>((767 - y) * 1024 + x)];
            }
        }
        return out;
    }
    // The count and bounds cover pixels above the threshold, whereas brightest is taken over the
    // whole region. It can therefore hold a dark colour while the count is 0, in which case the
    // bounds keep their default.
    struct Lit {
        int count = 0;
        Color32 brightest{0, 0, 0, 0};
        Rect bounds;
    };
    static Lit LitIn(const std::vector<Color32>& px, Rect region, int threshold = 30)
    {
        Lit lit;
        int best = -1;
        float x0 = 1e9f, y0 = 1e9f, x1 = -1, y1 = -1;
        for (int y = static_cast<int>(region.y); y < static_cast<int>(region.yMax()); ++y) {
            for (int x = static_cast<int>(region.x); x < static_cast<int>(region.xMax()); ++x) {
                // Parts of the region off the screen are skipped, so a region may overhang the
                // edges.
                if (x < 0 || y < 0 || x >= 1024 || y >= 768) {
                    continue;
                }
                const auto c = px[static_cast<std::size_t>(y * 1024 + x)];
                const int v = c.r + c.g + c.b;
                // Brightness is the sum of the channels, and a tie keeps the pixel met first, row
                // by row from the top. Starting from -1 lets even a black pixel be recorded.
                if (v > best) {
                    best = v;
                    lit.brightest = c;
                }
                // Here the strongest single channel decides, so a pure blue of 40 counts as lit
                // although its sum is low.
                if (std::max({c.r, c.g, c.b}) > threshold) {
                    ++lit.count;
                    x0 = std::min(x0, static_cast<float>(x)), y0 = std::min(y0, static_cast<float>(y));
                    x1 = std::max(x1, static_cast<float>(x)), y1 = std::max(y1, static_cast<float>(y));
                }
            }
        }
        if (lit.count > 0) {
            // One is added because the maxima are pixel indices: a single lit pixel at x = 5 gives
            // bounds from 5 to 6, a width of 1.
            lit.bounds = Rect::MinMaxRect(x0, y0, x1 + 1, y1 + 1);
        }
        return lit;
    }
    std::shared_ptr<ElementLength> Length(Vector2 a, Vector2 b)
    {
        return ElementBase::Make<ElementLength>(a, b, EltState::Constructed, false);
    }
    template <class T>
    std::vector<std::shared_ptr<T>> OnMain() const
    {
        return level->actionManager->GetActionsOfTypeRecursive<T>();
    }

    std::shared_ptr<Platform::Render::RenderTexture> target;
};

TEST_F(Lightning, BeamsStartedTogetherOrWithinAFifthOfASecondZapOnce)
{
    At(5.0);
    level->actionManager->Add(std::make_shared<ActionThunder>(Vector2{0, 0}, Vector2{100, 0}, 1.0f));
    level->actionManager->Add(std::make_shared<ActionThunder>(Vector2{0, 50}, Vector2{100, 50}, 1.0f));
    EXPECT_EQ(Zaps(), 1) << "same frame";
    At(5.15);
    // This muted beam must not restart the waiting time. If it did, the last beam at 5.25 would
    // come 0.10 s after it and stay silent too.
    level->actionManager->Add(std::make_shared<ActionThunder>(Vector2{0, 90}, Vector2{100, 90}, 1.0f));
    EXPECT_EQ(Zaps(), 1) << "0.15 s later";
    At(5.25);
    auto silent = std::make_shared<ActionThunder>(Vector2{0, 0}, Vector2{10, 0}, 1.0f);
    silent->m_PlaySound = false;
    // Added before the audible beam at the same time on purpose: if a beam without sound recorded
    // a zap time, the next one would be muted and the count would stay at 1.
    level->actionManager->Add(silent);
    EXPECT_EQ(Zaps(), 1) << "a beam without sound";
    level->actionManager->Add(std::make_shared<ActionThunder>(Vector2{0, 0}, Vector2{10, 0}, 1.0f));
    EXPECT_EQ(Zaps(), 2) << "0.25 s after the first zap";
}

TEST_F(Lightning, TheBeamIsCappedAt70WideAndAProgressedBeamArrivesAtHalfItsLife)
{
    ActionThunder beam({0, 0}, {100, 0}, 2.0f);
    struct Width {
        float length, width;
    };
    // The width is 0.390625 of the length until the cap: 100 gives 39.0625 and 179.2 gives exactly
    // 70, the length at which the cap takes hold. A length of 300 would otherwise give about 117.
    for (const Width w : {Width{100, 39.0625f}, Width{179.2f, 70.0f}, Width{300, 70.0f}, Width{0, 0}}) {
        EXPECT_FLOAT_EQ(beam.GetBeamWidth(w.length), w.width) << w.length;
    }
    beam.m_Progressed = true;
    At(10.0);
    beam.StartAction();
    struct Reach {
        double t;
        float x;
    };
    // With a life of 2 s the end travels for 1 s, so 0.25 s after the start it has covered 25 of
    // the 100 units. The last row checks that it then stays at the end.
    for (const Reach r :
         {Reach{10.0, 0.0f}, Reach{10.25, 25.0f}, Reach{10.5, 50.0f}, Reach{11.0, 100.0f}, Reach{11.7, 100.0f}}) {
        At(r.t);
        // No update is made between the readings, so the drawn end has to follow from the clock
        // itself.
        EXPECT_NEAR(beam.GetDrawnEnd().x, r.x, 1e-3f) << r.t;
    }
    // The 4 x 2 sheet, frame 5 in the upper row.
    const Rect frame = beam.GetFrameRect(5);
    // Frame 5 is column 5 mod 4 = 1, hence x = 1/4, in row 5 / 4 = 1, hence y = 1/2.
    EXPECT_FLOAT_EQ(frame.x, 0.25f);
    EXPECT_FLOAT_EQ(frame.y, 0.5f);
    EXPECT_FLOAT_EQ(frame.width, 0.25f);
    EXPECT_FLOAT_EQ(frame.height, 0.5f);
}

TEST_F(Lightning, FramesTurnEvery70MillisecondsAndTheBeamEndsAfterItsDuration)
{
    auto beam = std::make_shared<ActionThunder>(Vector2{0, 0}, Vector2{100, 0}, 1.0f);
    At(1.0);
    level->actionManager->Add(beam);
    int changes = 0;
    int last = beam->m_CurTexAnimIndex;
    for (double t = 1.0; t < 1.95; t += 0.01) {
        At(t);
        level->actionManager->Update();
        // Adds 1 whenever the frame differs from the one after the previous step. The steps of
        // 0.01 s are much finer than a frame, so none is missed.
        changes += beam->m_CurTexAnimIndex != last;
        last = beam->m_CurTexAnimIndex;
    }
    // The loop covers 0.95 s, which holds about 13.6 periods of 0.07 s. A change is noticed at the
    // next step and may come up to 0.01 s late, and 0.95 / 0.08 still gives nearly 12, so 10 to 14
    // leaves some room.
    EXPECT_GE(changes, 10);
    EXPECT_LE(changes, 14) << "one frame per 0.07 s at most, cycling over 8";
    EXPECT_TRUE(beam->GetDoAction());
    // The beam started at 1.0 and lasts 1 s, so these steps carry it over its end and give the
    // timeline time to drop it.
    StepMain(2.0, 2.1);
    EXPECT_FALSE(beam->GetDoAction());
    EXPECT_TRUE(OnMain<ActionThunder>().empty()) << "without fade-out nothing stays";
}

TEST_F(Lightning, AFadeInIsKeptButChangesNeitherTheDrawingNorTheEnd)
{
    auto plain = std::make_shared<ActionThunder>(Vector2{100, 300}, Vector2{500, 300}, 0.5f);
    auto faded = std::make_shared<ActionThunder>(Vector2{100, 300}, Vector2{500, 300}, 0.5f);
    faded->SetFadeIn(true, 0.3f);
    EXPECT_TRUE(faded->m_FadeIn);
    EXPECT_FLOAT_EQ(faded->m_FadeInDuration, 0.3f);
    At(1.0);
    level->actionManager->Add(plain);
    level->actionManager->Add(faded);
    StepMain(1.0, 1.1);
    // The pixel comparison below is exact, so both beams must show the same animation frame.
    // Otherwise it would fail for a reason that has nothing to do with the fade.
    ASSERT_EQ(faded->m_CurTexAnimIndex, plain->m_CurTexAnimIndex);
    const auto fadedPixels = Draw(*faded);
    EXPECT_GT(LitIn(fadedPixels, {0, 0, 1024, 768}).count, 0) << "drawn at full strength from its start";
    EXPECT_TRUE(fadedPixels == Draw(*plain)) << "as the plain beam";
    // The plain end falls at 1.5. Had the fade-in been added to the duration, the beam would run
    // until 1.8 and still be active at 1.6.
    StepMain(1.12, 1.6);
    EXPECT_FALSE(faded->GetDoAction()) << "ends with its duration";
    EXPECT_TRUE(OnMain<ActionThunder>().empty());
}

TEST_F(Lightning, ABeamWhosePointsCoincideDrawsNothingButRunsAndFades)
{
    auto beam = std::make_shared<ActionThunder>(Vector2{300, 300}, Vector2{300, 300}, 0.5f);
    beam->SetFadeOut(true, 0.3f);
    At(1.0);
    level->actionManager->Add(beam);
    // A distance of 0 gives a beam width of 0, so there is no area to draw.
    EXPECT_EQ(LitIn(Draw(*beam), {0, 0, 1024, 768}).count, 0);
    StepMain(1.0, 1.4);
    EXPECT_TRUE(beam->GetDoAction()) << "it still runs";
    // The life of 0.5 s ends at 1.5. Stopping shortly after it catches the copy while it still
    // exists, since its own 0.3 s are not over.
    StepMain(1.42, 1.56);
    EXPECT_FALSE(beam->GetDoAction());
    // The beam refers to its copy weakly, so the lock succeeds only while something else, here the
    // timeline, keeps the copy alive.
    const auto copy = beam->fadeOutCopy.lock();
    ASSERT_TRUE(copy) << "the fade-out copy is on the main timeline";
    EXPECT_FLOAT_EQ(copy->m_Duration, 0.3f);
    EXPECT_FALSE(copy->m_FadeOut) << "the copy makes no copy of its own";
    EXPECT_EQ(LitIn(Draw(*copy), {0, 0, 1024, 768}).count, 0) << "the copy draws nothing either";
    StepMain(1.58, 2.0);
    EXPECT_TRUE(OnMain<ActionThunder>().empty()) << "the copy is gone after its 0.3 s";
}

TEST_F(Lightning, TheBeamIsDrawnInItsTintFromOriginToEndAndFadesWithItsAlpha)
{
    // The tint rule: hue + 32 for a non-negative saturation shift, - 32 for a
    // negative one, saturation (s + 100) x 3, value 0.
    const Utilities::HSV orange(20.0f, 10.0f, 5.0f);
    const Color tint = ActionThunder::GetColorRGBFromHSV(orange, 1.0f);
    // A saturation shift of 10 is not negative, so the hue is 20 + 32 = 52 and the saturation (10
    // + 100) x 3 = 330. The value 5 of the input is dropped.
    const Color expected = Utilities::HSV(52.0f, 330.0f, 0.0f).ComputeRGB(1.0f);
    EXPECT_FLOAT_EQ(tint.r, expected.r);
    EXPECT_FLOAT_EQ(tint.g, expected.g);
    EXPECT_FLOAT_EQ(tint.b, expected.b);
    const Color cold = ActionThunder::GetColorRGBFromHSV({20.0f, -40.0f, 0.0f}, 1.0f);
    // With a shift of -40 the hue is 20 - 32 = -12, which is passed on without being wrapped, and
    // the saturation is (-40 + 100) x 3 = 180.
    EXPECT_FLOAT_EQ(cold.b, Utilities::HSV(-12.0f, 180.0f, 0.0f).ComputeRGB(1.0f).b);

    ActionThunder beam({200, 400}, {600, 400}, 3.0f);
    beam.SetBeamTintColor(tint, false);
    beam.SetSnapAlpha(0.0f);
    At(1.0);
    beam.StartAction();
    // Away from the glows (0.39 of the length around each end).
    const Rect middle{380, 350, 40, 100};
    // The beam is 400 long, so the glows reach about 156 in from each end, to x = 356 and x = 444.
    // The strip from 380 to 420 lies between them.
    const auto lit = LitIn(Draw(beam), middle);
    ASSERT_GT(lit.count, 0) << "the beam crosses the middle";
    EXPECT_TRUE(Platform::Testing::ColourNear(lit.brightest, Color32::FromColor(tint), 6)) << "the core is the tint";
    EXPECT_LE(lit.bounds.yMin(), 400.0f);
    EXPECT_GE(lit.bounds.yMax(), 400.0f);
    EXPECT_LE(lit.bounds.height, 70.0f) << "at most the capped width";
    const auto all = LitIn(Draw(beam), {0, 0, 1024, 768});
    // These two limits catch a beam that overshoots its points by more than 2 pixels, the next two
    // one that stops 15 pixels or more short of them.
    EXPECT_GE(all.bounds.xMin(), 198.0f);
    EXPECT_LE(all.bounds.xMax(), 602.0f) << "from the origin to the end, no further";
    EXPECT_LT(all.bounds.xMin(), 215.0f);
    EXPECT_GT(all.bounds.xMax(), 585.0f);

    beam.SetBeamAlpha(0.5f);
    const auto half = LitIn(Draw(beam), middle);
    const Color32 halfTint = Color32::FromColor(tint * 0.5f);
    // Alpha is set to 255 on both sides because only the colour is compared: over black, half
    // alpha should halve each channel.
    EXPECT_TRUE(Platform::Testing::ColourNear({half.brightest.r, half.brightest.g, half.brightest.b, 255},
                                              {halfTint.r, halfTint.g, halfTint.b, 255}, 6))
        << "half alpha over black";
}

TEST_F(Lightning, LengthLightningJoinsTwoLengthsOnceAndThreeInARing)
{
    At(1.0);
    auto one = std::make_shared<ActionThunderLength>(3.0f, std::vector{Length({0, 0}, {100, 0})});
    level->actionManager->Add(one);
    EXPECT_FALSE(one->m_ActP) << "one length: no beam";
    StepMain(1.02, 1.02);
    EXPECT_TRUE(level->actionManager->GetActionsOfType<ActionThunderLength>().empty()) << "ends at its first step";

    // The three sides of a triangle; the first case uses only the first two. They are shared by
    // both cases, which is possible because the lightning reads the lengths and does not move
    // them.
    const std::vector lengths{Length({100, 100}, {300, 100}), Length({300, 100}, {300, 300}),
                              Length({300, 300}, {100, 100})};
    struct Case {
        std::size_t lengths, beams;
    };
    for (const Case c : {Case{2, 1}, Case{3, 3}}) {
        // Each case sets the clock back to 2.0, so the case before must leave nothing on the
        // timeline.
        At(2.0);
        auto thunder = std::make_shared<ActionThunderLength>(
            3.0f, std::vector(lengths.begin(), lengths.begin() + static_cast<long>(c.lengths)));
        level->actionManager->Add(thunder);
        ASSERT_TRUE(thunder->m_ActP);
        // The direct entries are counted, and each is a small group holding one beam with its two
        // anchor callbacks, so the count equals the number of beams.
        EXPECT_EQ(thunder->m_ActP->GetNbAction(), static_cast<int>(c.beams)) << c.lengths << " lengths";
        StepMain(2.02, 2.5);
        // Each beam joins the anchors of two successive lengths, the last one back to the first.
        std::vector<std::shared_ptr<ActionThunder>> beams;
        for (const auto& group : thunder->m_ActP->children()) {
            std::vector<std::shared_ptr<Actions::ActionBase>> found;
            static_cast<Actions::ActionParallel&>(*group).GetActionOfType(typeid(ActionThunder), found);
            ASSERT_EQ(found.size(), 1u);
            beams.push_back(std::static_pointer_cast<ActionThunder>(found.front()));
        }
        ASSERT_EQ(beams.size(), c.beams);
        for (std::size_t i = 0; i < beams.size(); ++i) {
            // For three lengths the last beam has i = 2 and j = 0, which closes the ring. For two
            // lengths there is one beam, with i = 0 and j = 1, and nothing wraps.
            const std::size_t j = (i + 1) % c.lengths;
            // Exact equality is right here: the beam ends are copies of the anchors made in the
            // last step, and the anchors have not been moved since.
            EXPECT_EQ(beams[i]->m_Pnt1, thunder->m_LPnt[i]);
            EXPECT_EQ(beams[i]->m_Pnt2, thunder->m_LPnt[j]);
        }
        // The anchors wander along their lengths, within a fifth of them of the middle.
        for (double t = 2.5; t < 4.0; t += 0.1) {
            At(t);
            // Called on its own, so the anchors move while the beams are not stepped.
            thunder->UpdateLPntPos();
            for (std::size_t i = 0; i < c.lengths; ++i) {
                const auto& l = lengths[i];
                const Vector2 off = thunder->m_LPnt[i] - l->GetMidPos();
                const Vector2 along = (l->m_P1 - l->m_P2).normalized();
                // The slanted side is about 283 long, so its anchor may stray some 57 units from
                // the middle.
                EXPECT_LE(off.magnitude(), 0.2f * l->GetLength() + 1e-3f);
                // The part of the offset along the length equals its full size only if the two are
                // parallel. The absolute value allows for wandering either way.
                EXPECT_NEAR(std::abs(Vector2::Dot(off, along)), off.magnitude(), 1e-3f) << "along the length";
            }
        }
        // The beams end at 5.0 and their fades of 0.3 s soon after, so by 5.6 there is nothing
        // left to draw.
        StepMain(5.1, 5.6);
        EXPECT_EQ(level->actionManager->GetActionsOfType<ActionThunderLength>().size(), 1u)
            << "after its beams have faded it stays until aborted";
        thunder->Abort();
        StepMain(5.62, 5.7);
        EXPECT_TRUE(level->actionManager->GetActionsOfType<ActionThunderLength>().empty());
        // Runs well beyond a fade of 0.3 s after the abort, so that no beam carries over into the
        // next case.
        StepMain(5.72, 6.2);
    }
}

TEST_F(Lightning, AbortingAnAngleLightningLeavesEachBeamsFadeOutCopyForAThirdOfASecond)
{
    const auto a1 =
        ElementBase::Make<ElementAngleBase>(Vector2{100, 500}, Vector2{1, 0}, Vector2{0, -1}, EltState::Constructed);
    const auto a2 =
        ElementBase::Make<ElementAngleBase>(Vector2{500, 500}, Vector2{-1, 0}, Vector2{0, -1}, EltState::Constructed);
    At(1.0);
    auto thunder = std::make_shared<ActionThunderAngle>(3.0f, Vector2{300, 200}, std::vector{a1, a2});
    level->actionManager->Add(thunder);
    ASSERT_TRUE(thunder->m_ActP);
    ASSERT_EQ(thunder->m_ActP->GetNbAction(), 2);
    std::vector<std::shared_ptr<Actions::ActionBase>> found;
    // Collected before the abort, while the group still exists; afterwards thunder->m_ActP is
    // null.
    thunder->m_ActP->GetActionOfType(typeid(ActionThunder), found);
    ASSERT_EQ(found.size(), 2u);
    const auto b0 = std::static_pointer_cast<ActionThunder>(found[0]);
    const auto b1 = std::static_pointer_cast<ActionThunder>(found[1]);
    EXPECT_EQ(b1->m_Pnt1, (Vector2{300, 200}));
    EXPECT_EQ(b1->m_Pnt2, a2->m_Pnt);
    EXPECT_EQ(b0->m_BeamTintColor.r, b1->m_BeamTintColor.r) << "all in the first angle's colour";
    EXPECT_FLOAT_EQ(b0->m_SnapAlpha, 0.0f);
    EXPECT_FALSE(b0->m_PlaySound);
    EXPECT_EQ(thunder->GetLAngleBase().size(), 2u);
    StepMain(1.02, 1.5);
    // The beams would last until 4.0, so this cuts them off in mid-life.
    thunder->Abort();
    StepMain(1.52, 1.52);
    EXPECT_TRUE(level->actionManager->GetActionsOfType<ActionThunderAngle>().empty());
    EXPECT_EQ(OnMain<ActionThunder>().size(), 2u) << "the two fade-out copies";
    // The last step here is 0.28 s after the one at 1.52, just inside the fade of 0.3 s. The steps
    // up to 1.9 then go past it.
    StepMain(1.54, 1.8);
    EXPECT_EQ(OnMain<ActionThunder>().size(), 2u) << "still fading at 0.28 s";
    StepMain(1.82, 1.9);
    EXPECT_TRUE(OnMain<ActionThunder>().empty());

    // Without angles nothing starts and the first step ends it.
    auto none = std::make_shared<ActionThunderAngle>(3.0f, Vector2{0, 0}, std::vector<ActionThunderAngle::AnglePtr>{});
    level->actionManager->Add(none);
    StepMain(1.92, 1.92);
    EXPECT_TRUE(level->actionManager->GetActionsOfType<ActionThunderAngle>().empty());
}

TEST_F(Lightning, TheShapeCrackleFollowsItsCharactersScaleAndCyclesFourFrames)
{
    auto shape = ElementBase::Make<Elements::ElementShapeBase>(Vector2{100, 100}, Vector2{400, 100}, Vector2{250, 350},
                                                               EltState::Constructed);
    shape->CreateAndAddCharacter();
    auto character = shape->GetCharacter();
    ASSERT_TRUE(character);
    character->Init({250, 200}, 50.0f);
    Actions::ActionShapeThunder thunder(shape);
    At(1.0);
    thunder.StartAction();
    const auto plain = LitIn(Draw(thunder), {0, 0, 1024, 768});
    ASSERT_GT(plain.count, 0);
    EXPECT_GE(plain.bounds.xMin(), 199.0f);
    EXPECT_LE(plain.bounds.xMax(), 301.0f) << "inside the body";
    character->m_GlobalScale = {2.0f, 2.0f};
    const auto stretched = LitIn(Draw(thunder), {0, 0, 1024, 768});
    // Doubling the scale should about double the width. The factor 1.6 leaves room for faint edge
    // pixels that cross the threshold in one drawing but not in the other.
    EXPECT_GT(stretched.bounds.width, plain.bounds.width * 1.6f) << "scaled about the body's pivot";
    // The pivot is the body's centre of gravity, in screen pixels.
    const Vector2 pivot = character->GetBodyPivot();
    // Scaling by 2 about the pivot doubles the distance of the centre from it: with a pivot at
    // 250, a centre at 255 would move to 260. Scaling about another point would fail here even
    // with the right width.
    EXPECT_NEAR(stretched.bounds.center().x, pivot.x + 2.0f * (plain.bounds.center().x - pivot.x), 3.0f)
        << "about the character's pivot";
    EXPECT_NEAR(stretched.bounds.center().y, pivot.y + 2.0f * (plain.bounds.center().y - pivot.y), 3.0f);
    character->m_GlobalScale = {0.0f, 0.0f};
    // Applied as it stands, a scale of 0 would shrink the drawing to nothing, so the unscaled
    // width is expected instead.
    EXPECT_NEAR(LitIn(Draw(thunder), {0, 0, 1024, 768}).bounds.width, plain.bounds.width, 1.0f)
        << "a zero scale is not applied";

    std::vector<int> frames;
    // Gives the five times 1.0, 1.08, 1.16, 1.24 and 1.32. The first step stays on frame 0, each
    // later one moves on by one, and the fifth is back at 0.
    for (double t = 1.0; t < 1.4; t += 0.08) {
        At(t);
        EXPECT_TRUE(thunder.Update_LL());
        frames.push_back(thunder.m_CurTexAnimIndex);
    }
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 0}));
    thunder.Abort();
    EXPECT_FALSE(thunder.Update_LL());

    // Building the action without a shape is accepted; the exception is expected when it is drawn.
    Actions::ActionShapeThunder orphan(nullptr);
    EXPECT_THROW(orphan.OnGUI(), Zovudedu::Utilities::InvalidOperationException);
}

} // namespace
} // namespace Mirabon::Zovudedu::Core::Testing
