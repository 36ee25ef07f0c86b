// The shape powers: corner angles flying in from a known or a model angle,
// right triangles' right angle, and the two triangle tools with their lengths.
#include "game/testing/ConstructionBoard.h"
#include "game/construction/tools/angles/RlCreateAngle.h"
#include "game/construction/tools/shapes/RlEquilToLengthAngle.h"
#include "game/construction/tools/shapes/RlFunc.h"
#include "game/construction/tools/shapes/RlIsoToLengthAngle.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementLengthManager.h"
#include "game/elements/angles/ElementAngle60.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/angles/ElementAngleRight.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/shapes/ElementShapeBase.h"
#include "game/elements/shapes/ElementShapeTriBase.h"
#include "game/elements/shapes/ElementShapeTriEquil.h"
#include "game/elements/shapes/ElementShapeTriIso.h"
#include "game/elements/shapes/ElementShapeTriRect.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/actions/ActionParallel.h"
#include "game/proofs/definitions/ActCbPropagateAngle.h"
#include "game/proofs/definitions/ActCbSweepLength.h"
#include "game/proofs/effects/lightning/ActionThunder.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/World.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <typeinfo>

namespace Mirabon::Zovudedu::Core::Testing {
namespace {

using Actions::ActCbPropagateAngle;
using Elements::ElementAngleBase;
using Elements::ElementLength;
using Elements::ElementShapeBase;
using Rules::RlCreateAngle;
using Rules::RlFunc;

// Board fixture for the shape powers. It builds shapes with their points and sides, then reads
// results back as counts: angles in the graph, flights on the timeline and sound objects in the
// world. Time stands still unless a test calls Run, so queued actions pile up and later counts
// include earlier ones.
class ShapePowers : public ConstructionBoard {
protected:
    // With the (dummy) sound card open, played sounds are scene objects to count.
    void SetUp() override
    {
        ConstructionBoard::SetUp();
        // A fatal assertion only leaves this function, so a derived SetUp has to check for the
        // failure itself.
        ASSERT_TRUE(Platform::Audio::AudioSystem::Init());
        Audio::AudioManager::ResetForTesting();
    }
    void TearDown() override
    {
        // Undone in the reverse of the set-up order: the audio manager's state goes before the
        // audio system, and the board comes last.
        Audio::AudioManager::ResetForTesting();
        Platform::Audio::AudioSystem::Shutdown();
        Platform::Audio::AudioClip::ClearCache();
        ConstructionBoard::TearDown();
    }
    template <class Shape>
    std::shared_ptr<Shape> AddShape(std::vector<Vector2> corners)
    {
        // The shape goes in last, over corner points and sides that are already on the board.
        for (std::size_t i = 0; i < corners.size(); ++i) {
            Point(corners[i]);
        }
        for (std::size_t i = 0; i < corners.size(); ++i) {
            // The modulo closes the outline: with 4 corners, the last side runs from corner 3 back
            // to corner 0.
            Segment(corners[i], corners[(i + 1) % corners.size()]);
        }
        std::shared_ptr<Shape> shape;
        // The general shape takes the whole corner list, while the triangle classes take three
        // separate corners and ignore any further ones.
        if constexpr (std::is_same_v<Shape, ElementShapeBase>) {
            shape = ElementBase::Make<Shape>(corners, EltState::Constructed);
        } else {
            shape = ElementBase::Make<Shape>(corners[0], corners[1], corners[2], EltState::Constructed);
        }
        graph->AddElt(shape, 0, {}, true, false);
        return shape;
    }
    // A known angle at corner i of the shape, as the proofs leave it.
    std::shared_ptr<ElementAngleBase> KnownCorner(const ElementShapeBase& shape, std::size_t i)
    {
        // Uses the same insertion and side directions as the code under test, so the angle is
        // recognised as that corner's. The result is null if the graph refuses it.
        return RlCreateAngle::AddAngleToGraphMgr(*graph, shape.m_LPnt[i], RlFunc::NextSide(shape, i),
                                                 RlFunc::PreviousSide(shape, i), EltState::Constructed);
    }
    std::vector<std::shared_ptr<ActCbPropagateAngle>> Flights() const
    {
        // The search has to be recursive, because each flight sits inside a parallel bundle and
        // not directly on the timeline.
        return level->actionManager->GetActionsOfTypeRecursive<ActCbPropagateAngle>();
    }
    int Sounds() const
    {
        int n = 0;
        for (const auto& object : Platform::Engine::World::Instance().Objects()) {
            // Counts sounds by the name of their scene object, skipping destroyed ones. Tests
            // compare this with an earlier count rather than with a fixed number.
            n += !object->IsDestroyed() && object->name() == "One shot audio";
        }
        return n;
    }
    std::size_t Angles() const { return graph->GetLAngle().size(); }
    // Step the main timeline through the given seconds.
    void Run(double seconds)
    {
        // Advances in steps of 0.02 seconds, so one second is about 50 updates.
        for (double t = 0; t < seconds; t += 0.02) {
            // Waits count fixed time: both clocks advance.
            const double now = Platform::Core::Time::timeAsDouble() + 0.02;
            Platform::Core::Time::SetForTesting(now, now);
            level->actionManager->Update();
        }
    }

