// The shape tracing and shape proof tutorials in the real play scene of the shipped
// book: what their demonstrations do to the board while blocked, what the player's
// turn finds, and how the player's own moves change the replays.

#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/shapes/ElementShapeQuadBase.h"
#include "game/elements/shapes/ElementShapeQuadTrapeze.h"
#include "game/elements/shapes/ElementShapeTriBase.h"
#include "game/elements/shapes/ElementShapeTriIso.h"
#include "game/elements/skins/SkinPntBase.h"
#include "game/foundation/buttons/Button.h"
#include "game/foundation/buttons/ButtonManager.h"
#include "game/levels/play/CoinsWallet.h"
#include "game/levels/hints/HelpManager.h"
#include "game/levels/hints/HelpPlayer.h"
#include "game/proofs/ComboContextManager.h"
#include "game/proofs/ComboGoalManager.h"
#include "game/proofs/ComboManager.h"
#include "game/proofs/effects/points/ActionPntIsStoned.h"
#include "game/proofs/effects/lightning/ActionThunderLength.h"
#include "game/tutorials/TutoCreateParallelogram.h"
#include "game/tutorials/TutoCreateTrapeze.h"
#include "game/tutorials/TutoCreateTriangleIso.h"
#include "game/tutorials/TutoDrawQuad.h"
#include "game/tutorials/TutoDrawTriangle.h"
#include "game/tutorials/TutoMoveHandAnim.h"
#include "game/tutorials/TutoPlayFixture.h"

#include <set>
#include <vector>

namespace Mirabon::Zovudedu::Core::Tutorials {
namespace {

using Elements::ElementBase;
using Platform::Core::Vector2;
using Utilities::GUIUtility;
using DrawState = TutoDrawShape::State;

// What one tracing demonstration showed, frame by frame.
struct Tracing {
    // One entry per traced side, in the hand's standard coordinates. Compare them with StdOf, not
    // with raw point positions.
    std::vector<Vector2> dragStarts;
    std::vector<Vector2> dragEnds;
    // A number or sound stays up for many frames, so sets are used to note each one once.
    std::set<std::string> numbers;
    std::set<std::string> sounds;
    // The highest count of stoned points seen in a single frame, not a sum over the frames.
    int stonedPoints = 0;
    // Raw pointers used only as identities, to compare with the tutorial's own points.
    std::set<const Elements::ElementPoint*> pulsing;
    // The first shape made during the watch. The two flags below describe it in the frame it was
    // first seen, because the tutorial takes it off the board again by the player's turn.
    std::shared_ptr<Elements::ElementShapeBase> shape;
    bool shapeInGraph = false;
    bool shapeIsContext = false;
};

class ShapeTutorials : public TutoPlayFixture {
protected:
    // Read through Board() on each call, so it follows whichever level is open at that time.
    Elements::ElementGraphManager& Graph() { return *Board().elementGraphManager; }
    Proofs::ComboContextManager& Context() { return *Board().comboManager->contextManager; }
    template <class T>
    int Count()
    {
        return static_cast<int>(Graph().GetElementFromType<T>().size());
    }
    // Elements are compared by pointer. A triangle rebuilt with the same corners counts as a
    // different element.
    bool InGraph(const std::shared_ptr<ElementBase>& e)
    {
        const auto& all = Graph().GetFullElements(true);
        return std::find(all.begin(), all.end(), e) != all.end();
    }
    // The proof context is that element alone.
    bool ContextIs(const std::shared_ptr<ElementBase>& e)
    {
        return Context().currentContextElements == std::vector<std::shared_ptr<ElementBase>>{e};
    }
    // The graph's points in element order.
    std::vector<std::shared_ptr<Elements::ElementPoint>> Points()
    {
        std::vector<std::shared_ptr<Elements::ElementPoint>> out;
        for (int i = 0; i < Graph().GetEltCount(); ++i) {
            if (auto p = std::dynamic_pointer_cast<Elements::ElementPoint>(Graph().GetElt(i))) {
                out.push_back(p);
            }
        }
        return out;
    }
    // The states a script passes through, one entry per change, until it reaches the end state.
    template <class S>
    std::vector<S> PathUntil(const S& state, S end, float seconds = 15.0f)
    {
        // The state is passed as a reference to the tutorial's live member, so it changes as
        // frames run. A frame is stepped before the first look, and a state that comes and goes
        // within one frame is not recorded. On a timeout the path lacks the end state, so the
        // caller's comparison fails.
        std::vector<S> path;
        const float stop = Now() + seconds;
        do {
            Frames(1, 0.02);
            if (path.empty() || path.back() != state) {
                path.push_back(state);
            }
        } while (state != end && Now() < stop);
        return path;
    }
    // A tap where the board point is drawn, played to its end.
    void Tap(Vector2 board)
    {
        // The click is only queued here. PlayScript feeds it to the scene, and two further frames
        // give the board time to react.
        script->Click(ScreenOf(board));
        PlayScript();
        Frames(2, 0.02);
    }

