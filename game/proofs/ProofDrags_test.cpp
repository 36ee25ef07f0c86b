// Proof drags on a construction board: angle copies dragged across their vertex,
// markers dragged into other groups, the pen stroke's loop test, and drags that
// count as taps. The picking picture is painted by the test.
#include "game/testing/ConstructionBoard.h"
#include "game/construction/tools/angles/RlCreateAngle.h"
#include "game/elements/ElementFunction.h"
#include "game/elements/ElementKind.h"
#include "game/elements/ElementMacaronManager.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/elements/shapes/ElementShapeTriBase.h"
#include "game/foundation/input/TouchPenManager.h"
#include "game/levels/hints/HelpManager.h"
#include "game/proofs/ComboContextManager.h"
#include "game/proofs/ComboInputManager.h"
#include "game/proofs/ComboManager.h"

#include "platform/core/Time.h"
#include "platform/engine/World.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Mirabon::Zovudedu::Core::Testing {
namespace {

using Elements::ElementAngleBase;
using Elements::ElementMacaron;
using Proofs::ComboInputManager;
using Type = MouseController::Type;

// Drives the proof input with simulated finger events and checks what taps and drags do to the
// graph, the context and the help recorder. What lies under the finger is decided by the picking
// picture, so a test paints discs in the elements' picking colours before it taps or drags. Drag
// sends a start, ten moves and an end straight to the input manager; Finish does the moves and end
// alone, for tests that inspect the state in between. The derived fixtures add two crossing lines
// with a selectable angle, or three parallel lines with two marker pairs.
class ProofDrags : public ConstructionBoard {
protected:
    void SetUp() override
    {
        ConstructionBoard::SetUp();
        combo = level->comboManager.get();
        input = combo->inputManager.get();
        context = combo->contextManager.get();
        picture = graph->elementColorCollisionManager->m_TexCollision;
        ASSERT_TRUE(picture);
        Platform::Core::Time::SetForTesting(10.0, 0.0);
        Theorems({"OppAngles"});
    }
    // Clears the enabled set before loading the new names, so theorems from an earlier call do not
    // stay on. Tests use this to change the rules in the middle of a case.
    void Theorems(std::vector<std::string> names)
    {
        Levels::Level design;
        design.theorems = std::move(names);
        input->enabledTheorems.clear();
        input->Initialize(design);
    }
    // Discs of element picking colours on a background that is no element.
    void Paint(const std::vector<std::pair<Vector2, std::shared_ptr<ElementBase>>>& discs, float radius = 12.0f)
    {
        for (int x = 0; x < picture->width(); ++x) {
            for (int y = 0; y < picture->height(); ++y) {
                // A pixel stands for 2 by 2 board units and is tested at its centre, with y turned
                // over because picture rows run the other way: column 150 is x = 301, and the row
                // height - 1 is y = 1.
                const Vector2 board{2.0f * x + 1.0f, 2.0f * (picture->height() - 1 - y) + 1.0f};
                Platform::Core::Color colour{0.01f, 0.02f, 0.03f, 1.0f};
                // There is no break, so where discs overlap the later one in the list wins.
                for (const auto& [centre, element] : discs) {
                    if (Vector2::Distance(board, centre) <= radius) {
                        colour = element->GetColorID();
                    }
                }
                picture->SetPixel(x, y, colour);
            }
        }
        picture->Apply();
    }
    // Picks whatever colour is painted under the point, so Paint has to come first.
    void Tap(Vector2 at)
    {
        Finger(at, Type::ClicUp);
        input->ComputeClickUp(mouse->m_CurrentEvt);
    }
    // A drag from..to through its middle, travelling far enough not to be a tap,
    // lasting the given time.
    void Drag(Vector2 from, Vector2 to, float seconds = 0.5f, float travel = -1.0f)
    {
        Finger(from, Type::DragStart, true, from);
        mouse->m_CurrentEvt.m_DragStartTime = 1.0f;
        mouse->m_DragDist = 0.0f;
        input->DragStart(mouse->m_CurrentEvt);
        input->Draw();
        Finish(from, to, seconds, travel);
    }
    // Moves in ten equal steps, the tenth landing exactly on the end point, and then lifts the
    // finger there. A negative travel means the straight distance; a value of zero or more
    // replaces it, so that a test can set the drag length on its own.
    void Finish(Vector2 from, Vector2 to, float seconds = 0.5f, float travel = -1.0f)
    {
        for (int i = 1; i <= 10; ++i) {
            Finger(from + (to - from) * (i / 10.0f), Type::DragMove, true, from);
            input->DragMove(mouse->m_CurrentEvt);
        }
        Finger(to, Type::DragEnd, true, from);
        // Set here as well as in Drag because a test may start the drag itself and call only
        // Finish. The duration is the difference of the two times: with 0.1 s the drag ends at
        // 1.1.
        mouse->m_CurrentEvt.m_DragStartTime = 1.0f;
        mouse->m_CurrentEvt.m_DragEndTime = 1.0f + seconds;
        mouse->m_DragDist = travel >= 0.0f ? travel : Vector2::Distance(from, to);
        input->DragEnd(mouse->m_CurrentEvt);
    }
    std::shared_ptr<ElementAngleBase> Angle(Vector2 vertex, Vector2 d1, Vector2 d2)
    {
        return Rules::RlCreateAngle::AddAngleToGraphMgr(*graph, vertex, d1, d2, EltState::Constructed);
    }

