// Shapes proved from angle markers tapped in the selected shape: equal angles by
// whole degrees, the apex the free sides meet at, the equilateral upgrade in
// flight, the right angle during a running morph, and which source the
// four-right-angle proofs accept.
#include "game/elements/angles/ElementAngle45.h"
#include "game/elements/angles/ElementAngle60.h"
#include "game/elements/angles/ElementAngleRight.h"
#include "game/elements/shapes/ElementShapeTriEquil.h"
#include "game/elements/shapes/ElementShapeTriIso.h"
#include "game/elements/shapes/ElementShapeTriRect.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/audio/AudioPlayer.h"
#include "game/levels/hints/HelpManager.h"
#include "game/levels/hints/HelpRecorder.h"
#include "game/proofs/ProofBoardTestSupport.h"
#include "game/proofs/definitions/ComboDefinitionAngleIso.h"
#include "game/proofs/definitions/LengthProof.h"
#include "game/proofs/effects/goals/ActionMorphingShape.h"
#include "game/proofs/effects/lightning/ActionThunderAngle.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/World.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Mirabon::Zovudedu::Core::Testing {
namespace {

using Elements::ElementAngleBase;
using Elements::ElementShapeTriBase;
using Elements::ElementShapeTriIso;
using Proofs::ComboDefinitionBank;

// Markers and shapes are put straight into the graph, so a test controls the kind, the value and
// the place of each one. Proofs are then driven through Select and Tap, and read back from the
// morphs, the lightning list and the audio players.
class AngleProofs : public ProofBoard {
protected:
    // The board is set up before the audio system, and the effect volume is set last, once the
    // audio system is initialised.
    void SetUp() override
    {
        ProofBoard::SetUp();
        Platform::Audio::AudioSystem::Init();
        Audio::AudioManager::AddSoundEffectVol(1.0f);
    }
    // The board goes down first, while the audio system is still up; the cached clips are dropped
    // before the system itself shuts down. Tests that loop over cases call this in mid-test, so it
    // has to leave a state that SetUp can start from again.
    void TearDown() override
    {
        ProofBoard::TearDown();
        Platform::Audio::AudioClip::ClearCache();
        Platform::Audio::AudioSystem::Shutdown();
    }
    // A marker at the vertex between the sides towards the two points.
    template <class Kind>
    std::shared_ptr<Kind> Angle(Vector2 vertex, Vector2 towards1, Vector2 towards2)
    {
        // The marker takes unit directions, not end points, so both points must differ from the
        // vertex. The order of the two directions decides which side is the first and which the
        // second.
        auto angle = ElementBase::Make<Kind>(vertex, (towards1 - vertex).normalized(), (towards2 - vertex).normalized(),
                                             EltState::Constructed);
        graph->AddElt(angle, 0, {}, true, false);
        Colour(*angle);
        return angle;
    }
    // The colour of the marker's whole-degree key, as its first draw gives it.
    static void Colour(const ElementAngleBase& angle)
    {
        // The returned material is dropped; the call is made for its effect on the key. A test
        // that overwrites m_AngleValue has to call Colour again, because Angle did so for the old
        // value only.
        ElementAngleBase::GetGroupMaterial(ElementAngleBase::SimplifyAngle(angle.m_AngleValue));
    }
    // Wraps elements as input nodes, so that a definition can be questioned directly, without
    // going through taps.
    static Proofs::ComboDefinitionBase::Nodes NodesOf(const std::vector<std::shared_ptr<ElementBase>>& elements)
    {
        Proofs::ComboDefinitionBase::Nodes nodes;
        for (const auto& e : elements) {
            nodes.push_back(std::make_shared<Proofs::ComboInputManager::ComboNode>(e));
        }
        return nodes;
    }
    // Counts the players whose source holds the clip with this path, whether or not it is still
    // sounding; a player without a source or a clip counts as zero. A test with earlier sounds
    // therefore compares the count before and after a tap.
    static int Played(const char* path)
    {
        int n = 0;
        for (const auto& player : Platform::Engine::World::FindObjectsOfType<Audio::AudioPlayer>()) {
            const auto& clip = player->Source ? player->Source->Clip() : nullptr;
            n += clip && clip->resourcePath() == path ? 1 : 0;
        }
        return n;
    }
    // Corners go in order around the outline. The kind is chosen by class name, not worked out
    // from the corners, so a square outline can be entered as a plain quadrilateral or a rhombus.
    std::shared_ptr<Elements::ElementShapeBase> Quad(const char* kind, const std::vector<Vector2>& corners)
    {
        for (std::size_t i = 0; i < corners.size(); ++i) {
            Point(corners[i], EltState::Constructed);
            // The modulus closes the outline: with four corners, i = 3 joins corner 3 back to
            // corner 0.
            Segment(corners[i], corners[(i + 1) % corners.size()]);
        }
        auto shape = Proofs::LengthProof::MakeShape(kind, corners);
        graph->AddElt(shape, 0, {}, true, false);
        return shape;
    }

