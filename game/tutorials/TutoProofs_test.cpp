// The proof tutorials in the real play scene of the shipped book, driven by
// scripted input: what their demonstrations feed the proof engine and undo
// before the player's turn, how their replays begin where the player has left
// off, their target tests, and the player's own proof with "Tuto.Bravo" and the
// badges.

#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementLengthManager.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/elements/shapes/ElementShapeTriBase.h"
#include "game/elements/shapes/ElementShapeTriEquil.h"
#include "game/elements/shapes/ElementShapeTriIso.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionShowText.h"
#include "game/foundation/buttons/Button.h"
#include "game/foundation/buttons/ButtonManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/play/CoinsWallet.h"
#include "game/levels/hints/HelpManager.h"
#include "game/levels/play/LevelController.h"
#include "game/levels/badges/Redoriz.h"
#include "game/levels/play/ScPlayLevel.h"
#include "game/proofs/ComboContextManager.h"
#include "game/proofs/ComboGoalManager.h"
#include "game/proofs/ComboManager.h"
#include "game/proofs/effects/goals/ActionMorphingShape.h"
#include "game/proofs/effects/zones/ActionSablier.h"
#include "game/testing/PlayScene.h"
#include "game/tutorials/TutoCbAngleAltInt.h"
#include "game/tutorials/TutoCbAngleOpposite.h"
#include "game/tutorials/TutoCbAngleToEquil.h"
#include "game/tutorials/TutoCbCircleToLength.h"
#include "game/tutorials/TutoCbCircleToSnake.h"
#include "game/tutorials/TutoCbSnake.h"
#include "game/tutorials/TutoCbSnakeToEquil.h"
#include "game/tutorials/TutoFadePointingAnim.h"
#include "game/tutorials/TutoInverseAltInt.h"
#include "game/tutorials/TutoMoveHandAnim.h"
#include "game/tutorials/TutoParalleleFusion.h"
#include "game/tutorials/TutorialManager.h"

#include "platform/core/Time.h"
#include "platform/input/InputInjector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Core::Tutorials {
namespace {

using Elements::ElementBase;
using Levels::LevelController;
using Platform::Core::Time;
using Platform::Core::Vector2;
using Utilities::GUIUtility;
using Zovudedu::Display::Buttons::ButtonManager;

// Opens levels of the book, lets their tutorials run and checks the board at chosen states. The
// waiting helpers advance the game in frames of 0.02 s and measure game time, so their limits in
// seconds do not depend on the speed of the machine.
class TutoProofs : public Testing::PlaySceneTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        // The test's own name is part of this string, so no two tests of the fixture pass the same
        // one.
        SetUpGame("zov-proofs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        Start();
    }

    // Opens the level as the level menu would, and waits for its tutorial.
    template <typename Tuto>
    Tuto& Open(const std::string& id)
    {
        EXPECT_TRUE(OpenLevel(id)) << "no chapter holds " << id;
        Frames(1, 0.02);
        EXPECT_EQ(Scene().chosenLevelId, id);
        // Waits for the type and not just for some tutorial, so a level that names another one
        // fails here by time-out.
        EXPECT_TRUE(StepUntil([&] { return Current<Tuto>() != nullptr; }, 10.0f)) << "the level names the tutorial";
        return *Current<Tuto>();
    }
    // Starts a tutorial on the board as it is.
    template <typename Tuto>
    Tuto& Begin(const std::string& name)
    {
        // No frame is stepped between the start and the read below: the tutorial has to be current
        // as soon as StartTutorial returns.
        EXPECT_TRUE(Tutorials().StartTutorial(name));
        return *Current<Tuto>();
    }
    // Null both when no tutorial is current and when the current one is of another type, so the
    // waiting helpers can poll it.
    template <typename Tuto>
    Tuto* Current()
    {
        return dynamic_cast<Tuto*>(Tutorials().currentTutorial.get());
    }

    // These accessors go through Scene() at each call and keep no pointer, so they answer for the
    // present board after a test opens a level again.
    TutorialManager& Tutorials() { return *Scene().tutorialManager; }
    LevelController& Board() { return *Scene().levelController; }
    Elements::ElementGraphManager& Graph() { return *Board().elementGraphManager; }
    bool Morphing()
    {
        return !Board().actionManager->GetActionsOfTypeRecursive<Actions::ActionMorphingShape>().empty();
    }
    Proofs::ComboContextManager& Context() { return *Board().comboManager->contextManager; }
    std::size_t Lengths() { return Graph().elementLengthManager->m_LEltLength.size(); }
    static float Now() { return Time::time(); }