    // Steps frames until the condition holds and notes what the tracing shows.
    Tracing Watch(TutoDrawShape& tuto, const std::function<bool()>& until, float seconds = 10.0f)
    {
        Tracing seen;
        // A shape left over from an earlier demonstration is remembered, so only a newly made one
        // is reported. The replay check relies on this.
        const auto before = tuto.m_CreatedShape;
        bool dragging = false;
        auto last = TutoDrawShape::StateMove::Line1;
        const float end = Now() + seconds;
        while (!until() && Now() < end) {
            Frames(1, 0.02);
            const bool drag = tuto.m_State == DrawState::DragMove && tuto.m_TutoMoveHand;
            // A side is noted when dragging begins, or when the move state changes while dragging
            // goes on, so sides that follow each other without a pause are still told apart. The
            // starting value of last does not matter, since dragging is false at the first drag.
            if (drag && (!dragging || tuto.m_StateMove != last)) {
                seen.dragStarts.push_back(tuto.m_TutoMoveHand->m_StartPos);
                seen.dragEnds.push_back(tuto.m_TutoMoveHand->m_EndPos);
                last = tuto.m_StateMove;
            }
            dragging = drag;
            for (const std::string n : {"1", "2", "3", "4"}) {
                if (Texts(n) > 0) {
                    seen.numbers.insert(n);
                }
                if (Sounds("b" + n) > 0) {
                    seen.sounds.insert("b" + n);
                }
            }
            int stoned = 0;
            for (const auto& p : {tuto.m_P1, tuto.m_P2, tuto.m_P3, tuto.m_P4}) {
                // A triangle tutorial may have no fourth point, so a null pointer or a missing
                // skin adds 0. Each stoned point adds 1.
                stoned += p && p->GetSkinPnt() && p->GetSkinPnt()->GetIsStoned();
            }
            seen.stonedPoints = std::max(seen.stonedPoints, stoned);
            // The pulses are read from the running actions, apart from the skins above, which
            // shows both that the look is on and which points are animated.
            for (const auto& pulse : Board().actionManager->GetActionsOfTypeRecursive<Actions::ActionPntIsStoned>()) {
                seen.pulsing.insert(pulse->Point().get());
            }
            // Only the first new shape is examined, in the frame it is noticed. Later frames would
            // show it removed.
            if (tuto.m_CreatedShape != before && !seen.shape) {
                seen.shape = tuto.m_CreatedShape;
                seen.shapeInGraph = InGraph(seen.shape);
                seen.shapeIsContext = ContextIs(seen.shape);
            }
        }
        return seen;
    }
    static std::vector<Vector2> StdOf(std::initializer_list<std::shared_ptr<Elements::ElementPoint>> points)
    {
        std::vector<Vector2> out;
        for (const auto& p : points) {
            // Point positions are in real coordinates, while the hand works in standard ones, so
            // they are converted before comparing.
            out.push_back(GUIUtility::AdaptRealToStd(p->m_Pos));
        }
        return out;
    }
};

void ExpectSamePoints(const std::vector<Vector2>& got, const std::vector<Vector2>& want, const char* what)
{
    // The size is checked first because the loop indexes both lists. A failed assertion leaves
    // only this helper, and the calling test goes on.
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 0.01f) << what << " " << i;
        EXPECT_NEAR(got[i].y, want[i].y, 0.01f) << what << " " << i;
    }
}