    Proofs::ComboManager* combo = nullptr;
    ComboInputManager* input = nullptr;
    Proofs::ComboContextManager* context = nullptr;
    std::shared_ptr<Platform::Render::Texture> picture;
};

// Two lines crossing at (300, 300): a horizontal one and one along (1, 2).
class OppositeAngleDrags : public ProofDrags {
protected:
    void SetUp() override
    {
        ProofDrags::SetUp();
        Point(vertex);
        Drawn({100, 300}, {500, 300});
        Drawn({200, 100}, {400, 500});
    }
    // Puts the end points on the board before the segment that joins them.
    void Drawn(Vector2 a, Vector2 b)
    {
        Point(a);
        Point(b);
        Segment(a, b);
    }
    // The angle selected by a tap, as the opposite-angle tap selects it.
    void SelectByTap(const std::shared_ptr<ElementAngleBase>& angle)
    {
        // The grip lies on the bisector 30 units from the vertex. For the angle between (1, 0) and
        // (1, 2), about 63 degrees, that is nearly 16 units from either side, so the painted disc
        // of radius 12 stays inside the angle.
        grip = angle->m_Pnt + angle->GetBissecDir().normalized() * 30.0f;
        Paint({{grip, angle}});
        Tap(grip);
        ASSERT_EQ(context->currentContextElements.size(), 2u);
        // The context holds two elements, but the tapped angle is the only one that can be
        // selected; the drags below start from this state.
        ASSERT_EQ(context->filteredElements, Proofs::ComboContextManager::ElementList{angle});
    }
    // Finds an angle at any vertex by its two directions, or returns null. Lengths are normalised
    // away and both orders are tried, since the caller cannot know which side the angle stores
    // first.
    std::shared_ptr<ElementAngleBase> AngleAt(Vector2 d1, Vector2 d2) const
    {
        for (const auto& a : graph->GetLAngle()) {
            if (Elements::ElementFunction::AreEqual(a->m_Seg1.normalized(), d1.normalized()) &&
                Elements::ElementFunction::AreEqual(a->m_Seg2.normalized(), d2.normalized())) {
                return a;
            }
            if (Elements::ElementFunction::AreEqual(a->m_Seg1.normalized(), d2.normalized()) &&
                Elements::ElementFunction::AreEqual(a->m_Seg2.normalized(), d1.normalized())) {
                return a;
            }
        }
        return nullptr;
    }
    const Vector2 vertex{300, 300};
    const Vector2 steep = Vector2{1, 2}.normalized();
    Vector2 grip;
};

TEST_F(OppositeAngleDrags, ACopyDraggedIntoTheVerticalAngleCreatesItInTheSameGroupAndLeavesNoCopy)
{
    const auto angle = Angle(vertex, {1, 0}, steep);
    ASSERT_TRUE(angle);
    angle->SetGroupID(7);
    angle->Draw();
    SelectByTap(angle);
    const int before = graph->GetNbAngle();

    // The grip mirrored through the vertex, which puts it on the bisector of the vertical angle: a
    // grip near (325.5, 315.8) gives about (274.5, 284.2).
    const Vector2 across = vertex - (grip - vertex);
    // The drag is started by hand instead of through Drag, so that the copy can be examined before
    // Finish ends it.
    Finger(grip, Type::DragStart, true, grip);
    input->DragStart(mouse->m_CurrentEvt);
    ASSERT_TRUE(input->draggedAngle);
    EXPECT_EQ(input->draggedAngle->m_ID, angle->m_ID + "Clone");
    // The copy's sides are twice as long as those of the angle it was made from.
    EXPECT_FLOAT_EQ(input->draggedAngle->m_Seg1.magnitude(), 2.0f * angle->m_Seg1.magnitude());
    EXPECT_FALSE(Display::InputShapeManager::AllowPointEffect) << "no stoned points in the angle's own context";
    input->Draw();
    // The holder is found by the copy's id. Keeping the pointer lets the test ask later whether
    // the object was destroyed, when a search by name no longer finds it.
    const auto copyMesh = Platform::Engine::World::Find(input->draggedAngle->m_ID);
    ASSERT_TRUE(copyMesh) << "the copy is drawn while it is dragged";
    ASSERT_TRUE(angle->m_GO);
    Finish(grip, across);

    ASSERT_EQ(graph->GetNbAngle(), before + 1);
    // The vertical angle has both directions reversed: (1, 0) becomes (-1, 0) and steep becomes
    // -steep.
    const auto opposite = AngleAt({-1, 0}, -steep);
    ASSERT_TRUE(opposite) << "the vertical angle";
    EXPECT_EQ(opposite->m_GroupID, 7);
    EXPECT_FALSE(input->draggedAngle);
    // The copy's own holder goes at the frame's end; the board's other meshes stay.
    Platform::Engine::World::Instance().EndOfFrame();
    EXPECT_FALSE(Platform::Engine::World::Find(angle->m_ID + "Clone"));
    EXPECT_TRUE(copyMesh->IsDestroyed());
    EXPECT_FALSE(angle->m_GO->IsDestroyed());
    // Removing the copy must take only its own holder; the root shared by the drawn shapes has to
    // survive.
    ASSERT_TRUE(Display::ShapeManager::Instance().m_ObjRoot);
    EXPECT_FALSE(Display::ShapeManager::Instance().m_ObjRoot->IsDestroyed());
}

// Runs four drags that end outside the vertical angle. An angle is created in one of them alone:
// the right angle with both theorems on. The last two cases switch off one theorem each and show
// that neither is enough without the other.
TEST_F(OppositeAngleDrags, EndingOutsideTheVerticalAngleCreatesOnlyTheRightAngleOnTheFingersSide)
{
    struct Case {
        const char* name;
        bool right;
        std::vector<std::string> theorems;
        Vector2 end;
        int created;
    };
    // For the right angle the second line is the vertical one through the vertex.
    const Case cases[] = {
        {"a plain angle ending beside", false, {"OppAngles", "OppAngles90"}, {200, 350}, 0},
        {"a right angle, right-angle theorem on", true, {"OppAngles", "OppAngles90"}, {380, 220}, 1},
        {"a right angle, right-angle theorem off", true, {"OppAngles"}, {380, 220}, 0},
        {"the right-angle theorem alone", true, {"OppAngles90"}, {380, 220}, 0},
    };
    // Gives the right angle's second side a line to lie on, and continues it above the vertex so
    // that the upper right quadrant has two drawn sides.
    Drawn({300, 100}, {300, 500});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        context->CancelCurrentContext();
        // The angle is selected with the same theorem on in every round, and the case's own list
        // is loaded only afterwards. The case without OppAngles thus tests the drag and not the
        // selection.
        Theorems({"OppAngles"});
        const auto angle = c.right ? Angle(vertex, {1, 0}, {0, 1}) : Angle(vertex, {1, 0}, steep);
        ASSERT_TRUE(angle);
        angle->SetGroupID(c.right ? 4 : 5);
        SelectByTap(angle);
        Theorems(c.theorems);
        const int before = graph->GetNbAngle();
        // Board y grows downwards. The right angle fills the lower right quadrant and its vertical
        // angle the upper left, so (380, 220) ends in the upper right one. The plain angle's
        // vertical one lies above the level line, and (200, 350) is below it.
        Drag(grip, c.end);
        EXPECT_EQ(graph->GetNbAngle(), before + c.created);
        if (c.created == 1) {
            // Ending above the horizontal line, right of the vertical one: that quadrant.
            const auto made = AngleAt({1, 0}, {0, -1});
            ASSERT_TRUE(made);
            EXPECT_EQ(made->m_GroupID, 4);
        }
        graph->RemoveElt(angle, true);
        for (const auto& a : graph->GetLAngle()) {
            graph->RemoveElt(a, true);
        }
    }
}

