// The theorem zones: the opposite-angles hourglass and its zones, the handles on
// the lengths of a circle context and the crosshair at its centre, each running
// only while its context lasts.
#include "game/testing/ConstructionBoard.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/input/MouseController.h"
#include "game/proofs/ComboContextManager.h"
#include "game/proofs/ComboInputManager.h"
#include "game/proofs/ComboManager.h"
#include "game/proofs/effects/zones/ActionAngleZoneShape.h"
#include "game/proofs/effects/zones/ActionEyesCircle.h"
#include "game/proofs/effects/zones/ActionSablier.h"
#include "game/proofs/effects/zones/ActionShowLengthZoneOncircle.h"

#include "platform/engine/World.h"
#include "platform/render/Material.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <tuple>

namespace Mirabon::Zovudedu::Core::Testing {
namespace {

using Actions::ActionAngleZoneShape;
using Actions::ActionBase;
using Actions::ActionEyesCircle;
using Actions::ActionSablier;
using Actions::ActionShowLengthZoneOncircle;
using Elements::ElementAngleBase;
using Elements::ElementCircle;
using Elements::ElementLength;
using Platform::Engine::World;

constexpr float kRad = 3.14159265358979f / 180.0f;

class TheoremZones : public ConstructionBoard {
protected:
    // The list of running handles is static and outlives a test, so it is emptied on both sides of
    // each one. The context pointer is borrowed from the level and is valid only as long as the
    // board is.
    void SetUp() override
    {
        ConstructionBoard::SetUp();
        context = level->comboManager->contextManager.get();
        ActionShowLengthZoneOncircle::ClearCache();
    }
    void TearDown() override
    {
        // Handles hold their lengths through shared pointers, so the list lets go of them before
        // the board is taken down.
        ActionShowLengthZoneOncircle::ClearCache();
        ConstructionBoard::TearDown();
    }
    void Theorems(std::vector<std::string> names)
    {
        // Each level's list adds to those already read: start from none.
        level->comboManager->inputManager->enabledTheorems.clear();
        // The names go in through the level's own list and Initialize, the way a level supplies
        // them, instead of being written into the enabled set directly.
        level->level->theorems = std::move(names);
        level->comboManager->inputManager->Initialize(*level->level);
    }
    // An angle at (300, 300) between the x axis and the direction at the given
    // number of degrees, selectable in a context of two lines.
    std::shared_ptr<ElementAngleBase> SelectedAngle(Vector2 side1, Vector2 side2)
    {
        auto angle = ElementBase::Make<ElementAngleBase>(Vector2{300, 300}, side1, side2, EltState::Contextible);
        // The list is written directly, without starting a context through the manager. The
        // hourglass asks only for a selectable angle and a context of two elements, so these lines
        // are never added to the graph.
        context->currentContextElements = {
            ElementBase::Make<Elements::ElementLine>(Vector2{0, 300}, Vector2{600, 300}, EltState::Constructed),
            ElementBase::Make<Elements::ElementLine>(Vector2{300, 0}, Vector2{300, 600}, EltState::Constructed)};
        return angle;
    }
    // One frame later on the clock.
    void Step(ActionBase& action, double seconds = 0.02)
    {
        // The clock moves before the update, so the action sees the new time. The result of Update
        // is dropped here; tests that need to know whether the action still runs call Update
        // themselves.
        Platform::Core::Time::SetForTesting(Platform::Core::Time::time() + seconds, 0.0);
        action.Update();
    }
    // Ends the frame before counting and skips destroyed objects, so the count shows which zone
    // meshes are left and not which were ever made.
    int LiveZoneMeshes() const
    {
        World::Instance().EndOfFrame();
        int n = 0;
        for (const auto& object : World::Instance().Objects()) {
            n += !object->IsDestroyed() && object->name() == ActionAngleZoneShape::MeshName;
        }
        return n;
    }
    // A tuple has the ordering that a std::set needs. Alpha is left out, so two zones differing
    // only in opacity count as one colour.
    static std::tuple<float, float, float> Colour(const ActionAngleZoneShape& zone)
    {
        const auto c = zone.GetMaterial()->GetColor("_Color");
        return {c.r, c.g, c.b};
    }