TEST_F(ShapeTutorials, TracingNumbersTheSidesWithSoundFirstSilentlyInReplaysAndRestartsFromTheFirstPoint)
{
    auto& tuto = OpenAs<TutoDrawTriangle>("Ch1Triangle", "TutoDrawTriangle");
    ASSERT_TRUE(tuto.m_P1 && tuto.m_P2 && tuto.m_P3);
    const auto points = Points();
    // The tutorial is expected to take its points in element order, so three points are needed
    // before they are indexed.
    ASSERT_GE(points.size(), 3u);
    EXPECT_EQ(tuto.m_P1, points[0]);
    EXPECT_EQ(tuto.m_P3, points[2]);

    const Tracing first = Watch(tuto, [&] { return tuto.m_State == DrawState::InGame; });
    // Each side starts where the one before ended, and the third returns to the first point,
    // closing the triangle.
    ExpectSamePoints(first.dragStarts, StdOf({tuto.m_P1, tuto.m_P2, tuto.m_P3}), "drag starts");
    ExpectSamePoints(first.dragEnds, StdOf({tuto.m_P2, tuto.m_P3, tuto.m_P1}), "drag ends");
    EXPECT_EQ(first.numbers, (std::set<std::string>{"1", "2", "3"}));
    EXPECT_EQ(first.sounds, (std::set<std::string>{"b1", "b2", "b3"}));
    EXPECT_EQ(first.stonedPoints, 3) << "each side's start point pulses";
    EXPECT_EQ(first.pulsing,
              (std::set<const Elements::ElementPoint*>{tuto.m_P1.get(), tuto.m_P2.get(), tuto.m_P3.get()}));
    // An empty list would pass this loop unnoticed; the count of three after it rules that out.
    for (const auto& target : Graph().GetElementsForState({ElementBase::State::Target})) {
        EXPECT_EQ(target->GetClassName(), "ElementLineSegment");
    }
    EXPECT_EQ(Graph().GetElementsForState({ElementBase::State::Target}).size(), 3u)
        << "the demonstrated triangle leaves the target sides to draw";
    EXPECT_EQ(Board().state, Levels::LevelController::State::Started);
    ASSERT_TRUE(first.shape) << "the traced triangle stands on the board";
    EXPECT_TRUE(first.shapeInGraph);
    EXPECT_TRUE(first.shapeIsContext);

    // The player's turn: the demonstrated triangle and the stoned look are gone.
    Frames(1, 0.02);
    EXPECT_TRUE(tuto.m_CanBeInterrupted);
    EXPECT_FALSE(InGraph(first.shape));
    EXPECT_EQ(Count<Elements::ElementShapeTriBase>(), 0);
    EXPECT_TRUE(Context().currentContextElements.empty());
    // The shape must be gone after one frame, while the pulse actions are given two more to end.
    Frames(2, 0.02);
    EXPECT_TRUE(Board().actionManager->GetActionsOfTypeRecursive<Actions::ActionPntIsStoned>().empty());

    ASSERT_TRUE(StepUntil([&] { return tuto.m_State == DrawState::FadeIn; }, 4.0f));
    // Watching starts when the replay fades in and ends at the next hand-over, so it covers
    // exactly one replay.
    const Tracing replay = Watch(
        tuto, [&] { return tuto.m_State == DrawState::InGame; }, 6.0f);
    EXPECT_EQ(replay.numbers, (std::set<std::string>{"1", "2", "3"}));
    EXPECT_TRUE(replay.sounds.empty()) << "replays number the sides silently";
    EXPECT_EQ(replay.stonedPoints, 0);
    EXPECT_TRUE(replay.pulsing.empty());
    EXPECT_FALSE(replay.shape) << "no shape is put on the board in a replay";

    // A touch during the second side; the next replay starts over at the first point.
    ASSERT_TRUE(StepUntil([&] { return tuto.m_StateMove == TutoDrawShape::StateMove::Line2; }, 8.0f));
    const Vector2 away = ScreenOf({150.0f, 650.0f});
    // Press and release are queued as separate steps, to show that the replay ends on the press,
    // while the finger is still down.
    script->Then([away](Platform::Input::InputInjector& in) { in.PressMouseButton(0, away); });
    Frames(2, 0.02);
    EXPECT_EQ(tuto.m_State, DrawState::InGame);
    script->Then([away](Platform::Input::InputInjector& in) { in.ReleaseMouseButton(0, away); });
    PlayScript();
    ASSERT_TRUE(StepUntil([&] { return tuto.m_State == DrawState::FadeIn; }, 4.0f));
    // The interruption came on the second side, but the move state is back at the first instead of
    // resuming where it stopped.
    EXPECT_EQ(tuto.m_StateMove, TutoDrawShape::StateMove::Line1);
    const Tracing again = Watch(
        tuto, [&] { return tuto.m_StateMove == TutoDrawShape::StateMove::Line2; }, 6.0f);
    // The watch stops as the second side begins, so the first drag noted is the one that tells
    // where tracing restarted.
    ASSERT_FALSE(again.dragStarts.empty());
    ExpectSamePoints({again.dragStarts.front()}, StdOf({tuto.m_P1}), "restarted from the first point");
}

