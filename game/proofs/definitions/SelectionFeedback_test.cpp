// The selection feedback of proof taps on a 1024 x 768 board at zoom 1: the
// pulse of a tapped length or angle and its restart, the sweep of a length onto
// another, the flight of an angle copy, and the light swept along a line.
#include "game/testing/ConstructionBoard.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/skins/SkinEltBase.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/proofs/definitions/ActCbPropagateAngle.h"
#include "game/proofs/definitions/ActCbSelectLength.h"
#include "game/proofs/definitions/ActCbSweepLength.h"
#include "game/proofs/definitions/ActionContext.h"
#include "game/proofs/definitions/ActionShapeBoing.h"
#include "game/proofs/definitions/ActionSwipeOnLine.h"
#include "game/proofs/effects/zones/ActionEyesCircle.h"
#include "game/proofs/effects/highlights/ActionHighLightElt2.h"
#include "game/proofs/effects/drawing/ActionParticleAroundCircle.h"
#include "game/proofs/effects/drawing/ActionParticleOnLine.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/characters/ElementCharacterBase.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/shapes/ElementShapeTriBase.h"

#include "platform/core/Time.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"
#include "platform/testing/PixelColour.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Mirabon::Zovudedu::Core::Testing {
namespace {

using Actions::ActCbPropagateAngle;
using Actions::ActCbSelectLength;
using Actions::ActCbSweepLength;
using Actions::ActionSwipeOnLine;
using Elements::ElementAngleBase;
using Elements::ElementLength;
using Platform::Core::Color32;
using Platform::Core::Time;

// Runs actions against a clock that the tests set by hand, so a width, colour or position can be
// checked at an exact moment. The action manager is stepped only through StepMain; a test that
// reads a result without it is checking what a constructor, Add or Abort does by itself.
class SelectionFeedback : public ConstructionBoard {
protected:
    void TearDown() override
    {
        // Brightest leaves its render target active, so it is unbound here before the fixture, and
        // with it the target member, is destroyed.
        Platform::Render::RenderTexture::SetActive(nullptr);
        ConstructionBoard::TearDown();
    }
    static void At(double t) { Time::SetForTesting(t, t, static_cast<int>(t * 1000)); }
    // Sets the clock before each update, and runs both bounds: 1.02 to 1.02 is exactly one step.
    // The 1e-9 slack keeps the last step when repeated adding of dt has drifted slightly above the
    // end. A start later than the end runs no step at all and leaves the clock alone.
    void StepMain(double from, double to, double dt = 0.02)
    {
        for (double t = from; t <= to + 1e-9; t += dt) {
            At(t);
            level->actionManager->Update();
            level->actionManager->FixedUpdate();
        }
    }
    std::shared_ptr<ElementLength> Length(Vector2 a, Vector2 b)
    {
        auto l = ElementBase::Make<ElementLength>(a, b, EltState::Constructed, false);
        graph->AddElt(l, 0, {}, true, false);
        return l;
    }
    static float Width(const std::shared_ptr<ElementLength>& l) { return l->m_SkinBase->GetWidthMeshFactor(); }
    // The brightest pixel of the screen after the action's drawing on black.
    Color32 Brightest(Actions::ActionBase& action)
    {
        if (!target) {
            target = Platform::Render::RenderTexture::Create(1024, 768, 0, Platform::Render::FilterMode::Point);
        }
        // Clears what an earlier call left behind, since the target is created once and reused;
        // otherwise an old bright pixel could win.
        Platform::Render::Graphics::Blit(Platform::Render::Texture::Black(), target);
        Platform::Render::RenderTexture::SetActive(target);
        action.OnGUI();
        auto copy = Platform::Render::Texture::Create(1024, 768);
        copy->ReadPixels({0, 0, 1024, 768}, 0, 0);
        Color32 best{0, 0, 0, 0};
        // Starts below the sum of a black pixel, so an all-black picture still returns a real
        // pixel of the screen. Brightness is the sum of the three channels, without alpha, and the
        // first of equal pixels is kept.
        int value = -1;
        for (const auto c : copy->GetPixels32()) {
            if (c.r + c.g + c.b > value) {
                value = c.r + c.g + c.b;
                best = c;
            }
        }
        return best;
    }

