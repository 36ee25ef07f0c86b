// The tutorial hand and objective animations on a virtual clock, stepped and
// ended as a tutorial steps and ends them: their holds, fades, taps, labels and
// sounds, and when each reports itself finished.

#include "game/foundation/actions/ActionShowTexture.h"
#include "game/foundation/audio/AudioPlayer.h"
#include "game/foundation/audio/AudioTestSupport.h"
#include "game/foundation/drawing/FontManager.h"
#include "game/foundation/text/TextManager.h"
#include "game/testing/LaidOutWords.h"
#include "game/tutorials/TutoClickHandAnim.h"
#include "game/tutorials/TutoControl.h"
#include "game/tutorials/TutoFadePointingAnim.h"
#include "game/tutorials/TutoMoveHandAnim.h"
#include "game/tutorials/TutoObjectiveAnim.h"

#include "platform/core/Time.h"
#include "platform/engine/World.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Core::Tutorials {
namespace {

using Platform::Core::Time;
using Platform::Core::Vector2;

// Seconds of virtual time per step. An end can only be noticed at a step, so the timing bounds
// below allow for whole frames: an end due at 0.74966 s is first seen at about 0.75 s.
constexpr double Frame = 0.01;

// Drives an animation the way a tutorial would, without the tutorial; the loop that advances the
// virtual clock is inherited from SoundTest.
class HandAnims : public Audio::Testing::SoundTest {
protected:
    // Starts the animation and steps it frame by frame until it reports finished,
    // calling the probe before every step with the seconds since start; answers
    // the seconds it ran.
    float RunToEnd(TutoShowTexture& anim, const std::function<void(float)>& probe = {}, float limit = 10.0f)
    {
        const float start = Time::time();
        anim.StartAction();
        for (;;) {
            if (probe) {
                // Probing before the update shows what the previous frame left, and at t = 0 what
                // StartAction alone has set up.
                probe(Time::time() - start);
            }
            // The limit stops the run of an animation that never finishes, so the caller's upper
            // bound on the time fails instead of the test hanging.
            if (!anim.Update_LL() || Time::time() - start > limit) {
                break;
            }
            loop->Step(Frame);
        }
        // The time is taken before EndAction, and what the caller inspects after this method
        // returns is the animation in its ended state.
        const float took = Time::time() - start;
        anim.EndAction();
        return took;
    }

    // Scans the world's objects for one-shot sounds that hold the named clip. The answer is how
    // many exist now, not how many were ever started.
    static int Sounds(const std::string& name)
    {
        int count = 0;
        for (const auto& go : Platform::Engine::World::Instance().Objects()) {
            if (go->IsDestroyed() || go->name() != "One shot audio") {
                continue;
            }
            const auto player = go->GetComponent<Audio::AudioPlayer>();
            // The chain stops at the first null and adds 0 or 1 for this object.
            count += player && player->Source && player->Source->Clip() && player->Source->Clip()->name() == name;
        }
        return count;
    }