TEST_F(ShapeTutorials, QuadTracingGoesFirstSecondFourthThirdAndItsShapeHasThoseCorners)
{
    // Four points A, B, C, D in element order (and a hidden fifth), no tutorial of its own.
    StartOn("Ch1HalfCross", "TutoDrawQuad");
    const auto points = Points();
    ASSERT_GE(points.size(), 4u);
    auto& tuto = *Current<TutoDrawQuad>();
    const auto &a = points[0], &b = points[1], &c = points[2], &d = points[3];
    EXPECT_EQ(tuto.m_P1, a);
    EXPECT_EQ(tuto.m_P2, b);
    // The third and fourth points are swapped against element order: with points A, B, C, D the
    // hand goes A, B, D, C and back to A.
    EXPECT_EQ(tuto.m_P3, d);
    EXPECT_EQ(tuto.m_P4, c);

    // The watch runs until the fade-out, because the shape appears only after the fourth side and
    // would be missed by stopping at the last drag.
    const Tracing seen = Watch(tuto, [&] { return tuto.m_State == DrawState::FadeOut; });
    ExpectSamePoints(seen.dragStarts, StdOf({a, b, d, c}), "drag starts");
    ExpectSamePoints(seen.dragEnds, StdOf({b, d, c, a}), "drag ends");
    EXPECT_EQ(seen.numbers, (std::set<std::string>{"1", "2", "3", "4"}));
    ASSERT_TRUE(seen.shape) << "put on the board once the last side is traced";
    EXPECT_TRUE(seen.shapeInGraph);
    EXPECT_TRUE(seen.shapeIsContext);
    // The shape keeps its own corner order: the traced one, possibly turned round.
    const auto& corners = seen.shape->m_LPnt;
    ASSERT_EQ(corners.size(), 4u);
    const std::vector<Vector2> traced{a->m_Pos, b->m_Pos, d->m_Pos, c->m_Pos};
    // Returns the index of the matching corner, or 4 when none lies within 0.01, which the
    // assertion in the loop catches.
    auto at = [&](Vector2 p) {
        return std::find_if(corners.begin(), corners.end(),
                            [&](Vector2 q) { return Vector2::Distance(p, q) < 0.01f; }) -
               corners.begin();
    };
    for (std::size_t i = 0; i < 4; ++i) {
        const auto from = at(traced[i]), to = at(traced[(i + 1) % 4]);
        ASSERT_LT(from, 4) << i;
        // Neighbouring corners differ by 1 or 3, both odd, and opposite ones by 2. Going from
        // corner 0 to 3 gives 7 % 2 = 1 and passes, while 0 to 2 gives 6 % 2 = 0 and fails. This
        // accepts either direction and any first corner.
        EXPECT_EQ((to - from + 4) % 2, 1) << "side " << i << " joins neighbouring corners";
    }
}