    std::shared_ptr<Platform::Render::RenderTexture> target;
};

// The pulse starts at 1.0 and lasts 3 s, so it ends at 4.0. Its peak is expected at the very first
// step, with only the fall spread over the duration: about 1.5 at 1.02, still above 1.3 at 2.5 and
// at most 1.1 at 3.9.
TEST_F(SelectionFeedback, ATappedLengthPulsesToOneAndAHalfItsWidthAndSettlesOverItsDuration)
{
    const auto length = Length({100, 100}, {300, 100});
    At(1.0);
    auto pulse = std::make_shared<ActCbSelectLength>(length, 3.0f, 1.0f);
    level->actionManager->Add(pulse);
    struct Case {
        double t;
        float low, high;
    };
    for (const Case c : {Case{1.02, 1.49f, 1.501f}, Case{2.5, 1.3f, 1.49f}, Case{3.9, 1.0f, 1.1f}}) {
        // One step per case, with jumps of more than a second between them, so the width has to
        // follow from the clock and not from the number of updates.
        StepMain(c.t, c.t);
        EXPECT_GE(Width(length), c.low) << c.t;
        EXPECT_LE(Width(length), c.high) << c.t;
    }
    StepMain(3.92, 4.1);
    EXPECT_FLOAT_EQ(Width(length), 1.0f) << "settled";
    EXPECT_TRUE(level->actionManager->GetActionsOfType<ActCbSelectLength>().empty()) << "and ended";
}

TEST_F(SelectionFeedback, ARestartedPulseRisesAgainFromThePeakAndIsDrawnAboveTheOthers)
{
    const auto length = Length({100, 100}, {300, 100});
    const auto other = Length({100, 300}, {300, 300});
    At(1.0);
    auto pulse = std::make_shared<ActCbSelectLength>(length, 3.0f, 1.0f);
    level->actionManager->Add(pulse);
    level->actionManager->Add(std::make_shared<ActCbSelectLength>(other, 3.0f, 1.0f));
    StepMain(1.02, 2.5);
    const float halfWay = Width(length);
    // Makes sure the pulse has clearly fallen before the restart; without this the later check for
    // 1.5 could pass on a pulse that never moved.
    ASSERT_LT(halfWay, 1.45f);
    pulse->RestartSelection();
    StepMain(2.52, 2.52);
    EXPECT_NEAR(Width(length), 1.5f, 0.01f) << "from the peak again";
    const auto listed = level->actionManager->GetActionsOfType<ActCbSelectLength>();
    ASSERT_EQ(listed.size(), 2u);
    // The pulse was added before the other one, so finding it last shows that the restart moved it
    // to the end of the list.
    EXPECT_EQ(listed.back(), pulse) << "stepped and drawn last";
    // Without the restart the pulse would end at 4.0; restarted at 2.5 it runs until 5.5, so at
    // 5.4 it is still wide. The other pulse did end at 4.0, which leaves one in the list.
    StepMain(2.54, 5.4);
    EXPECT_GT(Width(length), 1.0f) << "its 3 s count from the restart";
    EXPECT_TRUE(level->actionManager->GetActionsOfType<ActCbSelectLength>().size() == 1u);

    // An abort puts the ribbon back at once.
    pulse->Abort();
    EXPECT_FLOAT_EQ(Width(length), 1.0f);
}

TEST_F(SelectionFeedback, ATappedAngleGrowsToOnePointTwoTimesItsSize)
{
    Display::ShapeManager::Instance().InitScene();
    auto angle =
        ElementBase::Make<ElementAngleBase>(Vector2{400, 400}, Vector2{1, 0}, Vector2{0, -1}, EltState::Constructed);
    graph->AddElt(angle, 0, {}, true, false);
    // The angle is drawn before the pulse is added, because the pulse is expected to hold the
    // transform of the angle's mesh object as soon as it is in the manager.
    angle->Draw();
    At(1.0);
    auto pulse = std::make_shared<ActCbSelectLength>(angle, 3.0f, 1.0f);
    level->actionManager->Add(pulse);
    ASSERT_NE(pulse->m_EltTransform, nullptr) << "the drawn angle's mesh object";
    StepMain(1.02, 1.02);
    EXPECT_NEAR(pulse->m_AngleScale.x, 1.2f, 0.005f);
    // Checks the transform as well as m_AngleScale, so that the scale is seen to reach the mesh
    // and is not merely computed.
    EXPECT_NEAR(pulse->m_EltTransform->localScale().y, 1.2f, 0.005f);
    StepMain(1.04, 4.1);
    EXPECT_NEAR(pulse->m_AngleScale.x, 1.0f, 1e-4f);
}

// Both lengths are 200 long and share the corner (100, 100). The free end goes from (300, 100) to
// (100, 300), that is from direction (1, 0) to (0, 1), which counts as +90 degrees. Started at
// 1.0, the sweep ends at 1.666 and its copy disappears about half a second after that, before 2.3.
TEST_F(SelectionFeedback, ASweepTurnsACopyAboutTheCommonCornerOntoTheOtherLength)
{
    const auto start = Length({100, 100}, {300, 100});
    const auto dest = Length({100, 100}, {100, 300});
    // Hidden beforehand, so that the end of the sweep can be seen to show it.
    dest->m_DrawElt = false;
    At(1.0);
    auto sweep = std::make_shared<ActCbSweepLength>(start, dest);
    ASSERT_TRUE(sweep->HasPivot());
    EXPECT_EQ(sweep->m_PivotPos, (Vector2{100, 100}));
    EXPECT_NEAR(sweep->m_Angle, 90.0f, 1e-3f) << "signed, from the start's free end to the destination's";
    EXPECT_FLOAT_EQ(sweep->m_MaxTime, 0.666f);
    // Any interpolation from the list is accepted, so the checks during the sweep use only what
    // holds for each of them: the fixed pivot and the constant radius.
    EXPECT_NE(std::find(ActCbSweepLength::m_InterpFctType.begin(), ActCbSweepLength::m_InterpFctType.end(),
                        sweep->m_InterpType),
              ActCbSweepLength::m_InterpFctType.end());
    level->actionManager->Add(sweep);
    StepMain(1.02, 1.3);
    // Keeps its own reference to the copy, which is still examined after the sweep has left the
    // manager.
    const auto copy = sweep->m_SweepingLength;
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->m_DrawCollision);
    EXPECT_EQ(copy->m_P1, (Vector2{100, 100})) << "the pivot end stays";
    EXPECT_NEAR(Vector2::Distance(copy->m_P2, {100, 100}), 200.0f, 1e-2f) << "the free end turns on a circle";
    EXPECT_FALSE(dest->m_DrawElt);
    StepMain(1.32, 1.7);
    EXPECT_TRUE(dest->m_DrawElt) << "the destination shows when the sweep ends";
    EXPECT_TRUE(level->actionManager->GetActionsOfType<ActCbSweepLength>().empty());
    EXPECT_TRUE(copy->m_DrawElt) << "the copy lingers";
    StepMain(1.72, 2.3);
    EXPECT_FALSE(copy->m_DrawElt) << "and goes half a second later";