    // The condition is tested before the first frame, so one that already holds costs no game
    // time. It is tested once more after the last frame, before the time-out is reported.
    bool StepUntil(const std::function<bool()>& done, float seconds)
    {
        const float end = Now() + seconds;
        while (!done()) {
            if (Now() > end) {
                return false;
            }
            Frames(1, 0.02);
        }
        return true;
    }
    // Steps until the state is reached, and answers how long it took.
    template <typename Tuto>
    float Until(Tuto& tuto, typename Tuto::State state, float seconds = 12.0f)
    {
        // Answers 0 when the state is already reached. It looks once per frame, so the time is a
        // whole number of 0.02 s steps, and a state entered and left inside one frame would be
        // missed. A time-out prints the number of the awaited state.
        const float from = Now();
        EXPECT_TRUE(StepUntil([&] { return tuto.m_State == state; }, seconds)) << static_cast<int>(state);
        return Now() - from;
    }
    // The states entered over that many seconds, repeats folded.
    template <typename Tuto>
    std::vector<typename Tuto::State> States(Tuto& tuto, float seconds)
    {
        // The list begins with the state at the call, so seen[1] is the first one entered
        // afterwards; callers index it that way.
        std::vector<typename Tuto::State> seen{tuto.m_State};
        const float end = Now() + seconds;
        while (Now() < end) {
            Frames(1, 0.02);
            if (tuto.m_State != seen.back()) {
                seen.push_back(tuto.m_State);
            }
        }
        return seen;
    }

    // The states entered until the given one, repeats folded.
    template <typename Tuto>
    std::vector<typename Tuto::State> StatesUntil(Tuto& tuto, typename Tuto::State last, float seconds = 12.0f)
    {
        std::vector<typename Tuto::State> seen{tuto.m_State};
        const float end = Now() + seconds;
        // A time-out raises no failure here. The partial list is returned, and the caller's
        // comparison then shows how far the tutorial came.
        while (seen.back() != last && Now() < end) {
            Frames(1, 0.02);
            if (tuto.m_State != seen.back()) {
                seen.push_back(tuto.m_State);
            }
        }
        return seen;
    }
    // Opens the level and waits out its own tutorial's demonstration, for a
    // tutorial started on that board.
    template <typename Tuto>
    void OpenAndHandOver(const std::string& id)
    {
        auto& own = Open<Tuto>(id);
        Until(own, Tuto::State::InGame);
        Frames(50, 0.02);
    }

    int Texts(const std::string& key)
    {
        // Counts exact matches among nested actions too, so a result of 1 means the text is on
        // show once.
        int n = 0;
        for (const auto& text : Board().actionManager->GetActionsOfTypeRecursive<Actions::ActionShowText>()) {
            n += text->m_Text == key;
        }
        return n;
    }
    std::set<std::string> FocusedBadges()
    {
        // A set, so tests can compare names without regard to the order in which the badges were
        // focused.
        std::set<std::string> names;
        for (const auto& badge : Board().redoriz->m_LFocusedBadge) {
            names.insert(badge->GetName());
        }
        return names;
    }
    // Calls the button directly and steps no frame, so checks placed right after it see what the
    // stop itself has done.
    void Stop() { ButtonManager::Instance()->GetButton("CloseTuto")->SimulateClickedUp(); }

    void Tap(Vector2 board)
    {
        // Converted with the view as it is at this moment. After the click has been played, 20
        // frames, or 0.4 s, give the game time to react.
        script->Click(GUIUtility::AdaptRealToScreen(board));
        ASSERT_TRUE(StepUntil([&] { return script->Done(); }, 2.0f));
        Frames(20, 0.02);
    }
    void Drag(const std::vector<Vector2>& board)
    {
        // Takes at least one point. All positions are converted to the screen before the first
        // frame runs, so the view must not move during the drag. The queued steps capture their
        // points by value because they run after the loop's locals are gone.
        const Vector2 first = GUIUtility::AdaptRealToScreen(board.front());
        script->Then([first](Platform::Input::InputInjector& in) { in.PressMouseButton(0, first); });
        for (std::size_t i = 1; i < board.size(); ++i) {
            const Vector2 from = GUIUtility::AdaptRealToScreen(board[i - 1]);
            const Vector2 to = GUIUtility::AdaptRealToScreen(board[i]);
            // Four even moves per stretch, the last one exactly on its end: from x = 0 to 100 the
            // pointer visits 25, 50, 75 and 100. In this way a long stretch is not crossed in one
            // jump.
            for (int k = 1; k <= 4; ++k) {
                const Vector2 p = from + (to - from) * (static_cast<float>(k) / 4.0f);
                script->Then([p](Platform::Input::InputInjector& in) { in.MoveMouse(p); });
            }
        }
        const Vector2 last = GUIUtility::AdaptRealToScreen(board.back());
        script->Then([last](Platform::Input::InputInjector& in) { in.ReleaseMouseButton(0, last); });
        ASSERT_TRUE(StepUntil([&] { return script->Done(); }, 5.0f));
        Frames(40, 0.02);
    }
    // Where a child taps an angle: on its mark, inside the angle near the vertex.
    static Vector2 OnMark(const Elements::ElementAngleBase& a)
    {
        // For sides of equal length the sum points along the bisector. Sides (1, 0) and (0, 1)
        // give about (0.71, 0.71), so the tap lands about 17.7 to the side and 17.7 down the other
        // axis from the vertex.
        return a.m_Pnt + (a.m_Seg1 + a.m_Seg2).normalized() * 25.0f;
    }
    std::shared_ptr<Elements::ElementShapeTriBase> Triangle()
    {
        const auto all = Graph().GetElementFromType<Elements::ElementShapeTriBase>();
        return all.empty() ? nullptr : all.front();
    }
    // Comparing two of these sets ignores the order of the corners but demands exactly the same
    // coordinates, not merely close ones.
    static std::set<std::pair<float, float>> Corners(const Elements::ElementShapeTriBase& t)
    {
        std::set<std::pair<float, float>> out;
        for (const auto& p : t.m_LPnt) {
            out.insert({p.x, p.y});
        }
        return out;
    }