// --- quadrilateral proofs ---------------------------------------------------------

TEST_F(ShapeTutorials, QuadProofsWaitInTheIntroWhileTheMarkerCountDoesNotFit)
{
    // Each tutorial is started on the other one's level, so one finds too few markers and the
    // other too many.
    const struct {
        const char* level;
        const char* tutorial;
    } cases[] = {
        {"Ch4Trapeze", "TutoCreateParallelogram"}, // two markers, four wanted
        {"Ch4Parallelogram", "TutoCreateTrapeze"}, // four markers, two wanted
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tutorial);
        StartOn(c.level, c.tutorial);
        auto& tuto = *Tutorials().currentTutorial;
        // This is 3 s of frames, the same span in which the fitting levels below must have left
        // the intro.
        Frames(150, 0.02);
        // Current gives null when the running tutorial is of another type, so this also chooses
        // which class's states to compare.
        if (auto* para = Current<TutoCreateParallelogram>()) {
            EXPECT_EQ(para->m_State, TutoCreateParallelogram::State::Intro);
            EXPECT_FALSE(para->m_Mac1) << "no marker is taken";
        } else {
            EXPECT_EQ(Current<TutoCreateTrapeze>()->m_State, TutoCreateTrapeze::State::Intro);
            EXPECT_FALSE(Current<TutoCreateTrapeze>()->m_Mac1);
        }
        EXPECT_FALSE(tuto.m_CanBeInterrupted) << "blocked";
        EXPECT_TRUE(Board().comboManager->goalManager->AreGoalsVisible());
        // The stop button releases a board that would stay blocked.
        tuto.m_BtCloseTuto->SimulateClickedUp();
        EXPECT_TRUE(tuto.m_CanBeInterrupted);
        EXPECT_EQ(Texts("Tuto.YourTurn"), 1);
        // The running tutorial is ended before the next case opens its own level.
        Tutorials().EndTutorial();
    }
}

TEST_F(ShapeTutorials, TrapeziumDemonstrationSelectsTheQuadThenTapsBothMarkers)
{
    StartOn("Ch4Trapeze", "TutoCreateTrapeze");
    auto& tuto = *Current<TutoCreateTrapeze>();
    using S = TutoCreateTrapeze::State;
    ASSERT_TRUE(StepUntil([&] { return tuto.m_State == S::FadeIn; }, 3.0f));
    // The path is cut in two at the first marker's click, so the proof context can be looked at
    // just after the quadrilateral was selected. The second path begins with Click1 again because
    // that state still holds one frame later.
    EXPECT_EQ(PathUntil(tuto.m_State, S::Click1),
              (std::vector<S>{S::FadeIn, S::MoveToHead, S::ClickHead, S::MoveToMac1, S::Click1}));
    EXPECT_TRUE(ContextIs(tuto.m_Head)) << "the quadrilateral is the proof context";
    EXPECT_EQ(PathUntil(tuto.m_State, S::InGame),
              (std::vector<S>{S::Click1, S::MoveToMac2, S::Click2, S::FadeOut, S::InGame}));
    ASSERT_TRUE(tuto.m_Mac1 && tuto.m_Mac2);
    EXPECT_NE(tuto.m_Mac1, tuto.m_Mac2);

    // The player's proof then passes the tutorial.
    Frames(2, 0.02);
    // The taps follow the demonstrated order: the quadrilateral first, so that it becomes the
    // context, then its two markers.
    Tap(tuto.m_Head->m_Middle);
    Tap(tuto.m_Mac1->m_Pnt);
    Tap(tuto.m_Mac2->m_Pnt);
    // The proof plays over several frames, so the trapezium is waited for instead of being
    // expected right after the last tap.
    EXPECT_TRUE(StepUntil([&] { return Count<Elements::ElementShapeQuadTrapeze>() == 1; }, 5.0f));
    EXPECT_TRUE(StepUntil([&] { return Texts("Tuto.Bravo") == 1; }, 5.0f));
}