    // Turning the other way gives the opposite sign.
    const auto back = std::make_shared<ActCbSweepLength>(dest, start);
    EXPECT_NEAR(back->m_Angle, -90.0f, 1e-3f);
}

TEST_F(SelectionFeedback, ASweepWithoutACommonEndShowsNothingAndEndsAtOnce)
{
    const auto start = Length({100, 100}, {300, 100});
    const auto dest = Length({500, 500}, {500, 700});
    dest->m_DrawElt = false;
    // The capture has to exist before the sweep is made, because the message is logged by the
    // constructor, when it looks for the pivot.
    Platform::Testing::LogCapture log;
    auto sweep = std::make_shared<ActCbSweepLength>(start, dest);
    EXPECT_TRUE(log.Contains("couldn't find a common point for animation pivot"));
    EXPECT_FALSE(sweep->m_SweepingLength);
    At(1.0);
    level->actionManager->Add(sweep);
    StepMain(1.02, 1.04);
    EXPECT_TRUE(level->actionManager->GetActionsOfType<ActCbSweepLength>().empty());
    EXPECT_TRUE(dest->m_DrawElt) << "a destination waiting for the sweep is not left hidden";
}

// The two angles mirror each other: the first arm points to (1, 0) at the start and to (-1, 0) at
// the destination, while the second is (0, -1) in both. Only the flight with the flip should
// therefore end at a scale of -1.
TEST_F(SelectionFeedback, AnAngleCopyFlownWithTheFlipArrivesMirrored)
{
    const auto start =
        ElementBase::Make<ElementAngleBase>(Vector2{100, 400}, Vector2{1, 0}, Vector2{0, -1}, EltState::Constructed);
    const auto dest =
        ElementBase::Make<ElementAngleBase>(Vector2{500, 400}, Vector2{-1, 0}, Vector2{0, -1}, EltState::Constructed);
    // Both passes use the same two angles and set the clock back to 1.0. The second depends on the
    // first having left no flight in the manager and having turned the destination's collision on
    // again.
    for (const bool flip : {true, false}) {
        At(1.0);
        auto flight = std::make_shared<ActCbPropagateAngle>(start, dest, flip);
        // The constructor alone already turns off the destination's collision; the flight has not
        // been added yet.
        EXPECT_FALSE(dest->m_DrawCollision);
        level->actionManager->Add(flight);
        StepMain(1.02, 1.34);
        // The way from 100 to 500 has its middle at 300; the wide range from 150 to 450 only asks
        // that the copy is under way, whatever the easing.
        EXPECT_GT(flight->GetMovingAnglePos().x, 150.0f);
        EXPECT_LT(flight->GetMovingAnglePos().x, 450.0f);
        StepMain(1.36, 1.68);
        EXPECT_NEAR(flight->m_CrtFlipScale, flip ? -1.0f : 1.0f, 1e-4f) << flip;
        EXPECT_EQ(flight->GetMovingAnglePos(), dest->m_Pnt) << "arrived";
        StepMain(1.70, 1.8);
        EXPECT_TRUE(level->actionManager->GetActionsOfType<ActCbPropagateAngle>().empty());
        EXPECT_FALSE(flight->m_MovingAngle) << "the copy is gone";
        EXPECT_TRUE(dest->m_DrawElt);
        EXPECT_TRUE(dest->m_DrawCollision);
        // The position must remain readable after the copy has been released, and then gives the
        // destination's point.
        EXPECT_EQ(flight->GetMovingAnglePos(), dest->m_Pnt);
    }
}