    // What the board's proof bookkeeping holds, to show a demonstration left none of it.
    struct Ledger {
        int coins;
        std::string nextRule;
        bool won;
        // Compares all three fields, so a single EXPECT_EQ covers coins, hint rule and win.
        bool operator==(const Ledger&) const = default;
    };
    Ledger Books()
    {
        // A board without a wallet counts as 0 coins. A win counts as soon as either the
        // controller or the goal manager reports it, so neither can hide it from the comparison.
        return {Board().wallet ? Board().wallet->GetCoins() : 0, Board().helpManager->player->GetNextRuleName(),
                Board().state == LevelController::State::Won || Board().comboManager->goalManager->IsGameWon()};
    }
};

TEST_F(TutoProofs, TheEqualAnglesDemonstrationIsUndoneAndThePlayersProofEarnsBravoAndBothBadges)
{
    auto& tuto = Open<TutoCbAngleToEquil>("Ch4TriEquilAngles");
    // Ledger and corners are taken before the demonstration's first tap, as the state that must be
    // found again after it.
    const auto before = Books();
    const auto corners = Corners(*Triangle());
    Until(tuto, TutoCbAngleToEquil::State::MoveToAngle1);
    EXPECT_EQ(Context().currentContextElements.size(), 1u) << "the tapped triangle is the proof context";
    Until(tuto, TutoCbAngleToEquil::State::Click3);
    EXPECT_TRUE(StepUntil([&] { return Morphing(); }, 1.0f)) << "the three taps reached the proof engine";
    Until(tuto, TutoCbAngleToEquil::State::InGame);
    // The morph is looked for one frame after the hand-over, since reaching InGame alone does not
    // promise that the action list has been emptied.
    Frames(1, 0.02);
    EXPECT_FALSE(Morphing());

    EXPECT_TRUE(Graph().GetElementFromType<Elements::ElementShapeTriEquil>().empty());
    EXPECT_TRUE(Graph().GetElementFromType<Elements::ElementShapeTriIso>().empty());
    ASSERT_TRUE(Triangle());
    EXPECT_TRUE(Triangle()->IsExactly<Elements::ElementShapeTriBase>()) << "a plain triangle again";
    EXPECT_EQ(Corners(*Triangle()), corners) << "on the same corners";
    EXPECT_TRUE(Context().currentContextElements.empty());
    // Another 0.4 s passes first, so that a coin or a win arriving late would still be caught.
    Frames(20, 0.02);
    EXPECT_EQ(Books(), before) << "no coin, no hint rule, no win from the demonstration";
    EXPECT_FALSE(tuto.m_ShowBravo);

    // The player's own proof: the triangle's face, then its three angles.
    Tap(Triangle()->GetRctFace().center());
    for (const auto& angle : {tuto.m_Angle1, tuto.m_Angle2, tuto.m_Angle3}) {
        Tap(OnMark(*angle));
    }
    EXPECT_TRUE(StepUntil([&] { return tuto.m_ShowBravo; }, 3.0f));
    EXPECT_EQ(Texts("Tuto.Bravo"), 1);
    EXPECT_EQ(FocusedBadges(), (std::set<std::string>{"Redoriz.Iso_Angle_Name", "Redoriz.Equil_Angle_Name"}));
    // Bravo comes first and the win may take up to 12 seconds more, hence the separate, longer
    // wait.
    EXPECT_TRUE(StepUntil([&] { return Board().state == LevelController::State::Won; }, 12.0f)) << "and the level";
}