TEST_F(ShapeTutorials, AProvenTrapeziumCutsTheParallelogramReplayToOnePair)
{
    auto& tuto = OpenAs<TutoCreateParallelogram>("Ch4Parallelogram", "TutoCreateParallelogram");
    using S = TutoCreateParallelogram::State;
    ASSERT_TRUE(StepUntil([&] { return tuto.m_State == S::FadeIn; }, 3.0f));
    // With nothing proven yet, the demonstration covers all four markers, two by two, and pauses
    // between the pairs.
    EXPECT_EQ(
        PathUntil(tuto.m_State, S::InGame),
        (std::vector<S>{S::FadeIn, S::MoveToHead, S::ClickHead, S::MoveToMac1, S::Click1, S::MoveToMac2, S::Click2,
                        S::PauseOnMac2, S::MoveToMac3, S::Click3, S::MoveToMac4, S::Click4, S::FadeOut, S::InGame}));
    // The four markers of the first demonstration are kept, to check at the end that the shortened
    // replay did not choose others.
    const std::vector<std::shared_ptr<Elements::ElementMacaron>> chosen{tuto.m_Mac1, tuto.m_Mac2, tuto.m_Mac3,
                                                                        tuto.m_Mac4};
    for (const auto& m : chosen) {
        ASSERT_TRUE(m);
    }
    EXPECT_FALSE(tuto.m_Trapeze);

    // The player proves a trapezium: the quadrilateral, then one pair of one colour.
    Frames(2, 0.02);
    Tap(tuto.m_Head->m_Middle);
    Tap(tuto.m_Mac1->m_Pnt);
    for (const auto& m : {tuto.m_Mac2, tuto.m_Mac3, tuto.m_Mac4}) {
        // The partner is found by its group instead of its place in the list, so the test holds
        // whichever marker shares the first one's group.
        if (m->m_GroupID == tuto.m_Mac1->m_GroupID) {
            Tap(m->m_Pnt);
        }
    }
    ASSERT_TRUE(StepUntil([&] { return Count<Elements::ElementShapeQuadTrapeze>() == 1; }, 5.0f));
    ASSERT_TRUE(StepUntil([&] { return tuto.m_State == S::FadeIn; }, 8.0f)) << "the parallelogram is still wanted";
    ASSERT_TRUE(tuto.m_Trapeze);
    // The trapezium itself says which pair the replay should show: true stands for markers 1 and
    // 2, false for 3 and 4. The test does not assume which, even though it tapped the first
    // marker.
    const bool firstPair = tuto.m_Trapeze->ParaIsFirstPair();
    auto path = PathUntil(tuto.m_State, S::InGame);
    // Selecting the quadrilateral is left out of the comparison, so the replay may include it or
    // not. Only the marker part and the absence of PauseOnMac2 are checked.
    path.erase(std::remove_if(path.begin(), path.end(), [](S s) { return s == S::MoveToHead || s == S::ClickHead; }),
               path.end());
    const std::vector<S> one =
        firstPair
            ? std::vector<S>{S::FadeIn, S::MoveToMac1, S::Click1, S::MoveToMac2, S::Click2, S::FadeOut, S::InGame}
            : std::vector<S>{S::FadeIn, S::MoveToMac3, S::Click3, S::MoveToMac4, S::Click4, S::FadeOut, S::InGame};
    EXPECT_EQ(path, one) << "one pair, no pause";
    // Compared by pointer and in order: a replay that picked its markers anew could swap them or
    // take others.
    EXPECT_EQ(
        (std::vector<std::shared_ptr<Elements::ElementMacaron>>{tuto.m_Mac1, tuto.m_Mac2, tuto.m_Mac3, tuto.m_Mac4}),
        chosen)
        << "the markers of the first check";
}

