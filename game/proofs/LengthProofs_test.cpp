// Shapes proved from equal lengths tapped on the selected shape: the tests and
// their tolerances, the corners the stronger shape is built on, which proof
// applies to which source, and the isosceles proof upgraded to equilateral.
#include "game/elements/ElementFactory.h"
#include "game/elements/shapes/ElementShapeTriEquil.h"
#include "game/elements/shapes/ElementShapeTriIso.h"
#include "game/levels/hints/HelpManager.h"
#include "game/levels/hints/HelpRecorder.h"
#include "game/proofs/ComboGoalManager.h"
#include "game/proofs/ProofBoardTestSupport.h"
#include "game/proofs/definitions/ComboDefinitionDiamondFromLength.h"
#include "game/proofs/definitions/ComboDefinitionLengthEquilateral.h"
#include "game/proofs/definitions/ComboDefinitionLengthIso.h"
#include "game/proofs/definitions/ComboDefinitionSquareFromLength.h"
#include "game/proofs/definitions/LengthProof.h"
#include "game/proofs/effects/goals/ActionMorphingShape.h"
#include "game/proofs/effects/lightning/ActionThunderLength.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Mirabon::Zovudedu::Core::Testing {
namespace {

using Elements::ElementShapeTriBase;
using Elements::ElementShapeTriEquil;
using Elements::ElementShapeTriIso;
using Proofs::ComboGoalManager;
using Nodes = Proofs::ComboDefinitionBase::Nodes;

// Wraps elements without tapping them, so a proof's test can be called by itself with no event
// raised. Order and repeats are kept, which lets a test pass the same length twice.
Nodes NodesOf(const std::vector<std::shared_ptr<ElementBase>>& elements)
{
    Nodes nodes;
    for (const auto& e : elements) {
        nodes.push_back(std::make_shared<Proofs::ComboInputManager::ComboNode>(e));
    }
    return nodes;
}

// Shapes are requested from MakeShape by name, so the tests that use these kinds first assert that
// the factory knows all four names.
bool HasQuadKinds()
{
    const auto& types = Elements::ElementFactory::GetTypeMap();
    for (const char* name :
         {"ElementShapeQuadBase", "ElementShapeQuadRect", "ElementShapeQuadSquare", "ElementShapeQuadDiamond"}) {
        if (types.find(name) == types.end()) {
            return false;
        }
    }
    return true;
}

class LengthProofs : public ProofBoard {
protected:
    // A shape of the kind on its corner points, its sides measured in one group,
    // selected, and the sides tapped round once; the sides in tap order.
    std::vector<std::shared_ptr<Elements::ElementLength>> TapRoundTheSidesOf(const char* kind,
                                                                             const std::vector<Vector2>& corners)
    {
        for (const Vector2 v : corners) {
            Point(v, EltState::Constructed);
        }
        const auto shape = Proofs::LengthProof::MakeShape(kind, corners);
        graph->AddElt(shape, 0, {}, true, false);
        std::vector<std::shared_ptr<Elements::ElementLength>> sides;
        // The index wraps round, so four corners give the sides 0-1, 1-2, 2-3 and 3-0, all in
        // group 4 so that they count as equal.
        for (std::size_t i = 0; i < corners.size(); ++i) {
            sides.push_back(Length(corners[i], corners[(i + 1) % corners.size()], 4));
        }
        // The shape has to be selected before the first tap, because the length proofs look at the
        // sides of the current context.
        Select(shape);
        for (const auto& l : sides) {
            Tap(l);
        }
        return sides;
    }
    // An isosceles triangle with apex C, drawn as a plain triangle.
    const Vector2 A{300, 500}, B{700, 500}, C{500, 200};
};

TEST_F(LengthProofs, TwoEqualSidesMorphAPlainTriangleIntoAnIsoscelesOneThatReplacesItAndCounts)
{
    level->level->goals = {
        std::make_shared<ComboGoalManager::ComboDescriptor>(ComboGoalManager::ComboType::TriIso, 1, -1)};
    // The goal manager is given the level again because the goals were replaced just above.
    combo->goalManager->Init(*level->level);
    const auto tri = DrawShape<ElementShapeTriBase>({A, B, C});
    // AC and BC both measure about 360.6 (200 across, 300 up) while AB is 400, so only the pair
    // meeting in C is equal and the apex is unambiguous.
    const auto left = Length(A, C, 4);
    const auto right = Length(B, C, 4);
    Select(tri);
    Tap(left);
    EXPECT_TRUE(Morphs().empty()) << "one side proves nothing";
    Tap(right);
    ASSERT_EQ(Morphs().size(), 1u);
    const auto morph = Morphs()[0];
    ASSERT_TRUE(morph->m_ShapeTo->IsExactly<ElementShapeTriIso>());
    EXPECT_EQ(morph->m_ShapeFrom, tri);
    // The static cast relies on the exact-type assertion above, which ends the test for any other
    // kind.
    const auto iso = std::static_pointer_cast<ElementShapeTriIso>(morph->m_ShapeTo);
    EXPECT_EQ(iso->GetIsoPoint(), C) << "the apex is the shared end of the tapped sides";
    ASSERT_EQ(Proofs::ComboDefinitionBank::thunderLenghtActions.size(), 1u);
    EXPECT_EQ(Proofs::ComboDefinitionBank::thunderLenghtActions[0]->m_LLength.size(), 2u);
    EXPECT_FALSE(InGraph(iso)) << "the morph inserts the target";

    // Runs past the end of the morph. Only then are the shapes exchanged in the graph, and the
    // goal is checked after that exchange.
    Run(2.5);
    EXPECT_FALSE(morph->m_Morphing);
    EXPECT_TRUE(InGraph(iso));
    EXPECT_FALSE(InGraph(tri));
    EXPECT_TRUE(combo->goalManager->IsGameWon()) << "the isosceles triangle counts for its goal";
}

// The neighbouring sides differ by 0.4: below the half unit allowed for four lengths, but far
// above the thousandth allowed for two.
TEST_F(LengthProofs, TheFourLengthTestsAllowHalfAUnitWhereTheIsoscelesTestAllowsAThousandth)
{
    // A 100 x 100.4 rectangle, drawn as a plain quadrilateral.
    const Vector2 p{300, 300}, q{400, 300}, r{400, 400.4f}, s{300, 400.4f};
    const auto quad = DrawShape<Elements::ElementShapeBase>({p, q, r, s});
    const auto pq = Length(p, q, 4), qr = Length(q, r, 4), rs = Length(r, s, 4), sp = Length(s, p, 4);
    Select(quad);
    ASSERT_EQ(quad->GetListLengthOnBorder().size(), 4u);
    Proofs::ComboDefinitionSquareFromLength square;
    Proofs::ComboDefinitionDiamondFromLength diamond;
    Proofs::ComboDefinitionLengthIso iso;
    const Nodes four = NodesOf({pq, qr, rs, sp});
    EXPECT_TRUE(square.IsASquare(four));
    EXPECT_TRUE(diamond.IsLosange(four));
    EXPECT_FALSE(iso.IsIso(NodesOf({pq, qr}))) << "100 and 100.4";

    // Four nodes but only three different lengths: the count alone is not sufficient, the four
    // sides must be distinct.
    EXPECT_FALSE(square.IsASquare(NodesOf({pq, qr, pq, sp}))) << "one length twice";
    // Has the right length of 100 and the right group 4, so its position away from the
    // quadrilateral's border is the only reason to refuse it.
    const auto other = Length({600, 100}, {700, 100}, 4);
    EXPECT_FALSE(square.IsASquare(NodesOf({pq, qr, rs, other}))) << "not a side of the context";
    const auto blue = Length({600, 150}, {700, 150}, 9);
    EXPECT_FALSE(diamond.IsLosange(NodesOf({pq, qr, rs, blue}))) << "another colour";
    // The same four nodes passed earlier. They fail now because the test also reads the selected
    // shape, so its result depends on more than its argument.
    combo->contextManager->CancelCurrentContext();
    EXPECT_FALSE(square.IsASquare(four)) << "no context";

    // A plain quadrilateral is no rectangle: the square proof builds nothing.
    Select(quad);
    for (const auto& l : {pq, qr, rs, sp}) {
        Tap(l);
    }
    EXPECT_TRUE(Morphs().empty());
}

TEST_F(LengthProofs, FourLengthsAroundARectangleGiveTheCornersLastTapFirst)
{
    const Vector2 a{0, 0}, b{100, 0}, c{100, 50}, d{0, 50};
    // Read from the last tap, side d-a gives d and a, c-d adds c, b-c adds b and a-b adds nothing.
    // The result is not a walk round the rectangle, since a and c are diagonal.
    const auto corners = Proofs::LengthProof::GatherCorners(
        NodesOf({Length(a, b, 1), Length(b, c, 1), Length(c, d, 1), Length(d, a, 1)}), 4);
    EXPECT_EQ(corners, (std::vector<Vector2>{d, a, c, b}));
}

TEST_F(LengthProofs, OnARectangleTheRhombusProofStopsAndTheSquareOneAppliesOnce)
{
    ASSERT_TRUE(HasQuadKinds()) << "the quadrilateral kinds must be registered";
    const Vector2 p{300, 300}, q{400, 300}, r{400, 400}, s{300, 400};
    const auto sides = TapRoundTheSidesOf("ElementShapeQuadRect", {p, q, r, s});
    ASSERT_EQ(Morphs().size(), 1u) << "only the square proof";
    EXPECT_EQ(Morphs()[0]->m_ShapeTo->GetClassName(), "ElementShapeQuadSquare");
    const auto target = Morphs()[0]->m_ShapeTo;
    // A second round offers four valid sides again, but while the first morph runs it must neither
    // add a morph nor change the target.
    for (const auto& l : sides) {
        Tap(l);
    }
    EXPECT_EQ(Morphs().size(), 1u) << "the proof is under way";
    EXPECT_EQ(Morphs()[0]->m_ShapeTo, target);

    Run(2.5);
    ASSERT_TRUE(ShapeAt({p, q, r, s}));
    EXPECT_EQ(ShapeAt({p, q, r, s})->GetClassName(), "ElementShapeQuadSquare");
}

TEST_F(LengthProofs, AFifthLengthWhileTheSquareMorphRunsNeitherReportsNorStrikesAgain)
{
    ASSERT_TRUE(HasQuadKinds()) << "the quadrilateral kinds must be registered";
    using Levels::HelpManager;
    // Recording mode makes each reported proof appear as a rule, so the size of the list tells how
    // often the square was reported.
    level->helpManager->mode = HelpManager::HelpManagerMode::HpRecord;
    const auto& rules = level->helpManager->recorder->rules;
    const auto sides = TapRoundTheSidesOf("ElementShapeQuadRect", {{300, 300}, {400, 300}, {400, 400}, {300, 400}});
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0]->name, "Square_Length");
    ASSERT_EQ(Proofs::ComboDefinitionBank::thunderLenghtActions.size(), 1u);
    // Held so that the later check can compare identity: one action in the list could also be a
    // replacement for the first.
    const auto lightning = Proofs::ComboDefinitionBank::thunderLenghtActions[0];
    // Short enough to leave the morph under way; the other tests run 2.5 to finish it.
    Run(0.3);
    // The last four taps still prove the square.
    Tap(sides[0]);
    EXPECT_EQ(rules.size(), 1u) << "the proof is under way: no second report";
    ASSERT_EQ(Proofs::ComboDefinitionBank::thunderLenghtActions.size(), 1u);
    EXPECT_EQ(Proofs::ComboDefinitionBank::thunderLenghtActions[0].get(), lightning.get()) << "no second lightning";
    EXPECT_EQ(Morphs().size(), 1u);
}