TEST_F(SelectionFeedback, AFailedSwipeReddensWithinPointFourSecondsAndStaysLitLonger)
{
    // The reach is the distance travelled at the end, and litUntil counts seconds from the start
    // at 1.0: a successful swipe begins to fade after 1.4, a failed one after 1.9.
    struct Case {
        bool success;
        float reach;
        double litUntil;
        Color32 colour;
    };
    for (const Case c : {Case{true, 300.0f, 0.4, {255, 255, 255, 255}}, Case{false, 170.0f, 0.9, {255, 0, 0, 255}}}) {
        At(1.0);
        auto swipe = std::make_shared<ActionSwipeOnLine>(Vector2{300, 400}, Vector2{1, 0}, c.success);
        level->actionManager->Add(swipe);
        StepMain(1.02, 1.42);
        EXPECT_NEAR(swipe->m_ColorValue, c.success ? 0.0f : 1.0f, 1e-4f) << "red by 0.4 s";
        EXPECT_FLOAT_EQ(swipe->m_AlphaValue, 1.0f);
        const auto lit = Brightest(*swipe);
        // The alpha read back is replaced by 255, so only the three colour channels are compared,
        // with a tolerance of 8.
        EXPECT_TRUE(Platform::Testing::ColourNear({lit.r, lit.g, lit.b, 255}, c.colour, 8)) << c.success;
        // Only the failed swipe is stepped here, from 1.44 to 1.88. For the successful one the
        // end, 1.38, lies before the start, so its alpha is still that of 1.42.
        StepMain(1.44, 1.0 + c.litUntil - 0.02);
        EXPECT_FLOAT_EQ(swipe->m_AlphaValue, 1.0f) << "still lit";
        StepMain(1.0 + c.litUntil + 0.1, 1.0 + c.litUntil + 0.2);
        EXPECT_LT(swipe->m_AlphaValue, 1.0f) << "fading";
        // The successful swipe is stepped from 1.62 to 1.72. For the failed one the start would be
        // 2.12, so nothing runs and the distance is the one reached at 2.1.
        StepMain(1.0 + c.litUntil + 0.22, 1.72);
        EXPECT_NEAR(swipe->m_Coeff, c.reach, 1e-3f) << "it has travelled its way";
        StepMain(1.0 + c.litUntil + 0.32, 2.6);
        EXPECT_TRUE(level->actionManager->GetActionsOfType<ActionSwipeOnLine>().empty());
    }
}