// --- isosceles proof ------------------------------------------------------------

TEST_F(ShapeTutorials, TheIsoscelesDemonstrationProvesForRealAndIsUndoneBeforeThePlayersTurn)
{
    auto& tuto = OpenAs<TutoCreateTriangleIso>("Ch3TriIso", "TutoCreateTriangleIso");
    ASSERT_TRUE(tuto.m_Head && tuto.m_L1 && tuto.m_L2);
    ASSERT_NE(tuto.m_L1, tuto.m_L2);
    // Everything the demonstration could change is noted before it runs: the triangle, its
    // corners, the states of both lengths, the coins and the next hint. The proof is a real one,
    // so each of these must be back to its old value afterwards.
    const auto original = tuto.m_Head;
    const auto corners = original->m_LPnt;
    const auto l1State = tuto.m_L1->GetState(), l2State = tuto.m_L2->GetState();
    const int coins = Board().wallet->GetCoins();
    const std::string nextHint = Board().helpManager->player->GetNextRuleName();

    // The proof engine turns the triangle into an isosceles one while blocked.
    ASSERT_TRUE(StepUntil([&] { return Count<Elements::ElementShapeTriIso>() == 1; }, 10.0f));
    EXPECT_FALSE(tuto.m_CanBeInterrupted);
    EXPECT_FALSE(Board().actionManager->GetActionsOfTypeRecursive<Actions::ActionThunderLength>().empty())
        << "lightning along the lengths";
    // The proof replaces the triangle instead of changing it in place, so the old element must
    // have left the graph.
    EXPECT_FALSE(InGraph(original));

    ASSERT_TRUE(StepUntil([&] { return tuto.m_CanBeInterrupted; }, 6.0f));
    // No frame is run between the board's release and this check, so the undoing must be complete
    // by the time the player can touch anything.
    EXPECT_EQ(Count<Elements::ElementShapeTriIso>(), 0) << "the demonstrated triangle is gone";
    Frames(1, 0.02);
    EXPECT_TRUE(Board().actionManager->GetActionsOfTypeRecursive<Actions::ActionThunderLength>().empty())
        << "the lightning stops at once";
    const auto triangles = Graph().GetElementFromType<Elements::ElementShapeTriBase>();
    ASSERT_EQ(triangles.size(), 1u);
    const auto& plain = triangles.front();
    // IsExactly rejects derived triangles, so an isosceles one left on the board would not pass
    // for the plain one.
    EXPECT_TRUE(plain->IsExactly<Elements::ElementShapeTriBase>());
    EXPECT_EQ(plain->GetState(), ElementBase::State::Starter);
    // The corners must match in order as well as in position.
    EXPECT_EQ(plain->m_LPnt, corners);
    EXPECT_TRUE(plain->m_DrawElt && plain->m_DrawCharacter);
    // The tutorial has to point at the triangle now on the board, since the taps below and any
    // replay take their position from m_Head.
    EXPECT_EQ(tuto.m_Head, plain);
    EXPECT_TRUE(Context().currentContextElements.empty()) << "selected by nobody";
    EXPECT_EQ(tuto.m_L1->GetState(), l1State);
    EXPECT_EQ(tuto.m_L2->GetState(), l2State);
    // A goal that kept the demonstration's proof would be partly fulfilled before the player has
    // done anything.
    for (const auto& goal : Board().comboManager->goalManager->comboGoals) {
        EXPECT_EQ(goal->descriptor->crtNb, 0) << "no goal counted";
    }
    EXPECT_EQ(Board().wallet->GetCoins(), coins);
    EXPECT_EQ(Board().helpManager->player->GetNextRuleName(), nextHint) << "no hint rule recorded";
    EXPECT_EQ(Board().state, Levels::LevelController::State::Started);
    EXPECT_EQ(Texts("Tuto.YourTurn"), 1);

    // The player's own proof: the tutorial action ends as the triangle morphs.
    Frames(5, 0.02);
    // The player's proof takes the triangle first and then the middle of each length, now that the
    // demonstration has been undone.
    Tap(tuto.m_Head->m_Middle);
    Tap(tuto.m_L1->GetMidPos());
    Tap(tuto.m_L2->GetMidPos());
    // The limit of one second is shorter than the wait for the bravo text, as the tutorial action
    // should be over before the success is announced.
    ASSERT_TRUE(StepUntil([&] { return !Running(tuto); }, 1.0f)) << "ended while the triangle morphs";
    const auto state = tuto.m_State;
    ASSERT_TRUE(StepUntil([&] { return Texts("Tuto.Bravo") == 1; }, 5.0f));
    // Six seconds of frames is longer than the waits before a replay in the other tests, so an
    // action still running would have changed the state by then.
    Frames(300, 0.02);
    EXPECT_EQ(tuto.m_State, state) << "never replays";
    EXPECT_EQ(Count<Elements::ElementShapeTriIso>(), 1);
}