TEST_F(TutoProofs, StoppingTheEqualAnglesDemonstrationUndoesItAtOnce)
{
    // At the third tap the morph is still under way, the triangle hidden or only
    // isosceles; late in the fade-out it is equilateral. Either way the level's
    // triangle is back, plain and shown, for the player's own proof.
    struct Case {
        const char* when;
        TutoCbAngleToEquil::State state;
        bool equilateral;
    };
    const Case cases[] = {
        {"at the third tap", TutoCbAngleToEquil::State::Click3, false},
        {"once equilateral", TutoCbAngleToEquil::State::FadeOut, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        // The level is opened afresh for each case, so the second does not start from what the
        // first one left.
        auto& tuto = Open<TutoCbAngleToEquil>("Ch4TriEquilAngles");
        const auto corners = Corners(*Triangle());
        Until(tuto, c.state);
        if (c.equilateral) {
            // Entering FadeOut does not mean the shape is ready, so the test waits up to a second
            // inside that state. Stopping earlier would repeat the first case.
            ASSERT_TRUE(
                StepUntil([&] { return !Graph().GetElementFromType<Elements::ElementShapeTriEquil>().empty(); }, 1.0f))
                << "the proof engine has made the triangle equilateral";
        } else {
            ASSERT_TRUE(Morphing()) << "the taps reached the proof engine";
            ASSERT_TRUE(Graph().GetElementFromType<Elements::ElementShapeTriEquil>().empty());
        }
        // The checks on state, shapes and corners follow without a frame between, which proves
        // that the stop undoes the proof itself. The morph and the context are looked at one frame
        // later.
        Stop();
        EXPECT_EQ(tuto.m_State, TutoCbAngleToEquil::State::InGame);
        EXPECT_TRUE(Graph().GetElementFromType<Elements::ElementShapeTriEquil>().empty());
        EXPECT_TRUE(Graph().GetElementFromType<Elements::ElementShapeTriIso>().empty());
        ASSERT_EQ(Graph().GetElementFromType<Elements::ElementShapeTriBase>().size(), 1u) << "the level's one triangle";
        EXPECT_TRUE(Triangle()->IsExactly<Elements::ElementShapeTriBase>());
        EXPECT_EQ(Corners(*Triangle()), corners) << "on the same corners";
        EXPECT_TRUE(Triangle()->m_DrawElt && Triangle()->m_DrawCharacter) << "and shown";
        Frames(1, 0.02);
        EXPECT_FALSE(Morphing());
        EXPECT_TRUE(Context().currentContextElements.empty());
        EXPECT_TRUE(tuto.m_CanBeInterrupted);
    }
}

TEST_F(TutoProofs, TheCircleDemonstrationLeavesOnlyTheFirstLengthAndThePlayersGestureEarnsBravo)
{
    auto& tuto = Open<TutoCbCircleToLength>("Ch5CircleRadii");
    const auto before = Books();
    // The whole test counts from this single length: more than one during the gesture, one again
    // after the undo, at least four after the player's sweep.
    ASSERT_EQ(Lengths(), 1u);
    Until(tuto, TutoCbCircleToLength::State::MoveToLength);
    ASSERT_EQ(Context().currentContextElements.size(), 1u);
    EXPECT_EQ(Context().currentContextElements.front(), tuto.m_Circle) << "the tapped circle is the proof context";
    Until(tuto, TutoCbCircleToLength::State::FadeOut);
    EXPECT_GT(Lengths(), 1u) << "the demonstrated gesture made lengths";
    Until(tuto, TutoCbCircleToLength::State::InGame);

    ASSERT_EQ(Lengths(), 1u);
    // Compares pointers: the length left over must be the very one the tutorial started from, not
    // a new one in its place.
    EXPECT_EQ(Graph().elementLengthManager->m_LEltLength.front(), tuto.m_Length);
    EXPECT_TRUE(Context().currentContextElements.empty());
    Frames(20, 0.02);
    EXPECT_EQ(Books(), before) << "no coin, no hint rule, no win from the demonstration";

    // The player's turn: the circle, then the length swept around it.
    const auto& c = *tuto.m_Circle;
    // The factor in braces is a unit vector, about (0.50, -0.87), so the tap lands on the circle's
    // rim and not inside it.
    Tap(c.m_Center + Vector2{std::cos(1.05f), -std::sin(1.05f)} * c.m_Radius);
    const Vector2 from = tuto.m_Length->GetMidPos();
    std::vector<Vector2> sweep{from};
    const float a0 = std::atan2(from.y - c.m_Center.y, from.x - c.m_Center.x);
    // Starts at the middle of the existing length and turns 6 radians about the centre in 24 steps
    // of 0.25, a little short of the full 6.28. The points lie at half the radius. Drag splits
    // each of the 24 stretches into four, which makes 96 moves.
    for (int k = 1; k <= 24; ++k) {
        const float a = a0 - 6.0f * static_cast<float>(k) / 24.0f;
        sweep.push_back(c.m_Center + Vector2{std::cos(a), std::sin(a)} * (c.m_Radius * 0.5f));
    }
    Drag(sweep);
    EXPECT_GE(Lengths(), 4u);
    EXPECT_TRUE(StepUntil([&] { return tuto.m_ShowBravo; }, 3.0f));
    EXPECT_EQ(Texts("Tuto.Bravo"), 1);
    EXPECT_EQ(FocusedBadges(), (std::set<std::string>{"Redoriz.CircleSnake_Name"}));
}

TEST_F(TutoProofs, StoppingTheCircleDragEndsItAndRemovesTheLengthsItMade)
{
    auto& tuto = Open<TutoCbCircleToLength>("Ch5CircleRadii");
    Until(tuto, TutoCbCircleToLength::State::DragMove);
    // Reaching DragMove is not enough, as the lengths appear while the hand travels. Without this
    // wait the stop might have nothing to remove.
    ASSERT_TRUE(StepUntil([&] { return Lengths() > 1; }, 3.0f)) << "the drag is making lengths";
    Stop();
    EXPECT_EQ(tuto.m_State, TutoCbCircleToLength::State::InGame);
    EXPECT_EQ(Lengths(), 1u);
    EXPECT_TRUE(Context().currentContextElements.empty());
    const auto count = Lengths();
    // Runs 0.6 s past the stop: a drag still held by the game would go on making lengths in that
    // time.
    Frames(30, 0.02);
    EXPECT_EQ(Lengths(), count) << "the drag was ended: nothing more comes of it";
}

TEST_F(TutoProofs, ACircleReplayWithTheCircleSelectedSkipsItsTapAndFourLengthsAreNoTarget)
{
    auto& tuto = Open<TutoCbCircleToLength>("Ch5CircleRadii");
    Until(tuto, TutoCbCircleToLength::State::InGame);
    Frames(75, 0.02); // after the play scene has shown the board's shapes
    // Stands in for a player who has already tapped the circle. It is set before the replay
    // begins, because the replay chooses its first step by the context it finds.
    Context().InitNewContext({tuto.m_Circle});
    Until(tuto, TutoCbCircleToLength::State::FadeIn, 4.0f);
    const auto& c = *tuto.m_Circle;
    // The expected place is worked out on the board from the tutorial's own angle and radius
    // ratio, then converted, since hand positions are kept in reference-screen units.
    const Vector2 start =
        GUIUtility::AdaptRealToStd(c.m_Center + Vector2{std::cos(tuto.m_StartAngle), -std::sin(tuto.m_StartAngle)} *
                                                    (c.m_Radius * tuto.m_RadiusRatio));
    ASSERT_TRUE(tuto.m_TutoFadeHand);
    EXPECT_NEAR(Vector2::Distance(tuto.m_TutoFadeHand->m_StartPos, start), 0.0f, 0.01f) << "fades in at the start";
    const auto seen = States(tuto, 1.5f);
    EXPECT_EQ(seen[1], TutoCbCircleToLength::State::MoveToLength) << "no tap on the circle";

    // Three more lengths: the board has four and the tutorial nothing to show.
    const auto& p = tuto.m_Length->m_P1;
    // Three short parallel lengths, 40 apart, bring the count from one to four, the number at
    // which the tutorial has no target.
    for (float dx : {40.0f, 80.0f, 120.0f}) {
        Graph().AddElt(ElementBase::Make<Elements::ElementLength>(p + Vector2{dx, 0.0f}, p + Vector2{dx, 30.0f},
                                                                  ElementBase::State::Constructed, true));
    }
    ASSERT_GE(Lengths(), 4u);
    EXPECT_FALSE(tuto.FindTargetForAction());
    auto& fresh = Begin<TutoCbCircleToLength>("TutoCbCircleToLength");
    // Lasts 3 s, so the state is read after the intro's check has had its turn and not merely
    // before it.
    Frames(150, 0.02);
    EXPECT_EQ(fresh.m_State, TutoCbCircleToLength::State::Intro) << "it never demonstrates";
}

TEST_F(TutoProofs, TheAlternateAnglesPairTheLaterEqualAngleWithTheFirstWithinAThousandth)
{
    auto& first = Open<TutoCbAngleAltInt>("Ch5AltAngles");
    const auto angles = Graph().GetLAngle();
    ASSERT_EQ(angles.size(), 2u);
    EXPECT_EQ(first.m_Angle2, angles[0]) << "dropped on the first found";
    EXPECT_EQ(first.m_Angle1, angles[1]) << "the later one is dragged";
    EXPECT_TRUE(first.m_Line);
    const float value = angles[0]->m_AngleValue;
    // The cases lie just inside and just outside 0.001 on both sides. The limit itself is left
    // out, because adding it to a float could round either way.
    const struct {
        float apart;
        bool paired;
    } cases[] = {{0.0009f, true}, {-0.0009f, true}, {0.0011f, false}, {-0.0011f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.apart);
        angles[1]->m_AngleValue = value + c.apart;
        // A new tutorial for every case, since the pair is read right after the start and the
        // earlier instance was paired under another value.
        auto& tuto = Begin<TutoCbAngleAltInt>("TutoCbAngleAltInt");
        EXPECT_EQ(tuto.m_Angle1 != nullptr, c.paired);
        EXPECT_EQ(tuto.m_Line != nullptr, c.paired);
        EXPECT_EQ(tuto.FindTargetForAction(), c.paired);
    }
    // Puts the angle back to its loaded value, so the board does not keep the last case's
    // difference.
    angles[1]->m_AngleValue = value;
}

TEST_F(TutoProofs, AlternateAnglesTalkOnlyWhileBlockedAndAReplayWithTheLineSelectedGoesStraightToTheDrag)
{
    using S = TutoCbAngleAltInt::State;
    auto& tuto = Open<TutoCbAngleAltInt>("Ch5AltAngles");
    Until(tuto, S::FadeIn, 3.0f);
    // Compares the complete list of states, so an extra, missing or swapped step fails as well.
    // The first run contains both help texts; the replay below must be the same list without them.
    EXPECT_EQ(StatesUntil(tuto, S::InGame), (std::vector<S>{S::FadeIn, S::TextHelp1, S::ClickLine, S::MoveToAngle,
                                                            S::TextHelp2, S::DragAngle, S::FadeOut, S::InGame}));
    EXPECT_TRUE(tuto.m_CanBeInterrupted);
    EXPECT_FALSE(tuto.m_ActContext) << "the highlight is gone at the hand-over";

    Until(tuto, S::FadeIn, 4.0f);
    EXPECT_EQ(StatesUntil(tuto, S::InGame),
              (std::vector<S>{S::FadeIn, S::ClickLine, S::MoveToAngle, S::DragAngle, S::FadeOut, S::InGame}))
        << "replays skip the help texts";

    // Selected after the hand-over and before the next fade-in, so the coming replay is the one
    // that finds the line already in the context.
    Context().InitNewContext({tuto.m_Line});
    ASSERT_EQ(Context().currentContextElements.size(), 1u);
    Until(tuto, S::FadeIn, 4.0f);
    ASSERT_TRUE(tuto.m_TutoFadeHand);
    const Vector2 dragged = GUIUtility::AdaptRealToStd(tuto.m_Angle1->GetMidPos());
    EXPECT_NEAR(Vector2::Distance(tuto.m_TutoFadeHand->m_StartPos, dragged), 0.0f, 0.01f)
        << "fades in at the dragged angle";
    const auto seen = States(tuto, 1.5f);
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[1], S::DragAngle);
}