TEST_F(SelectionFeedback, AContextShapeGlowsWithSparklesAlongItsSidesWhichBecomeSelectable)
{
    const Vector2 a{200, 500}, b{600, 500}, c{400, 200};
    for (const Vector2 p : {a, b, c}) {
        Point(p);
    }
    Segment(a, b);
    Segment(b, c);
    Segment(a, c);
    auto tri = ElementBase::Make<Elements::ElementShapeTriBase>(a, b, c, EltState::Constructed);
    graph->AddElt(tri, 0, {}, true, false);
    // The context is given the triangle alone, so the three sides it makes selectable have to be
    // found by the context itself.
    auto context = std::make_shared<Actions::ActionContext>(Actions::ActionContext::ElementList{tri});
    ASSERT_TRUE(context->HasSomethingToShow());
    level->actionManager->Add(context);
    ASSERT_EQ(context->m_LEltContextible.size(), 3u) << "the three sides";
    for (const auto& side : context->m_LEltContextible) {
        EXPECT_EQ(side->GetState(), EltState::Contextible);
        EXPECT_FLOAT_EQ(side->m_SkinBase->GetWidth(), Actions::ActionHighLightElt2::m_WidthContextible);
    }
    ASSERT_EQ(context->m_ParticleLine.size(), 3u) << "sparkles along each side";
    // The sparkles of the side from a to b sit at its middle, as long as it is over 40.
    const auto& first = context->m_ParticleLine.front();
    // The side from a to b is 400 long and the expected scale is one per 40 units, which gives 10.
    EXPECT_NEAR(first->transform().localScale().x, 400.0f / 40.0f, 1e-3f);
    StepMain(1.0, 1.5);
    EXPECT_EQ(level->actionManager->GetActionsOfType<Actions::ActionContext>().size(), 1u) << "held until aborted";

    // Both lists are copied before the abort, so the checks after it do not depend on what the
    // context still holds.
    const auto sparkles = context->m_ParticleLine;
    const auto sides = context->m_LEltContextible;
    context->Abort();
    Platform::Engine::World::Instance().EndOfFrame();
    for (const auto& object : sparkles) {
        EXPECT_TRUE(object->IsDestroyed());
    }
    for (const auto& side : sides) {
        EXPECT_EQ(side->GetState(), EltState::Constructed) << "no side stays selectable";
    }
}