TEST_F(OppositeAngleDrags, AnInsertionKeepsTheOneSelectableAngleOfTheContext)
{
    const auto angle = Angle(vertex, {1, 0}, steep);
    // A neighbour sharing the vertex and one side. It would show up in the list if the refresh
    // gathered every angle at the vertex.
    const auto beside = Angle(vertex, steep, {-1, 0});
    ASSERT_TRUE(angle && beside);
    SelectByTap(angle);
    Point({450, 450});
    EXPECT_EQ(context->filteredElements, Proofs::ComboContextManager::ElementList{angle})
        << "the graph refreshed the selectable set after the insertion";
    graph->RemoveElt(angle, true);
    // Called by hand here, while the point added above has to cause a refresh by itself.
    context->RefreshFiltre();
    EXPECT_TRUE(context->filteredElements.empty()) << "an angle gone from the board is not selectable";
    context->CancelCurrentContext();
    context->RefreshFiltre();
    EXPECT_TRUE(context->filteredElements.empty());
}

TEST_F(OppositeAngleDrags, ARefreshWithoutContextElementsLeavesNothingSelectable)
{
    const auto angle = Angle(vertex, {1, 0}, steep);
    ASSERT_TRUE(angle);
    SelectByTap(angle);
    // This refresh is the control: with the context elements still there the angle stays
    // selectable, so the empty list later comes from clearing them.
    context->RefreshFiltre();
    ASSERT_EQ(context->filteredElements, Proofs::ComboContextManager::ElementList{angle});
    // The forced angle stays, but with no context elements nothing is preselected.
    context->currentContextElements.clear();
    context->RefreshFiltre();
    EXPECT_TRUE(context->filteredElements.empty());
}