TEST_F(TutoProofs, OppositeAnglesTapHideThenDragAndUndoTheContextAndHourglass)
{
    using S = TutoCbAngleOpposite::State;
    // A board of three angles: the third is demonstrated.
    OpenAndHandOver<TutoCbAngleToEquil>("Ch4TriEquilAngles");
    auto& tuto = Begin<TutoCbAngleOpposite>("TutoCbAngleOpposite");
    ASSERT_EQ(tuto.m_Angle, Graph().GetLAngle()[2]);
    Until(tuto, S::SelectIntersect, 5.0f);
    EXPECT_EQ(Context().currentContextElements.size(), 2u) << "the two lines crossing at the vertex";
    ASSERT_TRUE(tuto.m_ActSablier);
    EXPECT_TRUE(tuto.m_ActSablier->m_ForceDisplay);

    // FadeOut is entered twice in this script. The first follows the tap and uses 0.25 s for both
    // wait and fade; the second follows the drag and uses 0.5 s. Reading the durations at each
    // entry tells the two apart.
    Until(tuto, S::FadeOut);
    ASSERT_TRUE(tuto.m_TutoFadeHand);
    EXPECT_FLOAT_EQ(tuto.m_TutoFadeHand->m_WaitBeforeFadeDuration, 0.25f);
    EXPECT_FLOAT_EQ(tuto.m_TutoFadeHand->m_FadeDuration, 0.25f);
    Until(tuto, S::Hidden, 1.0f);
    // The tolerance of 0.03 leaves room for one frame of 0.02 s, since Until can notice a change
    // only at the end of a frame.
    EXPECT_NEAR(Until(tuto, S::FadeIn, 1.0f), 0.666f, 0.03f) << "a pause without a hand";
    EXPECT_TRUE(tuto.m_IsAngleSelected);
    Until(tuto, S::TextHelp2, 2.0f);
    Until(tuto, S::DragAngle, 3.0f);
    Until(tuto, S::FadeOut, 2.0f);
    ASSERT_TRUE(tuto.m_TutoFadeHand);
    EXPECT_FLOAT_EQ(tuto.m_TutoFadeHand->m_WaitBeforeFadeDuration, 0.5f);
    EXPECT_FLOAT_EQ(tuto.m_TutoFadeHand->m_FadeDuration, 0.5f);
    tuto.AbortAll();
    EXPECT_FALSE(tuto.m_ActSablier) << "the forced hourglass leaves with the stop";
    Frames(1, 0.02);
    // Other hourglasses may still be on the board; what must not remain is one that is forced to
    // show.
    for (const auto& hourglass : Board().actionManager->GetActionsOfTypeRecursive<Actions::ActionSablier>()) {
        EXPECT_FALSE(hourglass->m_ForceDisplay);
    }
    EXPECT_TRUE(Context().currentContextElements.empty());
    EXPECT_EQ(tuto.m_State, S::InGame);
}