    Proofs::ComboContextManager* context = nullptr;
};

TEST_F(TheoremZones, ARightAngleUnderTheRightAngleTheoremShowsFourZonesInFourColours)
{
    Theorems({"OppAngles", "OppAngles90"});
    const auto angle = SelectedAngle({1, 0}, {0, 1});
    // The hourglass compares with 90 exactly, so a rounded angle would silently turn this into the
    // two-zone case.
    ASSERT_EQ(angle->m_AngleValue, 90.0f);
    auto sablier = std::make_shared<ActionSablier>(angle);
    level->actionManager->Add(sablier);
    ASSERT_EQ(sablier->m_LActZone.size(), 4u);
    std::set<std::tuple<float, float, float>> colours;
    for (const auto& zone : sablier->m_LActZone) {
        ASSERT_TRUE(zone->GetMaterial()) << "the zone material is an asset";
        colours.insert(Colour(*zone));
        EXPECT_EQ(zone->m_PntCenter, Vector2(300, 300));
        EXPECT_EQ(zone->m_GoZone->layer(), 11);
        ASSERT_TRUE(zone->m_GoZone->transform().parent());
    }
    // The set drops duplicates, so a size of 4 means that no two zones share a colour.
    EXPECT_EQ(colours.size(), 4u);
    // The sides reach 1000 units from the vertex: 300 + 1000 = 1300 for the angle's own zone and
    // 300 - 1000 = -700 for the opposite one.
    EXPECT_EQ(sablier->m_LActZone[0]->m_Pnt1, Vector2(1300, 300)) << "the angle's own zone first";
    EXPECT_EQ(sablier->m_LActZone[1]->m_Pnt1, Vector2(-700, 300)) << "then the opposite one";
    EXPECT_EQ(LiveZoneMeshes(), 4);

    // The zone opens to 1 in a third of its second and settles at 0.4.
    const auto material = sablier->m_LActZone[0]->GetMaterial();
    // Sixteen steps of 0.02 s make 0.32 s, just short of the third of a second at which the zone
    // is fully open, hence the tolerance of 0.1. Forty more bring it to 1.12 s, past the end of
    // the animation, where the value can be checked exactly.
    for (int i = 0; i < 16; ++i) {
        Step(*sablier);
    }
    EXPECT_NEAR(material->GetFloat("_Treshold"), 1.0f, 0.1f);
    for (int i = 0; i < 40; ++i) {
        Step(*sablier);
    }
    EXPECT_FLOAT_EQ(material->GetFloat("_Treshold"), 0.4f);
    EXPECT_TRUE(sablier->m_DoAction) << "still in its context";
}

TEST_F(TheoremZones, AlmostRightOrWithoutTheRightAngleTheoremTwoZonesOfOneColour)
{
    struct Case {
        std::vector<std::string> theorems;
        float degrees;
    };
    // Each case lacks one of the two conditions for four zones: the first has the theorem but 89.9
    // degrees, the second has 90 degrees but not the theorem.
    for (const Case& c : {Case{{"OppAngles", "OppAngles90"}, 89.9f}, Case{{"OppAngles"}, 90.0f}}) {
        Theorems(c.theorems);
        // The cosine of 90 degrees computed in floats is not exactly 0, so the right angle is
        // given by the exact vector (0, 1).
        const Vector2 side2 =
            c.degrees == 90.0f ? Vector2{0, 1} : Vector2{std::cos(c.degrees * kRad), std::sin(c.degrees * kRad)};
        auto sablier = std::make_shared<ActionSablier>(SelectedAngle({1, 0}, side2));
        level->actionManager->Add(sablier);
        ASSERT_EQ(sablier->m_LActZone.size(), 2u) << c.degrees;
        EXPECT_EQ(Colour(*sablier->m_LActZone[0]), Colour(*sablier->m_LActZone[1])) << c.degrees;
        // Ends this hourglass before the next case sets other theorems and another context.
        sablier->Abort();
    }
}

TEST_F(TheoremZones, AnotherContextEndsTheHourglassWithinTwoStepsAndDestroysItsZones)
{
    Theorems({"OppAngles"});
    const auto angle = SelectedAngle({1, 0}, {0, 1});
    auto sablier = std::make_shared<ActionSablier>(angle);
    level->actionManager->Add(sablier);
    Step(*sablier);
    ASSERT_EQ(LiveZoneMeshes(), 2);

    // The braces copy the first line before the list is overwritten, so reading from the list
    // being replaced is fine. One element is left where the hourglass needs two.
    context->currentContextElements = {context->currentContextElements.front()};
    // This step notices the change but still counts as running; the following one finds m_DoAction
    // false and ends. Should that second update still report true, the expectation below tries
    // once more and fails if the action goes on even then.
    Step(*sablier);
    const bool second = sablier->Update();
    Platform::Core::Time::SetForTesting(Platform::Core::Time::time() + 0.02, 0.0);
    EXPECT_FALSE(second && sablier->Update()) << "ended within two steps";
    EXPECT_EQ(LiveZoneMeshes(), 0);

    // Forced, it stays whatever the context, until it is aborted.
    context->currentContextElements.clear();
    auto forced = std::make_shared<ActionSablier>(angle);
    forced->m_ForceDisplay = true;
    level->actionManager->Add(forced);
    for (int i = 0; i < 5; ++i) {
        Step(*forced);
    }
    EXPECT_TRUE(forced->m_DoAction);
    EXPECT_EQ(LiveZoneMeshes(), 2);
    forced->Abort();
    EXPECT_EQ(LiveZoneMeshes(), 0);
}

// Adds a circle of radius 100 around (300, 300) and a selectable length from its centre to (400,
// 300). Neither is added to the graph, and each test fills the context itself.
class CircleContextZones : public TheoremZones {
protected:
    void SetUp() override
    {
        TheoremZones::SetUp();
        circle = ElementBase::Make<ElementCircle>(Vector2{300, 300}, Vector2{400, 300}, EltState::Constructed);
        radius = ElementBase::Make<ElementLength>(Vector2{300, 300}, Vector2{400, 300}, EltState::Contextible, false);
    }
    std::shared_ptr<ElementCircle> circle;
    std::shared_ptr<ElementLength> radius;
};

TEST_F(CircleContextZones, AHandleOutsideAOneCircleContextIsNeverDrawnAndEndsAtItsFirstStep)
{
    // The three contexts fail in different ways: no element, two circles, and a single element
    // that is not a circle. A refused handle is never listed, so the shared list stays empty
    // throughout.
    for (const auto& ctx :
         {ElementBase::ElementList{}, ElementBase::ElementList{circle, circle}, ElementBase::ElementList{radius}}) {
        context->currentContextElements = ctx;
        auto handle = std::make_shared<ActionShowLengthZoneOncircle>(radius);
        level->actionManager->Add(handle);
        EXPECT_FALSE(handle->OnGUI());
        EXPECT_FALSE(handle->Update_LL());
        EXPECT_TRUE(ActionShowLengthZoneOncircle::m_LActSLZOC.empty());
    }
}

TEST_F(CircleContextZones, AHandleSitsAtTheLengthsMiddleAndANewOneOnTheSameLengthStopsIt)
{
    context->currentContextElements = {circle};
    auto first = std::make_shared<ActionShowLengthZoneOncircle>(radius);
    level->actionManager->Add(first);
    ASSERT_TRUE(first->m_DoAction);
    // The length runs from (300, 300) to (400, 300), so it measures 100 and its middle is (350,
    // 300).
    EXPECT_FLOAT_EQ(first->m_RctZoneDeg.width, 100.0f / 3.0f) << "a third of the length wide";
    EXPECT_NEAR(first->m_RctZoneDeg.center().x, 350.0f, 1e-3f);
    EXPECT_NEAR(first->m_RctZoneDeg.center().y, 300.0f, 1e-3f);
    EXPECT_FLOAT_EQ(first->m_Angle, 180.0f) << "from the second end to the first";
    EXPECT_TRUE(first->Update_LL());
    EXPECT_TRUE(first->OnGUI());
    ASSERT_EQ(ActionShowLengthZoneOncircle::m_LActSLZOC.size(), 1u);

    // A second handle stops the first, whether or not it runs itself.
    radius->SetState(EltState::Constructed, false);
    auto second = std::make_shared<ActionShowLengthZoneOncircle>(radius);
    level->actionManager->Add(second);
    EXPECT_FALSE(second->m_DoAction);
    EXPECT_FALSE(first->m_DoAction);
    EXPECT_FALSE(first->Update_LL());

    // A running handle ends once the context changes.
    radius->SetState(EltState::Contextible, false);
    auto third = std::make_shared<ActionShowLengthZoneOncircle>(radius);
    level->actionManager->Add(third);
    ASSERT_TRUE(third->Update_LL());
    // The third handle compares with the context copied at its start, which held the circle alone.
    // The first update after the change still returns true while clearing m_DoAction, and the next
    // returns false.
    context->currentContextElements = {circle, radius};
    EXPECT_TRUE(third->Update_LL());
    EXPECT_FALSE(third->Update_LL());
}

TEST_F(CircleContextZones, TheCrosshairPopsTurnsWithTheFingerAndShrinksWhenTheContextChanges)
{
    context->currentContextElements = {circle};
    auto eyes = std::make_shared<ActionEyesCircle>(circle);
    level->actionManager->Add(eyes);
    ASSERT_TRUE(eyes->m_DoAction);
    // Fifteen steps of 0.02 s are 0.3 s, by which time the pop has finished and the size stands at
    // 100 / 3.5, about 28.57.
    for (int i = 0; i < 15; ++i) {
        Step(*eyes);
    }
    EXPECT_NEAR(eyes->GetSize(), 100.0f / 3.5f, 1e-3f) << "popped to a 3.5th of the radius";
    EXPECT_NEAR(eyes->m_RctEye.center().x, 300.0f, 1e-3f);

    // A drag around the centre turns it by the angle swept.
    Finger({400, 300}, MouseController::Type::DragStart);
    Step(*eyes);
    Finger({300, 400}, MouseController::Type::DragMove);
    Step(*eyes);
    EXPECT_NEAR(eyes->m_RotAngle, 90.0f * kRad, 1e-4f);
    Finger({300, 400}, MouseController::Type::DragEnd);
    Step(*eyes);
    // The second drag starts on the opposite side, at (200, 300), and sweeps another quarter to
    // (300, 200). The total must be 90 + 90 = 180 degrees; a rotation that restarted with each
    // drag would show 90.
    Finger({200, 300}, MouseController::Type::DragStart);
    Step(*eyes);
    Finger({300, 200}, MouseController::Type::DragMove);
    Step(*eyes);
    // The remainder compares modulo a full turn, so 180 and -180 degrees both pass.
    EXPECT_NEAR(std::remainder(eyes->m_RotAngle - 180.0f * kRad, 360.0f * kRad), 0.0f, 1e-4f)
        << "a later drag carries on from the rotation reached";
    mouse->m_DoEmit = false;

    context->currentContextElements.clear();
    bool running = true;
    int steps = 0;
    // The count includes the update that reports the end. Thirteen steps are 0.26 s, which leaves
    // room beyond the 0.2 s shrink for noticing the change. The limit of 30 makes an action that
    // never ends fail the test instead of hanging it.
    for (; running && steps < 30; ++steps) {
        Platform::Core::Time::SetForTesting(Platform::Core::Time::time() + 0.02, 0.0);
        running = eyes->Update();
    }
    EXPECT_FALSE(running);
    EXPECT_LE(steps, 13) << "shrunk within 0.2 s";

    auto elsewhere = std::make_shared<ActionEyesCircle>(circle);
    level->actionManager->Add(elsewhere);
    EXPECT_FALSE(elsewhere->m_DoAction) << "not the context: nothing shows";
    EXPECT_FALSE(elsewhere->OnGUI());
}

TEST_F(CircleContextZones, AContextChangeDuringThePopLetsThePopFinishBeforeTheShrink)
{
    context->currentContextElements = {circle};
    auto eyes = std::make_shared<ActionEyesCircle>(circle);
    level->actionManager->Add(eyes);
    // A single step of 0.1 s leaves the pop unfinished when the context is cleared.
    Step(*eyes, 0.1);
    context->currentContextElements.clear();
    float peak = 0.0f;
    bool running = true;
    for (int i = 0; i < 40 && running; ++i) {
        Platform::Core::Time::SetForTesting(Platform::Core::Time::time() + 0.02, 0.0);
        running = eyes->Update();
        // The size is sampled once per step, so the true maximum can fall between two samples; the
        // tolerance of 1.5 on the peak allows for that. Ending at size 0 shows that the shrink ran
        // through after the pop.
        peak = std::max(peak, eyes->GetSize());
    }
    EXPECT_NEAR(peak, 100.0f / 3.5f, 1.5f) << "the pop reached its full size";
    EXPECT_FALSE(running) << "then it shrank away";
    EXPECT_NEAR(eyes->GetSize(), 0.0f, 1e-3f);
}

} // namespace
} // namespace Mirabon::Zovudedu::Core::Testing