// A drag can count as a tap for two separate reasons. On the angle the path is the same both times
// and only the duration changes, from 0.3 s to 0.1 s; on the length the drag takes a slow 0.5 s
// but covers just 20 units.
TEST_F(ProofDrags, AFlickOnAnAngleThatMissesIsATapAndAShortDragOnALengthIsATap)
{
    const Vector2 a{100, 100}, b{300, 100}, c{200, 300};
    for (Vector2 p : {a, b, c}) {
        Point(p, EltState::Constructed);
    }
    Segment(a, b);
    Segment(b, c);
    Segment(c, a);
    const auto angle = Angle(a, {1, 0}, (c - a).normalized());
    auto length = ElementBase::Make<Elements::ElementLength>(b, c, EltState::Constructed, false);
    graph->AddElt(length, 0, {}, true, false);
    auto shape = ElementBase::Make<Elements::ElementShapeTriBase>(a, b, c, EltState::Constructed);
    graph->AddElt(shape, 0, {}, true, false);
    context->InitNewContext({shape});
    // The angle must be selectable first; otherwise the slow drag would leave no input for a
    // reason that has nothing to do with its speed.
    ASSERT_NE(std::find(context->filteredElements.begin(), context->filteredElements.end(), angle),
              context->filteredElements.end());
    const Vector2 onAngle = a + angle->GetBissecDir().normalized() * 30.0f;
    const Vector2 onLength = (b + c) * 0.5f;
    Paint({{onAngle, angle}, {onLength, length}});

    Drag(onAngle, {400, 400}, 0.3f);
    EXPECT_TRUE(input->inputCombos.empty()) << "a slow drag is no tap";
    Drag(onAngle, {400, 400}, 0.1f);
    ASSERT_EQ(input->inputCombos.size(), 1u) << "a flick is";
    EXPECT_EQ(input->inputCombos[0]->element, angle);

    // Empties the taps collected so far, so that the next count of 1 can only come from the
    // length.
    input->ResetInputNode();
    Drag(onLength, onLength + Vector2{20, 0}, 0.5f, 20.0f);
    ASSERT_EQ(input->inputCombos.size(), 1u) << "shorter than the tap threshold";
    EXPECT_EQ(input->inputCombos[0]->element, length);
}