TEST_F(TutoProofs, AnOppositeReplayWhoseContextFiltersTheAngleShowsTheDragTwice)
{
    using S = TutoCbAngleOpposite::State;
    OpenAndHandOver<TutoCbAngleToEquil>("Ch4TriEquilAngles");
    auto& tuto = Begin<TutoCbAngleOpposite>("TutoCbAngleOpposite");
    Until(tuto, S::SelectIntersect, 5.0f);
    tuto.AbortAll();
    // Written straight into the context after the abort, so the next replay finds the angle
    // filtered without a tap having been made. The expected list therefore has no tap or help
    // text, and its two drags are parted by Hidden.
    Context().filteredElements = {tuto.m_Angle};
    Until(tuto, S::FadeIn, 4.0f);
    EXPECT_EQ(StatesUntil(tuto, S::InGame), (std::vector<S>{S::FadeIn, S::DragAngle, S::FadeOut, S::Hidden, S::FadeIn,
                                                            S::DragAngle, S::FadeOut, S::InGame}));
}

TEST_F(TutoProofs, TheReverseAlternateAnglePicksOnlyAmongExactlyThreeAnglesAndSucceedsAtTheFourth)
{
    OpenAndHandOver<TutoCbAngleToEquil>("Ch4TriEquilAngles");
    auto& tuto = Begin<TutoInverseAltInt>("TutoInverseAltInt");
    // Starting the tutorial does not pick the angle. The call to FindTargetForAction below does,
    // and it takes the third of the three.
    EXPECT_FALSE(tuto.m_Angle);
    const auto third = Graph().GetElementFromType<Elements::ElementAngleBase>()[2];
    EXPECT_TRUE(tuto.FindTargetForAction());
    EXPECT_EQ(tuto.m_Angle, third);

    // Placed by hand with its sides along the axes. It need not fit the triangle, as the
    // expectation rests on the count going from three to four.
    const auto fourth = ElementBase::Make<Elements::ElementAngleBase>(
        Vector2{100.0f, 100.0f}, Vector2{1.0f, 0.0f}, Vector2{0.0f, 1.0f}, ElementBase::State::Constructed);
    Graph().AddElt(fourth);
    ASSERT_EQ(Graph().GetElementFromType<Elements::ElementAngleBase>().size(), 4u);
    EXPECT_FALSE(tuto.FindTargetForAction()) << "a fourth angle is the success";
    tuto.ForceInGameMode();
    tuto.TestBravo();
    EXPECT_TRUE(tuto.m_ShowBravo);
}