// The four sides are equal, each about 111.8 (100 across, 50 up), but the shape is already a
// rhombus and is not a rectangle, so neither proof has a starting shape it accepts.
TEST_F(LengthProofs, OnARhombusNeitherFourLengthProofApplies)
{
    ASSERT_TRUE(HasQuadKinds()) << "the quadrilateral kinds must be registered";
    TapRoundTheSidesOf("ElementShapeQuadDiamond", {{300, 300}, {400, 350}, {300, 400}, {200, 350}});
    EXPECT_TRUE(Morphs().empty());
}

class EquilateralProofs : public ProofBoard {
protected:
    void SetUp() override
    {
        ProofBoard::SetUp();
        tri = DrawShape<ElementShapeTriBase>({A, B, C});
        ab = Length(A, B, 4);
        bc = Length(B, C, 4);
        ca = Length(C, A, 4);
        Select(tri);
    }
    // C lies 346.4 above the middle of AB, at y of about 153.6, which makes all three sides 400
    // long. Any two of them therefore satisfy the isosceles test first.
    const Vector2 A{300, 500}, B{700, 500}, C{500, 500.0f - 400.0f * std::sqrt(3.0f) / 2.0f};
    std::shared_ptr<ElementShapeTriBase> tri;
    std::shared_ptr<Elements::ElementLength> ab, bc, ca;
};