// Three horizontal lines: the middle one carries a marker of the top pair at
// x = 200 and one of the bottom pair at x = 500.
class MarkerDrags : public ProofDrags {
protected:
    void SetUp() override
    {
        ProofDrags::SetUp();
        for (float y : {100.0f, 300.0f, 500.0f}) {
            lines.push_back(
                ElementBase::Make<Elements::ElementLine>(Vector2{50, y}, Vector2{750, y}, EltState::Constructed));
            graph->AddElt(lines.back(), 0, {}, true, false);
        }
        auto& macs = *graph->elementMacaronManager;
        // The given point lies between the two lines, and its x decides where both markers go:
        // (200, 200) puts them at (200, 100) and (200, 300).
        ASSERT_TRUE(macs.CreateMacOnPara(lines[1], lines[0], {200, 200}));
        ASSERT_TRUE(macs.CreateMacOnPara(lines[1], lines[2], {500, 400}));
        for (const auto& m : macs.m_LMac) {
            // Four markers exist now, two of them on the middle line. Testing both coordinates
            // picks the one at (200, 300), with a tolerance of 1 for rounding.
            if (std::abs(m->m_Pnt.y - 300.0f) < 1.0f && std::abs(m->m_Pnt.x - 200.0f) < 1.0f) {
                dragged = m;
            }
        }
        ASSERT_TRUE(dragged);
        // The recorder has to be on, since the tests read the reported rules from it.
        level->helpManager->mode = Levels::HelpManager::HelpManagerMode::HpRecord;
        Paint({{dragged->m_Pnt, dragged}});
    }
    std::vector<std::shared_ptr<Elements::ElementLineBase>> lines;
    std::shared_ptr<ElementMacaron> dragged;
};

// The drag stops at x = 480, 20 units from the other pair's marker at 500, which is close enough
// to fuse. Four markers in two groups become three in one, and the dragged marker's group id is
// the one that remains.
TEST_F(MarkerDrags, ADragOntoAnotherGroupFusesItAndReportsTheFusion)
{
    auto& macs = *graph->elementMacaronManager;
    const int group = dragged->m_GroupID;
    Drag(dragged->m_Pnt, {480, 300});
    EXPECT_FALSE(input->macaronToDrag);
    EXPECT_EQ(macs.GetMacaronFromGroupID(group).size(), 3u) << "the two markers on the middle line became one";
    for (const auto& m : macs.m_LMac) {
        EXPECT_EQ(m->m_GroupID, group);
    }
    const auto& rules = level->helpManager->recorder->rules;
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0]->name, "FusionMacaron");
    // The rule starts from two elements and lists three, as many as the markers left in the fused
    // group.
    EXPECT_EQ(rules[0]->startElements.size(), 2u);
    EXPECT_EQ(rules[0]->elements.size(), 3u);
}

// Stops at x = 300, still 200 units from the nearest marker of the other pair, so nothing fuses.
// The partner on the top line moves along to the same x.
TEST_F(MarkerDrags, ADragThatMergesNothingMovesTheGroupAndReportsNothing)
{
    auto& macs = *graph->elementMacaronManager;
    const int group = dragged->m_GroupID;
    // Remembered because only the increase matters; building the board may already have raised the
    // counter.
    const int collisions = graph->elementColorCollisionManager->m_ComputeCollision;
    Drag(dragged->m_Pnt, {300, 300});
    EXPECT_EQ(macs.GetMacaronFromGroupID(group).size(), 2u);
    for (const auto& m : macs.GetMacaronFromGroupID(group)) {
        EXPECT_NEAR(m->m_Pnt.x, 300.0f, 1e-3f) << "the whole group follows the finger";
    }
    EXPECT_TRUE(level->helpManager->recorder->rules.empty());
    EXPECT_TRUE(Display::InputShapeManager::CancelDetection) << "a marker drag is no traced shape";
    EXPECT_GT(graph->elementColorCollisionManager->m_ComputeCollision, collisions);
}