    static void ExpectNear(Vector2 got, Vector2 want, float t)
    {
        EXPECT_NEAR(got.x, want.x, 0.01f) << "at " << t << " s";
        EXPECT_NEAR(got.y, want.y, 0.01f) << "at " << t << " s";
    }
};

// The move itself takes 0.333 s, so the expected total of 0.74966 s leaves about 0.41666 s for the
// two holds. The probe's windows leave gaps between the phases, which keeps a sample near a border
// from being judged by the wrong phase.
TEST_F(HandAnims, AMovingHandHoldsMovesHoldsAndFinishesAfterItsThreePhases)
{
    TutoMoveHandAnim hand;
    const Vector2 start{200.0f, 300.0f}, end{500.0f, 300.0f};
    TutoControl::SetMoveToCardParams(hand, start, end, 0.333f);
    const Vector2 offset = hand.m_TutoHandOffset;
    const float took = RunToEnd(hand, [&](float t) {
        const auto& action = hand.m_CurrentActionShowTexture;
        // A failing ASSERT leaves only this lambda: it protects the dereferences below, while
        // RunToEnd goes on stepping.
        ASSERT_NE(action, nullptr);
        if (t > 0.02f && t < 0.16f) {
            ExpectNear(action->m_Pos, start + offset, t);
        } else if (t > 0.51f && t < 0.74f) {
            ExpectNear(action->m_Pos, end + offset, t);
        } else if (t > 0.3f && t < 0.4f) {
            // The margin of 1 at both ends proves the hand is really under way, not still resting
            // or already there.
            EXPECT_GT(action->m_Pos.x, start.x + offset.x + 1.0f) << "moving at " << t;
            EXPECT_LT(action->m_Pos.x, end.x + offset.x - 1.0f) << "moving at " << t;
        }
    });
    EXPECT_GE(took, 0.74966f);
    EXPECT_LT(took, 0.74966f + Frame + 1e-4);
    EXPECT_TRUE(hand.mActionManager.actions().empty()) << "ended: nothing left to draw";
}

TEST_F(HandAnims, FadingHandsRestAndFadeAsTheirKeysSay)
{
    // With the wait of 0.5 s set below, the ends are 0.5 + 0.15 = 0.65 s for the fade in and 0.5 +
    // 0.5 = 1.0 s for the fade out.
    struct Case {
        bool fadeOut;
        float end;
        std::vector<std::pair<float, float>> alphaAt;
    };
    const Case cases[] = {
        // Fade in: grows over the wait, then rests opaque for the fade.
        {false, 0.65f, {{0.25f, 0.5f}, {0.55f, 1.0f}}},
        // Fade out: rests for the wait, then fades over 0.5 s.
        {true, 1.0f, {{0.25f, 1.0f}, {0.75f, 0.5f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fadeOut ? "fade out" : "fade in");
        TutoFadePointingAnim hand(c.fadeOut);
        hand.m_StartPos = {400.0f, 400.0f};
        hand.m_WaitBeforeFadeDuration = 0.5f;
        const float took = RunToEnd(hand, [&](float t) {
            for (const auto& [at, alpha] : c.alphaAt) {
                // Half a frame on either side picks out the step nearest the wanted time, as steps
                // rarely fall on it exactly in floating point.
                if (std::abs(t - at) < Frame / 2) {
                    ASSERT_NE(hand.m_CurrentActionShowTexture, nullptr);
                    // A ramp of 0.5 s changes alpha by 0.02 per frame, so 0.04 accepts a shift of
                    // up to two frames.
                    EXPECT_NEAR(hand.m_CurrentActionShowTexture->m_Alpha, alpha, 0.04f) << "at " << t;
                }
            }
        });
        EXPECT_GE(took, c.end);
        EXPECT_LT(took, c.end + 2 * Frame + 1e-4);
    }
}

// Follows the label on show from frame to frame: the sequence of label texts stands for the
// sequence of presses, and the sounds are counted when a label first appears.
TEST_F(HandAnims, TapsShowTheirLabelsAndTackOncePerPress)
{
    struct Case {
        bool doubleTap;
        float end;
        std::vector<std::string> labels;
        float labelDy;
    };
    const Case cases[] = {
        {false, 0.4f, {"TapIt"}, -20.0f},
        {true, 1.0f, {"TapIt", "TapTapIt"}, -80.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doubleTap ? "double tap" : "single tap");
        TutoClickHandAnim tap;
        const Vector2 at{300.0f, 200.0f};
        c.doubleTap ? TutoControl::SetDoubleTapParams(tap, at) : TutoControl::SetSimpleTapParams(tap, at);
        std::vector<std::string> labels;
        int tacks = 0;
        const float took = RunToEnd(tap, [&](float) {
            if (tap.m_LText.empty()) {
                return; // the pointing hand between and after the presses
            }
            const auto& label = tap.m_LText.front();
            // Only a change of text counts as a new press, which works because the double tap's
            // two labels differ; the same text twice running would be recorded once.
            if (labels.empty() || labels.back() != label.m_Texte) {
                labels.push_back(label.m_Texte);
                // This adds every tack alive at that moment, so the double tap's total of 2 also
                // needs the first sound to be gone by the second press. Were it still there, the
                // sum would be 1 + 2 = 3.
                tacks += Sounds("Tack");
                // Labels are placed from the hand's offset corner, not from the tapped point: 15
                // to the right of it, and 20 above it for a single tap or 80 above it for a double
                // one.
                const Vector2 corner = at + tap.m_TutoHandOffset;
                EXPECT_FLOAT_EQ(label.m_TexteRect.x, corner.x + 15.0f);
                EXPECT_FLOAT_EQ(label.m_TexteRect.y, corner.y + c.labelDy) << label.m_Texte;
            }
        });
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(tacks, static_cast<int>(c.labels.size())) << "one tack per press";
        EXPECT_GE(took, c.end);
        EXPECT_LT(took, c.end + 3 * Frame + 1e-4);
        EXPECT_EQ(tap.m_State, TutoClickHandAnim::State::ShowPointingHand) << "the pointing hand stays after the tap";
    }
}

// The tap labels' translations, laid out in their boxes at their size as the
// label draws them, break only between words: a word wider than the hand, in
// German, Finnish or Russian, or the Japanese label, which has no spaces,
// stays whole.
TEST_F(HandAnims, TapLabelsBreakOnlyBetweenWordsInEveryLanguage)
{
    using Localization::TextManager;
    Utilities::FontManager fonts;
    fonts.Initialize();
    auto language = TextManager::Language::English;
    const auto previousSource = TextManager::m_CurrentLanguageSource;
    // The lambda holds a reference to the local variable, so changing that variable switches the
    // language for later lookups. The previous source must be put back before the test returns, or
    // the static would keep a dangling reference.
    TextManager::m_CurrentLanguageSource = [&language] { return language; };
    for (const auto l : {TextManager::Language::English, TextManager::Language::German, TextManager::Language::Finnish,
                         TextManager::Language::Russian, TextManager::Language::Japanese}) {
        language = l;
        SCOPED_TRACE(std::string(TextManager::LanguageName(l)));
        TutoClickHandAnim tap;
        TutoControl::SetDoubleTapParams(tap, {300.0f, 200.0f});
        int seen = 0;
        RunToEnd(tap, [&](float) {
            for (const auto& label : tap.m_LText) {
                const std::string text = TextManager::Get(label.m_Texte);
                Platform::Gui::GUIStyle style = *fonts.baseStyle;
                // The style is a copy, so setting the label's size leaves the shared base style as
                // it was for the next label.
                style.fontSize = fonts.GetFixedSize(label.m_SkinSize);
                // Both sides are lists of words, so a word broken across two lines makes them
                // differ, while a break at a space does not.
                EXPECT_EQ(Testing::LaidOutWords(style, text, label.m_TexteRect.width), Testing::Words(text))
                    << label.m_Texte << " in a box " << label.m_TexteRect.width << " wide";
                ++seen;
            }
        });
        // Without this the test would pass for a language in which no label ever came up, since
        // the checks above sit inside the loop over labels.
        EXPECT_GT(seen, 0);
    }
    // The EXPECT checks above do not leave the test when they fail, so this restore is reached
    // after a failure too.
    TextManager::m_CurrentLanguageSource = previousSource;
    fonts.Dispose();
}

// Covers two limits of the shared setup: a tap's first entry, which has no end of its own, and a
// drag whose start and end are the same point.
TEST_F(HandAnims, AStillEntryLastsForeverAndADragThatStaysHasNoHolds)
{
    TutoClickHandAnim tap;
    TutoControl::SetSimpleTapParams(tap, {100.0f, 100.0f});
    tap.StartAction();
    ASSERT_NE(tap.m_CurrentActionShowTexture, nullptr);
    EXPECT_FLOAT_EQ(tap.m_CurrentActionShowTexture->m_TotalDuration, TutoShowTexture::FOREVER);
    tap.EndAction();

    TutoMoveHandAnim drag;
    const Vector2 p{250.0f, 250.0f};
    TutoControl::SetDragAndDropParams(drag, p, p, true, 0.5f,
                                      Platform::Render::Texture::Load("Std/Tex/Tuto/HandPoint"));
    EXPECT_FLOAT_EQ(drag.m_IdlePhase1Duration, 0.0f);
    EXPECT_FLOAT_EQ(drag.m_IdlePhase3Duration, 0.0f);
    // With both holds at zero the whole drag is its move: 0 + 0.5 + 0 = 0.5 s.
    EXPECT_FLOAT_EQ(drag.m_TimeEnd, 0.5f);
    drag.StartAction();
    // Being an ASSERT, this stops the test before the indexing below could run past a shorter
    // list.
    ASSERT_EQ(drag.m_LTexture.size(), 2u) << "the card, then the hand";
    EXPECT_FLOAT_EQ(drag.m_LTexture[0].m_StartAlpha, 0.3f);
    EXPECT_FLOAT_EQ(drag.m_LTexture[0].m_EndAlpha, 0.31f);
    EXPECT_EQ(drag.m_LTexture[0].m_StartPos, p) << "the card rests under the hand";
    EXPECT_EQ(drag.m_LTexture[0].m_EndPos, p);
    drag.m_KeepCreatedSwipeTrail = false;
    drag.DestroyTrail();
    drag.EndAction();
}

TEST_F(HandAnims, AnObjectiveBubbleStepLastsOneFrame)
{
    TutoObjectiveAnim objective("Tuto.FindIt", {0.8f, 0.6f});
    objective.m_StartPos = {412.0f, 100.0f};
    objective.StartAction();
    // No frame is stepped between the start and this call, so false here means the step is over at
    // once, though its picture and text remain queued.
    EXPECT_FALSE(objective.Update_LL()) << "finished at its first step";
    ASSERT_EQ(objective.m_LTexture.size(), 1u);
    EXPECT_FLOAT_EQ(objective.m_LTexture[0].m_StartAlpha, 0.0f);
    EXPECT_FLOAT_EQ(objective.m_LTexture[0].m_Phase3IdleDuration, 4.0f) << "then held";
    ASSERT_EQ(objective.m_LText.size(), 1u);
    EXPECT_EQ(objective.m_LText[0].m_Texte, "Tuto.FindIt");
    // Finishing the step does not remove its action; that is left to EndAction, so an owner can
    // keep drawing the bubble after the script has moved on.
    EXPECT_EQ(objective.mActionManager.GetNbAction(), 1) << "still drawn by its owner";
    objective.EndAction();
}

} // namespace
} // namespace Mirabon::Zovudedu::Core::Tutorials