    // A right isosceles triangle: base AB, apex C.
    const Vector2 A{300, 500}, B{700, 500}, C{500, 300};
};

TEST_F(AngleProofs, TwoAnglesOfOneWholeDegreeValueProveTheTriangleIsoscelesWithItsApex)
{
    struct Case {
        float first, second;
        bool proves;
    };
    // Halves go to the even neighbour: 44.5 and 43.5 are both 44, 45.5 is 46.
    for (const Case c : {Case{44.6f, 45.4f, true}, Case{44.5f, 43.5f, true}, Case{45.5f, 46.4f, true},
                         Case{44.5f, 45.5f, false}, Case{44.4f, 44.6f, false}}) {
        SCOPED_TRACE(testing::Message() << c.first << " and " << c.second);
        // The framework has already run SetUp once for the test, so each case tears that board
        // down and builds a new one. Morphs and lightning from one case would otherwise be counted
        // in the next.
        TearDown();
        SetUp();
        const auto tri = DrawShape<ElementShapeTriBase>({A, B, C});
        const auto atA = Angle<ElementAngleBase>(A, B, C);
        const auto atB = Angle<ElementAngleBase>(B, A, C);
        // Only the stored values change. The triangle and the marker directions stay at 45
        // degrees, so the apex can be found in every case and the values alone decide the result.
        atA->m_AngleValue = c.first;
        atB->m_AngleValue = c.second;
        Colour(*atA);
        Colour(*atB);
        Proofs::ComboDefinitionAngleIso iso;
        EXPECT_EQ(iso.IsIso(NodesOf({atA, atB})), c.proves);
        Select(tri);
        Tap(atA);
        EXPECT_TRUE(Morphs().empty()) << "one angle proves nothing";
        Tap(atB);
        if (!c.proves) {
            EXPECT_TRUE(Morphs().empty());
            continue;
        }
        ASSERT_EQ(Morphs().size(), 1u);
        ASSERT_TRUE(Morphs()[0]->m_ShapeTo->IsExactly<ElementShapeTriIso>());
        EXPECT_EQ(Morphs()[0]->m_ShapeFrom, tri);
        // The isosceles point has to be C, where the two free sides meet, and not an end of the
        // base AB.
        EXPECT_EQ(std::static_pointer_cast<ElementShapeTriIso>(Morphs()[0]->m_ShapeTo)->GetIsoPoint(), C);
        ASSERT_EQ(ComboDefinitionBank::thunderAngleActions.size(), 1u);
        EXPECT_EQ(ComboDefinitionBank::thunderAngleActions[0]->m_LAngle.size(), 2u) << "from the face to both angles";
    }
}

TEST_F(AngleProofs, TheApexIsFoundWhenBothFreeSidesAreTheSecondSide)
{
    // Base angles of 70 degrees: the free sides meet at 40 degrees. Both markers
    // list the base first, so each free side is its second side.
    const float h = 200.0f * std::tan(70.0f * 3.14159265f / 180.0f);
    // The tangent of 70 degrees is about 2.747, so h is about 549.5 and the apex lies near (500,
    // -49.5). It is above the base because y grows downwards here.
    const Vector2 apex{500, 500 - h};
    const auto tri = DrawShape<ElementShapeTriBase>({A, B, apex});
    const auto atA = Angle<ElementAngleBase>(A, B, apex);
    const auto atB = Angle<ElementAngleBase>(B, A, apex);
    Select(tri);
    Proofs::ComboDefinitionAngleIso iso;
    auto nodes = NodesOf({atA, atB});
    ASSERT_TRUE(iso.IsIso(nodes));
    // IsIso leaves its points in m_LPnt: the two marker vertices first, then the apex at index 2.
    ASSERT_EQ(iso.m_LPnt.size(), 3u);
    // The apex is computed from normalized float directions, so it is compared within a tolerance
    // rather than exactly.
    EXPECT_NEAR(Vector2::Distance(iso.m_LPnt[2], apex), 0.0f, 0.1f);

    Tap(atA);
    Tap(atB);
    ASSERT_EQ(Morphs().size(), 1u);
    EXPECT_TRUE(Morphs()[0]->m_ShapeTo->IsExactly<ElementShapeTriIso>());
}

TEST_F(AngleProofs, EqualAnglesWithParallelFreeSidesFindNoApexAndProveNothing)
{
    // Right angles at both ends of one side of a rectangle: the free sides never meet.
    const Vector2 d{700, 300}, e{300, 300};
    // The sides A to e and B to d run along x = 300 and x = 700. Both angles are 90 degrees, so
    // the values do match and only the missing apex can refuse the proof.
    const auto quad = Quad("ElementShapeQuadBase", {A, B, d, e});
    const auto atA = Angle<Elements::ElementAngleRight>(A, B, e);
    const auto atB = Angle<Elements::ElementAngleRight>(B, A, d);
    Select(quad);
    Proofs::ComboDefinitionAngleIso iso;
    auto nodes = NodesOf({atA, atB});
    EXPECT_FALSE(iso.IsIso(nodes));
    EXPECT_EQ(iso.m_LPnt.size(), 2u) << "the two vertices only";
    // The effect is applied although IsIso refused, to show that it copes with a list of two
    // points and starts nothing.
    iso.ApplyEffect(nodes);
    Tap(atA);
    Tap(atB);
    EXPECT_TRUE(Morphs().empty());
    EXPECT_TRUE(ComboDefinitionBank::thunderAngleActions.empty());
}

TEST_F(AngleProofs, ThreeSixtiesProveIsoscelesOnTheSecondTapAndUpgradeToEquilateralOnTheThird)
{
    // The height of an equilateral triangle of side 400 is about 346.4, which puts the top near y
    // = 153.6.
    const Vector2 top{500, 500.0f - 400.0f * std::sqrt(3.0f) / 2.0f};
    const auto tri = DrawShape<ElementShapeTriBase>({A, B, top});
    const auto atA = Angle<Elements::ElementAngle60>(A, B, top);
    const auto atB = Angle<Elements::ElementAngle60>(B, top, A);
    const auto atTop = Angle<Elements::ElementAngle60>(top, A, B);
    Select(tri);
    Tap(atA);
    Tap(atB);
    ASSERT_EQ(Morphs().size(), 1u);
    // Keeping the morph itself lets the later check see that this same object got a new target,
    // rather than a second morph being started.
    const auto morph = Morphs()[0];
    EXPECT_TRUE(morph->m_ShapeTo->IsExactly<ElementShapeTriIso>());
    // Long enough for the morph to be under way, short enough that it has not finished when the
    // third angle is tapped.
    Run(0.3);
    // Counted just before the tap, so that the difference belongs to the third angle alone.
    const int chimes = Played("Sounds/Gameplay/win-win-double-short-chimes");
    Tap(atTop);
    EXPECT_EQ(Morphs().size(), 1u) << "no second morph";
    EXPECT_TRUE(morph->m_ShapeTo->IsExactly<Elements::ElementShapeTriEquil>()) << "upgraded in flight";
    EXPECT_EQ(Played("Sounds/Gameplay/win-win-double-short-chimes"), chimes + 1);

    // Lets the morph run to its end; the shape found at these corners must then be the upgraded
    // kind, not the isosceles one first aimed at.
    Run(2.5);
    ASSERT_TRUE(ShapeAt({A, B, top}));
    EXPECT_TRUE(ShapeAt({A, B, top})->IsExactly<Elements::ElementShapeTriEquil>());
}

// Unlike the upgrade in flight, the first morph is finished here, so the third angle needs a new
// morph that starts from the isosceles triangle.
TEST_F(AngleProofs, AThirdSixtyAfterTheIsoscelesMorphMorphsTheIsoscelesTriangleOn)
{
    const Vector2 top{500, 500.0f - 400.0f * std::sqrt(3.0f) / 2.0f};
    const auto tri = DrawShape<ElementShapeTriBase>({A, B, top});
    const auto atA = Angle<Elements::ElementAngle60>(A, B, top);
    const auto atB = Angle<Elements::ElementAngle60>(B, top, A);
    const auto atTop = Angle<Elements::ElementAngle60>(top, A, B);
    Select(tri);
    Tap(atA);
    Tap(atB);
    Run(2.5);
    // The finished morph leaves another shape at these corners, so it is fetched from the board
    // and selected in place of tri.
    const auto iso = ShapeAt({A, B, top});
    ASSERT_TRUE(iso && iso->IsExactly<ElementShapeTriIso>());
    Select(iso);
    Tap(atA);
    Tap(atB);
    Tap(atTop);
    // All three angles are tapped again for the new selection. Only the latest morph is checked,
    // whatever else the list holds.
    ASSERT_FALSE(Morphs().empty());
    EXPECT_EQ(Morphs().back()->m_ShapeFrom, iso);
    EXPECT_TRUE(Morphs().back()->m_ShapeTo->IsExactly<Elements::ElementShapeTriEquil>());
}

TEST_F(AngleProofs, ARightAngleDuringTheIsoscelesMorphGivesLightningButNoMorphAndNoSound)
{
    const auto tri = DrawShape<ElementShapeTriBase>({A, B, C});
    const auto atA = Angle<Elements::ElementAngle45>(A, B, C);
    const auto atB = Angle<Elements::ElementAngle45>(B, A, C);
    const auto right = Angle<Elements::ElementAngleRight>(C, A, B);
    Select(tri);
    Tap(atA);
    Tap(atB);
    ASSERT_EQ(Morphs().size(), 1u);
    // An upgrade replaces m_ShapeTo on the running morph, so comparing the target before and after
    // the tap would reveal one.
    const auto target = Morphs()[0]->m_ShapeTo;
    ASSERT_EQ(ComboDefinitionBank::thunderAngleActions.size(), 1u);
    const int sounds = Played("Sounds/Gameplay/win-win-double-long");
    Tap(right);
    EXPECT_EQ(Morphs().size(), 1u);
    EXPECT_EQ(Morphs()[0]->m_ShapeTo, target) << "the running morph is neither stopped nor upgraded";
    // The lightning of the isosceles proof stays at index 0, and the new one strikes the right
    // angle alone.
    ASSERT_EQ(ComboDefinitionBank::thunderAngleActions.size(), 2u);
    EXPECT_EQ(ComboDefinitionBank::thunderAngleActions[1]->m_LAngle,
              (std::vector<std::shared_ptr<ElementAngleBase>>{right}));
    EXPECT_EQ(Played("Sounds/Gameplay/win-win-double-long"), sounds);
}

TEST_F(AngleProofs, ARightAngleMakesAPlainTriangleARightOneWithItsSound)
{
    // C is a true right angle: its sides run along (-200, 200) and (200, 200), whose dot product
    // is zero.
    const auto tri = DrawShape<ElementShapeTriBase>({A, B, C});
    const auto right = Angle<Elements::ElementAngleRight>(C, A, B);
    Select(tri);
    Tap(right);
    ASSERT_EQ(Morphs().size(), 1u);
    EXPECT_TRUE(Morphs()[0]->m_ShapeTo->IsExactly<Elements::ElementShapeTriRect>());
    EXPECT_EQ(Played("Sounds/Gameplay/win-win-double-long"), 1);
    // The same marker again, while the first morph has not been run on.
    Tap(right);
    EXPECT_EQ(ComboDefinitionBank::thunderAngleActions.size(), 1u) << "the older lightning over it is replaced";
}

TEST_F(AngleProofs, FourRightAnglesMakeRectanglesOfWeakQuadrilateralsAndSquaresOfRhombiOnly)
{
    // A square with sides of 150, an outline that fits each kind in the table. The geometry is
    // thus the same in every case, and the class of the source alone decides what is proved.
    const Vector2 p{300, 300}, q{450, 300}, r{450, 450}, s{300, 450};
    struct Case {
        const char* source;
        const char* proved; // none: nothing applies
    };
    for (const Case c : {Case{"ElementShapeQuadBase", "ElementShapeQuadRect"},
                         Case{"ElementShapeQuadParallelogram", "ElementShapeQuadRect"},
                         Case{"ElementShapeQuadTrapeze", "ElementShapeQuadRect"},
                         Case{"ElementShapeQuadDiamond", "ElementShapeQuadSquare"},
                         Case{"ElementShapeQuadRect", nullptr}, Case{"ElementShapeQuadSquare", nullptr}}) {
        SCOPED_TRACE(c.source);
        TearDown();
        SetUp();
        const auto quad = Quad(c.source, {p, q, r, s});
        // One marker at each corner, its sides pointing to the two neighbouring corners.
        const auto angles = {Angle<Elements::ElementAngleRight>(p, q, s), Angle<Elements::ElementAngleRight>(q, r, p),
                             Angle<Elements::ElementAngleRight>(r, s, q), Angle<Elements::ElementAngleRight>(s, p, r)};
        Select(quad);
        for (const auto& angle : angles) {
            Tap(angle);
        }
        // A rectangle or a square has nothing to gain from four right angles, so no morph may
        // start.
        if (c.proved == nullptr) {
            EXPECT_TRUE(Morphs().empty());
            continue;
        }
        ASSERT_EQ(Morphs().size(), 1u);
        EXPECT_EQ(Morphs()[0]->m_ShapeTo->GetClassName(), c.proved);
        ASSERT_EQ(ComboDefinitionBank::thunderAngleActions.size(), 1u);
        EXPECT_EQ(ComboDefinitionBank::thunderAngleActions[0]->m_LAngle.size(), 4u) << "over the target's angles";
    }
}

TEST_F(AngleProofs, AFifthRightAngleWhileTheMorphRunsNeitherReportsNorStrikesAgain)
{
    const Vector2 p{300, 300}, q{450, 300}, r{450, 450}, s{300, 450};
    for (const char* source : {"ElementShapeQuadBase", "ElementShapeQuadDiamond"}) {
        SCOPED_TRACE(source);
        TearDown();
        SetUp();
        // In record mode a proof is reported to the recorder, and the length of its rule list
        // shows how many reports were made.
        level->helpManager->mode = Levels::HelpManager::HelpManagerMode::HpRecord;
        // A reference into the current level, so it has to be taken after SetUp and not kept
        // beyond this pass of the loop.
        const auto& rules = level->helpManager->recorder->rules;
        const auto quad = Quad(source, {p, q, r, s});
        const std::vector<std::shared_ptr<ElementBase>> angles{
            Angle<Elements::ElementAngleRight>(p, q, s), Angle<Elements::ElementAngleRight>(q, r, p),
            Angle<Elements::ElementAngleRight>(r, s, q), Angle<Elements::ElementAngleRight>(s, p, r)};
        Select(quad);
        for (const auto& angle : angles) {
            Tap(angle);
        }
        ASSERT_EQ(rules.size(), 1u);
        ASSERT_EQ(ComboDefinitionBank::thunderAngleActions.size(), 1u);
        // Holding the pointer keeps the first lightning alive, so a replacement could not reuse
        // its address and pass the identity check below.
        const auto lightning = ComboDefinitionBank::thunderAngleActions[0];
        Run(0.3);
        // The fifth tap uses a marker that was already part of the proof, while the morph is still
        // running.
        Tap(angles[0]);
        EXPECT_EQ(rules.size(), 1u) << "the proof is under way: no second report";
        ASSERT_EQ(ComboDefinitionBank::thunderAngleActions.size(), 1u);
        EXPECT_EQ(ComboDefinitionBank::thunderAngleActions[0].get(), lightning.get()) << "no second lightning";
        EXPECT_EQ(Morphs().size(), 1u);
    }
}

} // namespace
} // namespace Mirabon::Zovudedu::Core::Testing