TEST_F(EquilateralProofs, AThirdSideDuringTheIsoscelesMorphUpgradesItInFlight)
{
    Tap(ab);
    Tap(bc);
    ASSERT_EQ(Morphs().size(), 1u);
    const auto morph = Morphs()[0];
    EXPECT_TRUE(morph->m_ShapeTo->IsExactly<ElementShapeTriIso>()) << "the second tap starts the isosceles morph";
    // Stops in the middle of the morph, so the third side meets a running action. That action
    // object is kept and only its target changes, after the isosceles goal step has been carried
    // out.
    Run(0.3);
    Tap(ca);
    EXPECT_EQ(Morphs().size(), 1u) << "no second morph starts";
    EXPECT_TRUE(morph->m_ShapeTo->IsExactly<ElementShapeTriEquil>()) << "the running morph takes the new target";
    EXPECT_TRUE(morph->m_ActionGoalDone) << "the isosceles goal step ran first";
    Run(2.5);
    const auto now = ShapeAt({A, B, C});
    ASSERT_TRUE(now);
    EXPECT_TRUE(now->IsExactly<ElementShapeTriEquil>());
    EXPECT_FALSE(InGraph(tri));
}

// Here the isosceles triangle is already in the graph when the third side is tapped, so the proof
// starts a second morph from it instead of retargeting the first.
TEST_F(EquilateralProofs, AThirdSideAfterTheIsoscelesMorphMorphsTheIsoscelesTriangleOn)
{
    Tap(ab);
    Tap(bc);
    Run(2.5);
    const auto iso = ShapeAt({A, B, C});
    ASSERT_TRUE(iso && iso->IsExactly<ElementShapeTriIso>());
    // No new selection is made after the exchange; the tap still counts for the triangle now on
    // the board. The finished morph remains listed, which puts the new one at index 1.
    Tap(ca);
    ASSERT_EQ(Morphs().size(), 2u);
    EXPECT_EQ(Morphs()[1]->m_ShapeFrom, iso);
    EXPECT_TRUE(Morphs()[1]->m_ShapeTo->IsExactly<ElementShapeTriEquil>());
    Run(2.5);
    EXPECT_TRUE(ShapeAt({A, B, C})->IsExactly<ElementShapeTriEquil>());
}

} // namespace
} // namespace Mirabon::Zovudedu::Core::Testing