TEST_F(ShapeTutorials, LeavingDuringTheIsoscelesDemonstrationUndoesTheProof)
{
    auto& tuto = OpenAs<TutoCreateTriangleIso>("Ch3TriIso", "TutoCreateTriangleIso");
    // Taken while the triangle is still the original, because the demonstration replaces it before
    // the test looks again.
    const auto corners = tuto.m_Head->m_LPnt;
    const auto l1State = tuto.m_L1->GetState(), l2State = tuto.m_L2->GetState();
    // At the fade-out the proof has been carried out but not yet undone, which is the moment when
    // leaving has the most to put back.
    ASSERT_TRUE(StepUntil([&] { return tuto.m_State == TutoCreateTriangleIso::State::FadeOut; }, 10.0f));
    // The graph pointer is copied before leaving, so the checks below can read the elements
    // without going through Board() again.
    const auto graph = Board().elementGraphManager;
    Scene().OnButtonBackClicked(true);
    // No frame runs after the back button, so the release of the board and the undoing must both
    // happen inside that call, not in a later update.
    EXPECT_TRUE(tuto.m_CanBeInterrupted);
    EXPECT_TRUE(graph->GetElementFromType<Elements::ElementShapeTriIso>().empty());
    const auto triangles = graph->GetElementFromType<Elements::ElementShapeTriBase>();
    ASSERT_EQ(triangles.size(), 1u);
    EXPECT_EQ(triangles.front()->m_LPnt, corners);
    EXPECT_EQ(triangles.front()->GetState(), ElementBase::State::Starter);
    // Both drawing flags must be on again, or the restored triangle would be in the graph without
    // being fully shown.
    EXPECT_TRUE(triangles.front()->m_DrawElt && triangles.front()->m_DrawCharacter);
    EXPECT_EQ(tuto.m_L1->GetState(), l1State);
    EXPECT_EQ(tuto.m_L2->GetState(), l2State);
}

} // namespace
} // namespace Mirabon::Zovudedu::Core::Tutorials