// The length and marker scripts on the first level, with what they need added.
TEST_F(TutoProofs, SnakesReplayEveryTwoSecondsAndTheTwoSnakeScriptNeverSucceeds)
{
    // Three parallel lengths, each 200 long and 100 apart, give both scripts what they need; the
    // second one also uses a third length.
    for (float y : {300.0f, 400.0f, 500.0f}) {
        Graph().AddElt(ElementBase::Make<Elements::ElementLength>(Vector2{300.0f, y}, Vector2{500.0f, y},
                                                                  ElementBase::State::Constructed, true));
    }
    ASSERT_GE(Lengths(), 3u);
    // From the hand-over to the first replay, and from the end of a replay to the next.
    const auto periods = [&](auto& tuto) {
        using S = typename std::remove_reference_t<decltype(tuto)>::State;
        // The type S is taken from the argument with its reference removed, so one lambda serves
        // both tutorials. It measures hand-over to first fade-in, then the end of that replay to
        // the next fade-in.
        Until(tuto, S::InGame);
        const float handOver = Now();
        Until(tuto, S::FadeIn, 4.0f);
        const float first = Now() - handOver;
        Until(tuto, S::InGame, 8.0f);
        const float ended = Now();
        Until(tuto, S::FadeIn, 4.0f);
        return std::pair{first, Now() - ended};
    };
    auto& snake = Begin<TutoCbSnake>("TutoCbSnake");
    const auto [firstSnake, laterSnake] = periods(snake);
    // The first replay comes after 3 seconds and the later ones after 2. A tolerance of 0.05
    // covers the frame rounding at both ends of the measurement.
    EXPECT_NEAR(firstSnake, 3.0f, 0.05f);
    EXPECT_NEAR(laterSnake, 2.0f, 0.05f);
    snake.TestBravo();
    EXPECT_FALSE(snake.m_ShowBravo) << "its two lengths stay: never a success";

    auto& equil = Begin<TutoCbSnakeToEquil>("TutoCbSnakeToEquil");
    const auto [firstEquil, laterEquil] = periods(equil);
    EXPECT_NEAR(firstEquil, 3.0f, 0.05f);
    EXPECT_NEAR(laterEquil, 2.0f, 0.05f);
    EXPECT_TRUE(equil.m_Len3);
}