TEST_F(SelectionFeedback, OneCarrierLineSparklesAlongItselfTwoDoNotAndAPointShowsNothing)
{
    Segment({100, 300}, {500, 300});
    Segment({300, 100}, {300, 500});
    const auto flat = graph->GetCargoLineFromPntDirection({100, 300}, {1, 0});
    const auto upright = graph->GetCargoLineFromPntDirection({300, 100}, {0, 1});
    ASSERT_TRUE(flat && upright);
    struct Case {
        Actions::ActionContext::ElementList elements;
        std::size_t sparklesOnLine;
    };
    for (const auto& k : {Case{{flat}, 1}, Case{{flat, upright}, 0}}) {
        auto context = std::make_shared<Actions::ActionContext>(k.elements);
        EXPECT_TRUE(context->HasSomethingToShow());
        // The context is never added to the manager, so the sparkle action counted here was put
        // there by the context's constructor.
        EXPECT_EQ(level->actionManager->GetActionsOfType<Actions::ActionParticleOnLine>().size(), k.sparklesOnLine)
            << k.elements.size() << " carriers";
        context->Abort();
        // Empties the manager between the cases; a sparkle action left from the single carrier
        // would spoil the count of 0 for two.
        level->actionManager->Clear();
    }
    // A context with nothing to show aborts itself during construction.
    auto nothing = std::make_shared<Actions::ActionContext>(Actions::ActionContext::ElementList{Point({700, 700})});
    EXPECT_FALSE(nothing->HasSomethingToShow());
    EXPECT_TRUE(nothing->IsAborted());
}

TEST_F(SelectionFeedback, AContextCircleGetsABackdropSparklesAndEyesThatGoWithIt)
{
    auto circle =
        ElementBase::Make<Elements::ElementCircle>(Vector2{500, 400}, Vector2{500, 300}, EltState::Constructed);
    graph->AddElt(circle, 0, {}, true, false);
    auto context = std::make_shared<Actions::ActionContext>(Actions::ActionContext::ElementList{circle});
    ASSERT_TRUE(context->m_CircleMesh);
    ASSERT_TRUE(context->m_ParticleCircle);
    EXPECT_EQ(level->actionManager->GetActionsOfType<Actions::ActionEyesCircle>().size(), 1u);
    EXPECT_EQ(level->actionManager->GetActionsOfType<Actions::ActionParticleAroundCircle>().size(), 1u);
    const auto backdrop = context->m_CircleMesh;
    const auto sparkles = context->m_ParticleCircle;
    context->Abort();
    // Gives the backdrop's fade some steps to finish after the abort; the end of the frame comes
    // after it, so that both objects can be checked as destroyed.
    StepMain(1.0, 1.1);
    Platform::Engine::World::Instance().EndOfFrame();
    EXPECT_TRUE(sparkles->IsDestroyed());
    EXPECT_TRUE(backdrop->IsDestroyed()) << "the backdrop fades out and goes";
}

TEST_F(SelectionFeedback, AShapeWhoseCharacterIsMissingOrHiddenIsTouchedOnlyOnceItIsShown)
{
    auto tri = ElementBase::Make<Elements::ElementShapeTriBase>(Vector2{200, 500}, Vector2{600, 500}, Vector2{400, 200},
                                                                EltState::Constructed);
    // The shape has no character of its own accord, which the waiting part of the test relies on.
    ASSERT_FALSE(tri->GetCharacter());
    auto boing = std::make_shared<Actions::ActionShapeBoing>(tri);
    At(1.0);
    level->actionManager->Add(boing);
    StepMain(1.02, 1.1);
    EXPECT_FALSE(boing->m_CharacterCreated) << "it waits for the character";
    tri->CreateAndAddCharacter();
    tri->m_DrawCharacter = false;
    // A single step, so that the action can be examined between noticing the character and leaving
    // the manager. It ends without a touch, since the character is hidden.
    StepMain(1.12, 1.12);
    EXPECT_TRUE(boing->m_CharacterCreated);
    EXPECT_FALSE(boing->m_Touched) << "a hidden character is not touched";
    StepMain(1.14, 1.2);
    EXPECT_TRUE(level->actionManager->GetActionsOfType<Actions::ActionShapeBoing>().empty());

    tri->m_DrawCharacter = true;
    auto shown = std::make_shared<Actions::ActionShapeBoing>(tri);
    level->actionManager->Add(shown);
    // No step has run since Add: a character that is already there and shown is touched as soon as
    // the action starts.
    EXPECT_TRUE(shown->m_Touched);
}

} // namespace
} // namespace Mirabon::Zovudedu::Core::Testing