    const std::vector<Vector2> square{{100, 100}, {300, 100}, {300, 300}, {100, 300}};
    // Equilateral with sides of 200: the height is 100 times the root of 3, about 173.2, which
    // puts the apex near y = 226.8.
    const std::vector<Vector2> triangle{{400, 400}, {600, 400}, {500, 400 - 100 * std::sqrt(3.0f)}};
};

TEST_F(ShapePowers, AShapeWithOneKnownCornerGetsTheOthersFromItWithOneSound)
{
    const auto shape = AddShape<ElementShapeBase>(square);
    const auto known = KnownCorner(*shape, 0);
    ASSERT_TRUE(known);
    // Taken after the known corner is added, so only what the call below plays can raise the
    // count.
    const int sounds = Sounds();
    RlFunc::CreateActionAngleOnShape(shape, *graph);
    EXPECT_EQ(Angles(), 4u) << "three new corner angles";
    const auto flights = Flights();
    ASSERT_EQ(flights.size(), 3u);
    for (const auto& f : flights) {
        EXPECT_EQ(f->m_StartAngle, known) << "each flies from the known corner";
        EXPECT_TRUE(f->m_DoScaleMinusOne);
        EXPECT_EQ(f->m_DestAngle->GetState(), EltState::Contextible);
        // The square's corners measure 90 degrees, and the graph must hold them as the right-angle
        // class itself, not a base class.
        EXPECT_EQ(typeid(*f->m_DestAngle), typeid(Elements::ElementAngleRight));
    }
    EXPECT_EQ(level->actionManager->GetActionsOfTypeRecursive<Actions::ActionThunder>().size(), 3u)
        << "one beam per bundle";
    EXPECT_EQ(Sounds(), sounds + 1);

    // Everything known: the graph refuses each corner, so nothing plays.
    RlFunc::CreateActionAngleOnShape(shape, *graph);
    // Still the three flights of the first call, since the timeline has not been stepped in
    // between.
    EXPECT_EQ(Flights().size(), 3u);
    EXPECT_EQ(Sounds(), sounds + 1);
}

TEST_F(ShapePowers, WithoutAnyAngleOnTheBoardAShapeGetsNothing)
{
    const auto shape = AddShape<ElementShapeBase>(square);
    // The shape has no angle to copy and the board has none either, so the call returns before
    // making any model.
    RlFunc::CreateActionAngleOnShape(shape, *graph);
    EXPECT_EQ(Angles(), 0u);
    EXPECT_TRUE(Flights().empty());
}

TEST_F(ShapePowers, ShapesWithoutAnglesOfTheirOwnFlyFromHiddenRegularModels)
{
    // Some angle elsewhere on the board.
    ASSERT_TRUE(RlCreateAngle::AddAngleToGraphMgr(*graph, {900, 700}, {1, 0}, {0, -1}, EltState::Constructed));
    const int sounds = Sounds();
    // Three corners give a model of 60 degrees, so the hidden starting angle must be of the
    // 60-degree class.
    const auto tri = AddShape<Elements::ElementShapeTriBase>(triangle);
    RlFunc::CreateActionAngleOnShape(tri, *graph);
    auto flights = Flights();
    ASSERT_EQ(flights.size(), 3u);
    for (const auto& f : flights) {
        EXPECT_EQ(typeid(*f->m_StartAngle), typeid(Elements::ElementAngle60));
        EXPECT_FALSE(f->m_StartAngle->m_DrawElt) << "the model is not drawn";
        EXPECT_EQ(f->m_StartAngle->m_Pnt, tri->m_Middle);
        EXPECT_FALSE(f->m_DoScaleMinusOne);
        EXPECT_NE(graph->GetEltByID(f->m_StartAngle->m_ID), f->m_StartAngle) << "nor inserted";
    }
    // One angle placed elsewhere plus the triangle's three corners.
    EXPECT_EQ(Angles(), 4u);
    EXPECT_EQ(Sounds(), sounds) << "no sound in this branch";

    // A regular pentagon: plain models of 108 degrees.
    std::vector<Vector2> pentagon;
    // Corners 72 degrees apart on a circle of radius 100. The minus on the sine puts the first one
    // at the smaller y, about (500, 500).
    for (int i = 0; i < 5; ++i) {
        const float a = (90.0f + 72.0f * static_cast<float>(i)) * 3.14159265f / 180.0f;
        pentagon.push_back(Vector2{500, 600} + Vector2{std::cos(a), -std::sin(a)} * 100.0f);
    }
    const auto five = AddShape<ElementShapeBase>(pentagon);
    RlFunc::CreateActionAngleOnShape(five, *graph);
    flights = Flights();
    // The triangle's three flights are still queued, and the pentagon adds five. The loop below
    // starts at 3 to look at the new ones only.
    ASSERT_EQ(flights.size(), 8u);
    for (std::size_t i = 3; i < 8; ++i) {
        const auto& model = flights[i]->m_StartAngle;
        EXPECT_EQ(typeid(*model), typeid(ElementAngleBase));
        // The model carries the corner's own side directions, so the angle between them must come
        // out at the pentagon's interior 108 degrees.
        EXPECT_EQ(RlCreateAngle::WholeDegrees(RlCreateAngle::AngleDegrees(model->m_Seg1, model->m_Seg2)), 108);
    }
}

TEST_F(ShapePowers, ARightTriangleGetsItsRightAngleOnce)
{
    // The sides from (100, 500) run 300 along x and 200 along y, so the right angle is at the
    // first corner.
    const auto rect = AddShape<Elements::ElementShapeTriRect>({{100, 500}, {400, 500}, {100, 300}});
    RlFunc::CreateActionAngleOnTriRect(rect, *graph);
    // The board started without angles, so this also shows that the right triangle does not depend
    // on one being there.
    ASSERT_EQ(Angles(), 1u);
    const auto angle = graph->GetLAngle().front();
    EXPECT_EQ(typeid(*angle), typeid(Elements::ElementAngleRight));
    EXPECT_EQ(angle->m_Pnt, Vector2(100, 500));
    ASSERT_EQ(Flights().size(), 1u);
    EXPECT_EQ(typeid(*Flights()[0]->m_StartAngle), typeid(Elements::ElementAngleRight));

    RlFunc::CreateActionAngleOnTriRect(rect, *graph);
    EXPECT_EQ(Flights().size(), 1u) << "it already shows its right angle";
    EXPECT_EQ(Angles(), 1u);
}

// Adds an isosceles triangle to the board, with named corners so that tests can tell the legs from
// the base.
class IsoPowers : public ShapePowers {
protected:
    void SetUp() override
    {
        ShapePowers::SetUp();
        // Stops here if the base set-up failed, because building the triangle needs the board it
        // prepares.
        if (HasFatalFailure()) {
            return;
        }
        iso = AddShape<Elements::ElementShapeTriIso>({apex, left, right});
        // The later tests rely on the shape finding its apex where the fixture put it.
        ASSERT_EQ(iso->GetIsoPoint(), apex);
    }
    // Puts a visible length of a chosen group on one side, as the known length a power can start
    // from.
    std::shared_ptr<ElementLength> LengthOn(Vector2 a, Vector2 b, int group)
    {
        auto length = ElementBase::Make<ElementLength>(a, b, EltState::Constructed, false);
        graph->AddElt(length, 0, {}, true, false);
        length->SetGroupID(group);
        return length;
    }
    // Both legs measure the root of 100² + 300², about 316, against a base of 200, so only this
    // corner can be the apex.
    const Vector2 apex{300, 100};
    const Vector2 left{200, 400};
    const Vector2 right{400, 400};
    std::shared_ptr<Elements::ElementShapeTriIso> iso;
};

TEST_F(IsoPowers, OneKnownBaseAngleGivesTheOtherAndOtherwiseNothing)
{
    Rules::RlIsoToLengthAngle::ComputeAngle(*graph, iso);
    EXPECT_EQ(Angles(), 0u) << "none known";

    // The fixture passes the corners as apex, left, right; the assertion confirms that the shape
    // kept that order before the index is used.
    const std::size_t leftIndex = 1;
    ASSERT_EQ(iso->m_LPnt[leftIndex], left);
    const auto known = KnownCorner(*iso, leftIndex);
    Rules::RlIsoToLengthAngle::ComputeAngle(*graph, iso);
    ASSERT_EQ(Angles(), 2u);
    // The newest angle is at the back of the list, after the known one.
    const auto made = graph->GetLAngle().back();
    EXPECT_EQ(made->m_Pnt, right);
    ASSERT_EQ(Flights().size(), 1u);
    EXPECT_EQ(Flights()[0]->m_StartAngle, known);
    EXPECT_TRUE(Flights()[0]->m_DoScaleMinusOne);

    // With no base corner missing, the call returns before it reaches the graph.
    Rules::RlIsoToLengthAngle::ComputeAngle(*graph, iso);
    EXPECT_EQ(Angles(), 2u) << "both known";
}

TEST_F(IsoPowers, OneLegLengthIsSweptOntoTheBareLegWhichStaysHiddenUntilThen)
{
    Rules::RlIsoToLengthAngle::ComputeLength(*graph, iso);
    EXPECT_TRUE(graph->elementLengthManager->m_LEltLength.empty()) << "no leg length: nothing changes";

    // The group number is arbitrary; it only has to turn up again on the other leg.
    const auto leg = LengthOn(apex, left, 6);
    Rules::RlIsoToLengthAngle::ComputeLength(*graph, iso);
    const auto other = graph->elementLengthManager->FindSegmentLength(right, apex);
    ASSERT_TRUE(other) << "one new length on the bare leg";
    EXPECT_EQ(graph->elementLengthManager->m_LEltLength.size(), 2u) << "none on the base";
    EXPECT_EQ(other->m_GroupID, 6);
    EXPECT_EQ(other->GetState(), EltState::Contextible);
    // The length is in the graph at once but undrawn, because drawing it is left to the sweep.
    EXPECT_FALSE(other->m_DrawElt);
    EXPECT_EQ(level->actionManager->GetActionsOfTypeRecursive<Actions::ActCbSweepLength>().size(), 1u);
    // One beam goes to each leg, the known one and the new one.
    EXPECT_EQ(level->actionManager->GetActionsOfTypeRecursive<Actions::ActionThunder>().size(), 2u);
    // The state changes only when the step after the sweep starts, and no time has passed yet.
    EXPECT_EQ(leg->GetState(), EltState::Constructed);

    // Long enough for the sweep to end and the step after it to run.
    Run(1.0);
    EXPECT_TRUE(other->m_DrawElt) << "the sweep shows it";
    EXPECT_EQ(leg->GetState(), EltState::Starter) << "the first length is set to Starter at the end";
    Run(0.5);
    EXPECT_EQ(level->actionManager->GetNbAction(), 0) << "the beams end with it, their fading copies soon after";
}

TEST_F(IsoPowers, TheToolsTakeExactlyTheirKindAndPlayTheSound)
{
    // Each tool class registers its own instance on construction and clears it when the test ends.
    Rules::RlIsoToLengthAngle isoTool;
    Rules::RlEquilToLengthAngle equilTool;
    EXPECT_EQ(Rules::RlIsoToLengthAngle::m_Inst, &isoTool);
    // An empty list fails the size check, before any element is touched.
    EXPECT_FALSE(isoTool.ExecuteRule(*graph, {}));
    EXPECT_FALSE(equilTool.ExecuteRule(*graph, {iso}));
    const int sounds = Sounds();
    // The board has no angles or lengths here, so both steps return early; the rule still succeeds
    // and plays its one sound.
    EXPECT_TRUE(isoTool.ExecuteRule(*graph, {iso}));
    EXPECT_EQ(Sounds(), sounds + 1);

    const auto equil = AddShape<Elements::ElementShapeTriEquil>(triangle);
    // The kind must match exactly, so an equilateral triangle is refused although it also has two
    // equal sides.
    EXPECT_FALSE(isoTool.ExecuteRule(*graph, {equil}));
    // One side with group 4 is enough: the loop expects a length of that group on all three sides.
    LengthOn(triangle[0], triangle[1], 4);
    EXPECT_TRUE(equilTool.ExecuteRule(*graph, {equil}));
    for (std::size_t i = 0; i < 3; ++i) {
        const auto side = graph->elementLengthManager->FindSegmentLength(triangle[i], triangle[(i + 1) % 3]);
        ASSERT_TRUE(side) << i;
        EXPECT_EQ(side->m_GroupID, 4);
    }
    EXPECT_EQ(Sounds(), sounds + 2) << "no angle on the board: only the tool's own sound";
}

} // namespace
} // namespace Mirabon::Zovudedu::Core::Testing
