/*
 * Checks the morph at two levels: direct calls to the static geometry helpers, then whole morphs
 * on a live board. The helper tests build closed strokes with Around, so they know at which index
 * each drawn corner sits. The board tests share a fixture that replaces a real pen's points with a
 * traced triangle, and each loop step updates the pen manager, which drives the morph and then the
 * fade. Their expected frame counts follow from the frame time, Morpher::Speed and
 * Morpher::FadeStep, so changing one of these moves the numbers here.
 */
#include "game/construction/display/input/Morpher.h"

#include "game/construction/display/drawing/ShapeManager.h"
#include "game/testing/ConstructionBoard.h"
#include "game/elements/ElementKind.h"
#include "game/elements/shapes/ElementShapeTriBase.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/input/TouchPen.h"
#include "game/foundation/input/TouchPenManager.h"
#include "game/proofs/ComboManager.h"

#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"

#include <cmath>
#include <memory>
#include <vector>

namespace Mirabon::Zovudedu::Core::Testing {
namespace {

using Display::Morpher;
using Points = Morpher::Points;

// Board coordinates. The pen and InitMorph work in camera space, so the fixture converts these
// before handing them over.
const Vector2 T0{300, 500};
const Vector2 T1{700, 500};
const Vector2 T2{500, 200};

// A closed stroke through the corners in order, `perSide` points a side, the
// first on the first corner and the last one step short of it.
Points Around(const std::vector<Vector2>& corners, int perSide)
{
    // Corner c sits at index c * perSide. With 20 points a side, T0, T1, T2 land at 0, 20 and 40,
    // and the last point, index 59, is 95% of the way from T2 to T0, at (310, 485).
    Points stroke;
    for (std::size_t c = 0; c < corners.size(); ++c) {
        const Vector2 a = corners[c];
        const Vector2 b = corners[(c + 1) % corners.size()];
        for (int i = 0; i < perSide; ++i) {
            stroke.push_back(a + (b - a) * (static_cast<float>(i) / static_cast<float>(perSide)));
        }
    }
    return stroke;
}

// Projects the point onto each side and keeps the smallest distance. Clamping t to 0..1 measures a
// point beyond a side's end to the corner instead of to the endless line. Neighbouring outline
// points must differ, since the squared side length is the divisor.
float DistanceToOutline(Vector2 p, const Points& outline)
{
    float best = 1e9f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2 a = outline[i];
        const Vector2 b = outline[(i + 1) % outline.size()];
        const Vector2 ab = b - a;
        const float t = std::clamp(Vector2::Dot(p - a, ab) / ab.sqrMagnitude(), 0.0f, 1.0f);
        best = std::min(best, Vector2::Distance(p, a + ab * t));
    }
    return best;
}

TEST(MorpherPerfectShape, EveryDrawnPointGetsATargetOnTheOutlineWithTheBendsOnTheCorners)
{
    struct Case {
        const char* name;
        std::vector<Vector2> drawn; // corners in drawing order
        Points outline;             // the shape's own corner order
    };
    // The expected corners come from the drawing order, not the outline's. In the second case
    // target 0 must be T0, although T0 is the outline's third entry.
    const Case cases[] = {
        {"same sense, same start", {T0, T1, T2}, {T0, T1, T2}},
        {"same sense, outline from another corner", {T0, T1, T2}, {T1, T2, T0}},
        {"opposite sense", {T0, T2, T1}, {T0, T1, T2}},
        {"opposite sense, another corner", {T0, T2, T1}, {T2, T1, T0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Points stroke = Around(c.drawn, 20);
        ASSERT_EQ(stroke.size(), 60u);
        const Points targets = Morpher::GetPerfectShape(stroke, c.outline);
        ASSERT_EQ(targets.size(), 60u);
        EXPECT_LT(Vector2::Distance(targets.front(), c.drawn[0]), 1e-3f) << "the first point is a corner";
        EXPECT_LT(Vector2::Distance(targets[20], c.drawn[1]), 1e-3f);
        EXPECT_LT(Vector2::Distance(targets[40], c.drawn[2]), 1e-3f);
        // The last drawn point stops one step short of the first corner, yet its target is that
        // corner itself, otherwise the finished line would show a gap.
        EXPECT_LT(Vector2::Distance(targets.back(), c.drawn[0]), 1e-3f) << "the last point closes the shape";
        // Points between the corners may land anywhere along a side, so only their distance to the
        // outline is checked.
        for (const Vector2 t : targets) {
            EXPECT_LT(DistanceToOutline(t, c.outline), 1e-2f);
        }
    }
}

TEST(MorpherPerfectShape, AShakyStrokeStillLocksItsBendsAndEmptyListsGiveNothing)
{
    Points stroke = Around({T0, T1, T2}, 25);
    for (std::size_t i = 0; i < stroke.size(); ++i) {
        // The wobble comes from sine and cosine, so each run gets the same stroke. Point 0 moves
        // by (0, 6), from (300, 500) to (300, 506).
        stroke[i] += Vector2{std::sin(static_cast<float>(i)) * 6.0f, std::cos(static_cast<float>(i) * 1.7f) * 6.0f};
    }
    const Points targets = Morpher::GetPerfectShape(stroke, {T2, T0, T1});
    ASSERT_EQ(targets.size(), stroke.size());
    for (const Vector2 corner : {T0, T1, T2}) {
        // The wobble can make a neighbour the closest point to a corner, so the index is looked up
        // and not assumed to be 0, 25 or 50.
        const int nearest = Morpher::GetClosestPointIndex(stroke, corner);
        EXPECT_LT(Vector2::Distance(targets[static_cast<std::size_t>(nearest)], corner), 1e-3f);
    }
    EXPECT_TRUE(Morpher::GetPerfectShape({}, {T0, T1, T2}).empty());
    EXPECT_TRUE(Morpher::GetPerfectShape(stroke, {}).empty());
    EXPECT_EQ(Morpher::GetClosestPointIndex({}, T0), -1);
    EXPECT_EQ(Morpher::GetClosestPointIndex({T1, T0, T0}, T0), 1) << "the first of equals";
    // Equal neighbours such as 3, 3 count as in order; only a drop such as 7 to 3 gives true.
    EXPECT_FALSE(Morpher::TestOrder({0, 3, 3, 7}));
    EXPECT_TRUE(Morpher::TestOrder({0, 7, 3}));
}

// A board whose frames step the pens, as the level controller does.
class MorphOnBoard : public LiveBoard {
protected:
    void SetUp() override
    {
        LiveBoard::SetUp();
        AddMainCamera();
        level->actionManager->Start();
        for (const Vector2 p : {T0, T1, T2}) {
            Point(p);
        }
        Segment(T0, T1);
        Segment(T1, T2);
        Segment(T2, T0);
        // Without this step the loop would run frames but the morph would never advance.
        stepper.step = [] { Input::TouchPenManager::Instance().Update(); };

        auto& pens = Input::TouchPenManager::Instance();
        // The pen is made by a real drag so that it comes with its morpher. The drag is ended
        // before its points are replaced by the test's own.
        pens.DragStart();
        pen = pens.touches.back();
        pen->DragEnd();
        pen->m_LPointHistory.clear();
        pen->m_LPointTime.clear();
        for (const Vector2 p : Around({T0, T1, T2}, 20)) {
            // The shift of (4, -3) puts each point 5 board units away from the exact outline, so
            // the morph has a distance to cover.
            const auto cam = Utilities::GUIUtility::V2RealToV3Cam(p + Vector2{4.0f, -3.0f});
            pen->m_LPointHistory.push_back({cam.x, cam.y});
            pen->m_LPointTime.push_back(0.0f);
        }
        pen->UpdateMesh(pen->m_LPointHistory);
        ASSERT_TRUE(pen->LRender) << "the board shows the stroke";
        ASSERT_TRUE(pen->LRender->material());
        // The fade test counts down from this alpha: 1.0 in steps of 0.02 takes 50 frames.
        pen->LRender->material()->SetColor("_TintColor", {1.0f, 1.0f, 1.0f, 1.0f});
    }
    void TearDown() override
    {
        pen.reset();
        LiveBoard::TearDown();
    }

    // Each call makes a new element that is not in the graph, so two calls give separate objects
    // with the same corners.
    std::shared_ptr<Elements::ElementShapeTriBase> Triangle() const
    {
        return ElementBase::Make<Elements::ElementShapeTriBase>(T0, T1, T2, EltState::Constructed);
    }
    static Points Camera(const Points& board)
    {
        Points cam;
        for (const Vector2 p : board) {
            const auto c = Utilities::GUIUtility::V2RealToV3Cam(p);
            cam.push_back({c.x, c.y});
        }
        return cam;
    }
    // Points and segments are not counted, so the board from SetUp starts at zero.
    std::size_t Shapes() const
    {
        std::size_t n = 0;
        for (const auto& e : graph->GetFullElements(true)) {
            n += Elements::ElementKind::Is(*e, Elements::EltKind::Shape) ? 1 : 0;
        }
        return n;
    }
    const Proofs::ComboContextManager& Context() const { return *level->comboManager->contextManager; }

    // Held until the board goes: the manager drops a pen whose morph is over.
    std::shared_ptr<Input::TouchPen> pen;
};

TEST_F(MorphOnBoard, TheStrokeSlidesOntoTheShapeInAThirdOfASecondThenTheShapeIsAddedAndIsTheContext)
{
    const auto triangle = Triangle();
    Morpher& morpher = *pen->m_Morpher;
    // A copy, because the pen's own history is emptied when the morph ends and the checks below
    // still need the drawn points.
    const Points drawn = pen->m_LPointHistory;
    morpher.InitMorph(drawn, Camera(*triangle->GetPntShape()), triangle);
    ASSERT_TRUE(morpher.isMorphing);
    ASSERT_EQ(morpher.m_MorphDestination.size(), drawn.size());

    // Each 0.02 s frame adds 0.06 of progress, so 8 frames reach 0.48 and the line must be away
    // from both its ends.
    loop->Steps(8, kFrame);
    const auto halfway = pen->LRender->GetPosition(5);
    const Vector2 from = drawn[5];
    const Vector2 to = morpher.m_MorphDestination[5];
    EXPECT_GT(Vector2::Distance({halfway.x, halfway.y}, from), 0.1f) << "on its way";
    EXPECT_GT(Vector2::Distance({halfway.x, halfway.y}, to), 0.01f);
    loop->Steps(8, kFrame);
    EXPECT_EQ(Shapes(), 0u) << "16 frames of 0.02 s are not yet a third of a second";

    // Progress was 0.96 after 16 frames; the seventeenth takes it to 1.02, past the end.
    loop->Step(kFrame);
    EXPECT_EQ(Shapes(), 1u);
    EXPECT_TRUE(graph->FindIfEltAlreadyExistAndGetElt(triangle, true) == triangle);
    ASSERT_EQ(Context().currentContextElements.size(), 1u);
    EXPECT_EQ(Context().currentContextElements.front(), triangle);
    EXPECT_TRUE(pen->m_LPointHistory.empty()) << "the pen forgets the stroke";
    EXPECT_TRUE(morpher.isMorphing) << "so the pen manager keeps the pen";
    EXPECT_EQ(Input::TouchPenManager::Instance().touches.size(), 1u);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const auto p = pen->LRender->GetPosition(static_cast<int>(i));
        ASSERT_LT(Vector2::Distance({p.x, p.y}, morpher.m_MorphDestination[i]), 0.05f) << i;
    }
}

TEST_F(MorphOnBoard, AShapeAlreadyOnTheBoardBecomesTheContextWithoutASecondCopy)
{
    const auto existing = Triangle();
    graph->AddElt(existing, 0, {}, true, false);
    ASSERT_EQ(Shapes(), 1u);
    const auto traced = Triangle();
    pen->m_Morpher->InitMorph(pen->m_LPointHistory, Camera(*traced->GetPntShape()), traced);
    // Twenty frames are enough, as the morph ends on the seventeenth.
    loop->Steps(20, kFrame);
    EXPECT_EQ(Shapes(), 1u);
    ASSERT_EQ(Context().currentContextElements.size(), 1u);
    EXPECT_EQ(Context().currentContextElements.front(), existing);
}

TEST_F(MorphOnBoard, TheFinishedStrokeFadesByTwoHundredthsAFrameAndIsGoneOnTheFiftiethFrame)
{
    const auto triangle = Triangle();
    Morpher& morpher = *pen->m_Morpher;
    morpher.InitMorph(pen->m_LPointHistory, Camera(*triangle->GetPntShape()), triangle);
    // Kept here so the object can still be asked whether it is destroyed after the morpher has let
    // go of it.
    const auto stroke = pen->m_CurrentShapeDrawnByUser;
    int frames = 0;
    // The limit of 40 frames stops the loop if the morph never ends; 17 are expected.
    while (!morpher.ToKill && frames < 40) {
        loop->Step(kFrame);
        ++frames;
    }
    ASSERT_TRUE(morpher.ToKill) << "the morph ends";
    EXPECT_EQ(morpher.ToKill, stroke);
    const auto material = pen->LRender->material();
    EXPECT_NEAR(material->GetColor("_TintColor").a, 0.98f, 1e-5f) << "the finishing frame fades once";
    loop->Step(kFrame);
    EXPECT_NEAR(material->GetColor("_TintColor").a, 0.96f, 1e-5f);
    // Two fades are done by now. These 48 steps bring the count to 50, and the stroke must still
    // be held before each of them.
    for (int fade = 2; fade < 50; ++fade) {
        ASSERT_TRUE(morpher.ToKill) << "fade frame " << fade;
        loop->Step(kFrame);
    }
    EXPECT_FALSE(morpher.ToKill) << "gone on the fiftieth fade frame";
    loop->Step(kFrame);
    EXPECT_TRUE(stroke->IsDestroyed());
    EXPECT_FALSE(pen->IsDrawn());
    loop->Steps(5, kFrame);
    EXPECT_EQ(Shapes(), 1u) << "the morph does not start over";
    EXPECT_TRUE(Input::TouchPenManager::Instance().touches.empty()) << "the pen goes with its stroke";
}

// Back, Replay or Next within the third of a second: the play scene clears the
// shapes root as it goes, the stroke with it, while the pens outlive the scene.
TEST_F(MorphOnBoard, AMorphWhoseStrokeIsClearedWithItsBoardEndsAndThePenGoes)
{
    const auto triangle = Triangle();
    Morpher& morpher = *pen->m_Morpher;
    morpher.InitMorph(pen->m_LPointHistory, Camera(*triangle->GetPntShape()), triangle);
    // Five frames give a progress of 0.30, so the board is cleared in the middle of the slide.
    loop->Steps(5, kFrame);
    ASSERT_TRUE(morpher.isMorphing);
    const auto stroke = pen->m_CurrentShapeDrawnByUser;
    Display::ShapeManager::ClearObjRoot();
    // Only 12 more frames would have finished the morph, so 30 leave ample time for it to end and
    // for the manager to drop the pen.
    loop->Steps(30, kFrame);
    ASSERT_TRUE(stroke->IsDestroyed());
    EXPECT_FALSE(morpher.isMorphing);
    EXPECT_TRUE(pen->m_LPointHistory.empty()) << "no points left to draw on the next board";
    EXPECT_TRUE(Input::TouchPenManager::Instance().touches.empty()) << "the pen manager lets the pen go";
}

} // namespace
} // namespace Mirabon::Zovudedu::Core::Testing