TEST_F(ProofDrags, TestParallelMarksTwoUnmarkedLinesOnceMidwayAlongTheDrag)
{
    auto l1 = ElementBase::Make<Elements::ElementLine>(Vector2{50, 200}, Vector2{750, 200}, EltState::Constructed);
    auto l2 = ElementBase::Make<Elements::ElementLine>(Vector2{50, 400}, Vector2{750, 400}, EltState::Constructed);
    graph->AddElt(l1, 0, {}, true, false);
    graph->AddElt(l2, 0, {}, true, false);
    // Sets a drag from x = 300 to x = 500 as the current event. TestParallel is called directly
    // and takes the middle of it, (300 + 500) / 2 = 400, as the markers' x.
    Finger({500, 300}, Type::DragMove, true, {300, 300});
    ASSERT_TRUE(input->TestParallel(l1, l2));
    auto& macs = *graph->elementMacaronManager;
    ASSERT_EQ(macs.m_LMac.size(), 2u);
    EXPECT_EQ(macs.m_LMac[0]->m_GroupID, macs.m_LMac[1]->m_GroupID);
    EXPECT_NEAR(macs.m_LMac[0]->m_Pnt.x, 400.0f, 1e-3f);
    EXPECT_FALSE(input->TestParallel(l1, l2)) << "already marked";
    EXPECT_EQ(macs.m_LMac.size(), 2u);
}

// Walks along the corners and returns a point every step units. Needs at least one corner, as the
// last one is read in any case.
std::vector<Vector2> Polyline(const std::vector<Vector2>& corners, float step)
{
    std::vector<Vector2> out;
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
        const float span = Vector2::Distance(corners[i], corners[i + 1]);
        // The far corner is left out because the next side begins with it; the very last corner is
        // added after the loops. A side of 100 with step 5 gives 20 points, and a side of zero
        // length gives none, so t / span never divides by zero.
        for (float t = 0.0f; t < span; t += step) {
            out.push_back(corners[i] + (corners[i + 1] - corners[i]) * (t / span));
        }
    }
    out.push_back(corners.back());
    return out;
}

TEST_F(ProofDrags, APenStrokeCrossingItselfAfterEightyUnitsIsCancelledAShortScribbleIsNot)
{
    // Round a square and back across its first side.
    const auto loop = Polyline({{100, 100}, {200, 100}, {200, 198}, {152, 198}, {152, 90}}, 5.0f);
    // The travelled distance is set by hand, since StopDragMove gets only the points. The loop's
    // last side runs up x = 152 and crosses the first side at (152, 100).
    mouse->m_DragDist = 400.0f;
    EXPECT_TRUE(input->StopDragMove(loop));
    // The same loop at exactly 80 shows that the limit itself is still too short.
    mouse->m_DragDist = 80.0f;
    EXPECT_FALSE(input->StopDragMove(loop)) << "not past 80 units";
    // This stroke also crosses its first side, at (104, 100), and its distance of 200 is past the
    // limit. It has just 9 points even before thinning, so the point count alone holds it back.
    const auto scribble = Polyline({{100, 100}, {108, 100}, {108, 108}, {104, 108}, {104, 96}}, 4.0f);
    mouse->m_DragDist = 200.0f;
    EXPECT_FALSE(input->StopDragMove(scribble)) << "closed but under 12 thinned points";

    // Through the drag steps: the pointer's drag is cancelled.
    Finger(loop.front(), Type::DragStart, true, loop.front());
    input->DragStart(mouse->m_CurrentEvt);
    for (const Vector2 p : loop) {
        Finger(p, Type::DragMove, true, loop.front());
        // Already 400 at the first move, so the distance never holds the test back and the drag is
        // cancelled by the crossing.
        mouse->m_DragDist = 400.0f;
        input->DragMove(mouse->m_CurrentEvt);
    }
    EXPECT_TRUE(mouse->m_CancelCurrentDrag);
}

// Needs no board because CleanStroke is static and changes the list in place. (5, 0) stays as it
// is 5 from the last kept point, while the gap of 15 up to (20, 0) needs at least two new points
// to bring every gap down to 6 or less.
TEST(ProofStroke, CleaningDropsNearSuccessorsAndFillsWideGaps)
{
    std::vector<Vector2> points{{0, 0}, {1, 0}, {5, 0}, {20, 0}};
    ComboInputManager::CleanStroke(points);
    // Stops here if the list is too short, before the first two points are read by index.
    ASSERT_GE(points.size(), 4u);
    EXPECT_EQ(points[0], Vector2(0, 0));
    EXPECT_EQ(points[1], Vector2(5, 0)) << "(1, 0) was within 3 of (0, 0)";
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float gap = Vector2::Distance(points[i - 1], points[i]);
        EXPECT_GE(gap, 3.0f);
        EXPECT_LE(gap, 6.0f);
    }
}

} // namespace
} // namespace Mirabon::Zovudedu::Core::Testing