TEST_F(TutoProofs, MarkerFusionDragsTheSixthOntoTheFourthOfExactlySix)
{
    auto& tuto = Begin<TutoParalleleFusion>("TutoParalleleFusion");
    std::vector<std::shared_ptr<Elements::ElementMacaron>> markers;
    const auto count = [&] { return Graph().GetElementFromType<Elements::ElementMacaron>().size(); };
    const auto add = [&] {
        // The place depends on the count, so no two added markers coincide. Starting from an empty
        // board the fourth lies at y = 380 and the sixth at 500, which leaves that pair unmerged.
        const float y = 200.0f + 60.0f * static_cast<float>(count());
        Graph().AddElt(ElementBase::Make<Elements::ElementMacaron>(Vector2{300.0f, y}, Vector2{1.0f, 0.0f}));
    };
    const struct {
        std::size_t markers;
        bool target;
    } cases[] = {{5, false}, {6, true}, {7, false}};
    // Markers are added and not removed, so the cases must stay in rising order: 5, then 6, then
    // 7.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markers);
        while (count() < c.markers) {
            add();
        }
        ASSERT_EQ(count(), c.markers);
        EXPECT_EQ(tuto.FindTargetForAction(), c.target);
        if (c.markers == 6) {
            const auto all = Graph().GetElementFromType<Elements::ElementMacaron>();
            EXPECT_EQ(tuto.m_Mac1, all[5]);
            EXPECT_EQ(tuto.m_Mac2, all[3]);
            EXPECT_FALSE(tuto.m_AreMacaronFused);
        }
    }
}

TEST_F(TutoProofs, TheCircleSweepHandFollowsTheDrawnCircleAtAnyZoom)
{
    OpenAndHandOver<TutoCbCircleToLength>("Ch5CircleRadii");
    // Changed before the tutorial starts, so the sweep is laid out under the new zoom. At a factor
    // of 1 a radius taken without regard to the zoom could pass unnoticed.
    GUIUtility::zoomFactor = 1.5f;
    auto& snake = Begin<TutoCbCircleToSnake>("TutoCbCircleToSnake");
    Until(snake, TutoCbCircleToSnake::State::DragMove, 4.0f);
    ASSERT_TRUE(snake.m_TutoMoveHand);
    const auto& c = *snake.m_Circle;
    // Converts the centre and the rightmost point separately and takes their distance, which gives
    // the radius as drawn without assuming how the conversion scales.
    const Vector2 centre = GUIUtility::AdaptRealToStd(c.m_Center);
    const Vector2 right = GUIUtility::AdaptRealToStd(c.m_Center + Vector2{c.m_Radius, 0.0f});
    EXPECT_NEAR(snake.m_TutoMoveHand->m_CircleRadius, Vector2::Distance(centre, right), 0.01f);
    EXPECT_NEAR(Vector2::Distance(snake.m_TutoMoveHand->m_EndPos, right), 0.0f, 0.05f) << "ends on its right";
    // The factor is static and outlives this test's scene, so it is set back for the tests that
    // follow.
    GUIUtility::zoomFactor = 1.0f;
}

TEST_F(TutoProofs, WithoutTheirElementsTheyWaitBlockedInTheIntroUntilTheStopButtonAfterTheFirstCheck)
{
    // The book's first level has no circle and no direction marker.
    const auto waits = [&](auto& tuto) {
        using S = typename std::remove_reference_t<decltype(tuto)>::State;
        // Two stops are tried. The first comes after one frame, before the intro's check, and must
        // do nothing; the second comes after 75 more frames, or 1.5 s, when the check has failed,
        // and must hand the board over at once.
        Frames(1, 0.02);
        Stop();
        EXPECT_FALSE(tuto.m_CanBeInterrupted) << "nothing before the first check";
        Frames(75, 0.02);
        EXPECT_EQ(tuto.m_State, S::Intro);
        EXPECT_FALSE(tuto.m_CanBeInterrupted) << "still blocked";
        Stop();
        EXPECT_EQ(tuto.m_State, S::InGame);
        EXPECT_TRUE(tuto.m_CanBeInterrupted) << "the stop button hands the board over";
        Frames(60, 0.02); // the stop button has gone
    };
    {
        SCOPED_TRACE("circle");
        waits(Begin<TutoCbCircleToLength>("TutoCbCircleToLength"));
    }
    {
        SCOPED_TRACE("markers");
        waits(Begin<TutoParalleleFusion>("TutoParalleleFusion"));
    }
}

} // namespace
} // namespace Mirabon::Zovudedu::Core::Tutorials
