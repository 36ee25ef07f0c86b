// The hints on a real board: which step the player names next, when a step
// counts as done, what the recorder keeps, and the badge row.

#include "game/testing/LevelBoard.h"

#include "game/elements/ElementMacaronManager.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/buttons/Button.h"
#include "game/levels/badges/BadgeView.h"
#include "game/levels/hints/HelpManager.h"
#include "game/levels/hints/HelpPlayer.h"
#include "game/proofs/ComboInputManager.h"
#include "game/proofs/ComboManager.h"

#include "platform/engine/GameObject.h"

#include <string>

namespace Mirabon::Zovudedu::Core::Levels::Testing {
namespace {

using Elements::ElementCircle;
using Elements::ElementLength;
using Elements::ElementLineSegment;
using Elements::ElementMacaron;
using ElementList = HelpPlayer::ElementList;
using RulePtr = HelpPlayer::RulePtr;

// Products come before start elements in the argument list, matching the order of elements and
// startElements in HelpRule. The number of products matters: a pending step with exactly one may
// be marked done as unneeded, so many steps below carry a second product just to stay pending.
RulePtr Step(std::string name, ElementList produced, ElementList start)
{
    auto rule = std::make_shared<HelpRule>();
    rule->name = std::move(name);
    rule->elements = std::move(produced);
    rule->startElements = std::move(start);
    return rule;
}

// Each test first calls Play, which sets up the board and its hint manager, and then Record, which
// puts a hand-written solution into that board's player. The accessors dereference the board
// without a check, so they may be used only after Play.
class Hints : public LevelBoard {
protected:
    static std::shared_ptr<ElementLineSegment> Seg(Vector2 a, Vector2 b)
    {
        return ElementBase::Make<ElementLineSegment>(a, b, EltState::Constructed);
    }
    static std::shared_ptr<ElementLength> Len(Vector2 a, Vector2 b)
    {
        return ElementBase::Make<ElementLength>(a, b, EltState::Constructed, false);
    }
    // The state is a parameter because a Target circle is an outline still to be drawn, which the
    // player does not count as present on the board.
    static std::shared_ptr<ElementCircle> Circle(Vector2 center, Vector2 through, EltState st = EltState::Constructed)
    {
        return ElementBase::Make<ElementCircle>(center, through, st);
    }
    HelpManager& Manager() { return *board->helpManager; }
    HelpPlayer& Player() { return *board->helpManager->player; }
    // Replaces whatever record the player holds and sets every step back to pending. Init stores
    // the same rule pointers, so a test can compare a step handed out by the player with
    // recorded[i] by identity.
    void Record(std::vector<RulePtr> steps)
    {
        recorded = std::move(steps);
        Player().Init(&recorded);
    }
    // The board's own copy of an element given by place.
    ElementBase& OnBoard(const std::shared_ptr<ElementBase>& like)
    {
        // Group numbers are read from the element found on the board, not from the recorded one,
        // so a test that changes them must reach the board's element. It has to be built
        // beforehand, since the result is dereferenced.
        auto found = board->elementGraphManager->FindIfEltAlreadyExistAndGetEltNoLine(like, true);
        EXPECT_NE(found, nullptr);
        return *found;
    }
    std::vector<RulePtr> recorded;
};

const Vector2 A{100, 100};
const Vector2 B{300, 100};
const Vector2 C{300, 300};

TEST_F(Hints, TheNextRuleAnswersFromTheBoardAndTheRecord)
{
    struct Case {
        const char* what;
        // A factory, so that a case's elements are made only after its own Play.
        std::function<std::vector<RulePtr>()> steps;
        std::string answer;
    };
    const std::vector<Case> cases{
        {"no record", [] { return std::vector<RulePtr>{}; }, "Empty Help Record"},
        {"a record already on the board",
         [] {
             // Both products are already there, so the update marks the step done before its start
             // elements are ever looked at.
             return std::vector<RulePtr>{Step("Points", {Pnt(A.x, A.y), Pnt(B.x, B.y)}, {Pnt(A.x, A.y)})};
         },
         "Level Done"},
        {"a step whose start is missing is passed over",
         [] {
             // Nothing stands at (700, 700), so "Far" stays pending but is skipped, and the search
             // goes on to "Near", whose two start points are on the board.
             return std::vector<RulePtr>{Step("Far", {Seg({700, 700}, {800, 700}), Pnt(900, 100)}, {Pnt(700, 700)}),
                                         Step("Near", {Seg(A, C), Pnt(900, 200)}, {Pnt(A.x, A.y), Pnt(C.x, C.y)})};
         },
         "Near"},
        {"a step without start elements is never offered",
         [] {
             // The extra point keeps the step at two products. With the segment alone it could be
             // marked done as unneeded, and the answer would become "Level Done" instead of a
             // record problem.
             return std::vector<RulePtr>{Step("Lost", {Seg(A, C), Pnt(900, 200)}, {})};
         },
         "Help Record Problem"},
    };
    for (const auto& c : cases) {
        Play(LevelOf({Pnt(A.x, A.y), Pnt(B.x, B.y), Pnt(C.x, C.y)}));
        Record(c.steps());
        EXPECT_EQ(Player().GetNextRuleName(), c.answer) << c.what;
    }
}

TEST_F(Hints, StepsAreFollowedOneByOneAndHandedOut)
{
    Play(LevelOf({Pnt(A.x, A.y), Pnt(B.x, B.y)}));
    Record({Step("Mediatrice", {Pnt(500, 500), Pnt(600, 600)}, {Pnt(A.x, A.y), Pnt(B.x, B.y)}),
            Step("Bisectrice", {Pnt(700, 100), Pnt(700, 200)}, {Pnt(500, 500)})});
    RulePtr next;
    EXPECT_EQ(Player().GetNextRule(next), "Mediatrice");
    // The handed-out pointer is the record's own step, not a copy.
    EXPECT_EQ(next, recorded[0]);

    Build(Pnt(500, 500));
    // The point at (500, 500) also satisfies the start of "Bisectrice", but the earlier step is
    // still pending and its start is on the board, so it keeps its turn.
    EXPECT_EQ(Player().GetNextRuleName(), "Mediatrice") << "half of the step's products";
    Build(Pnt(600, 600));
    // The marks are read directly, without a call that would update them first, so they show what
    // Build alone caused.
    EXPECT_EQ(Player().doneRules, (std::vector<bool>{true, false})) << "the graph's insertion updates the hints";
    EXPECT_EQ(Player().GetNextRule(next), "Bisectrice");
    EXPECT_EQ(next, recorded[1]);

    Build(Pnt(700, 100));
    Build(Pnt(700, 200));
    EXPECT_EQ(Player().GetNextRuleName(), "Level Done");
    // The list is taken from all steps whether done or not, so it is still complete at the end of
    // the level.
    EXPECT_EQ(Player().GetLRuleUsedToResolveLevel(), (std::vector<std::string>{"Mediatrice", "Bisectrice"}));
}

TEST_F(Hints, ApplyingTheNextRulePutsItsProductsOnTheBoard)
{
    Play(LevelOf({Pnt(A.x, A.y), Pnt(B.x, B.y)}));
    Record({Step("Mediatrice", {Pnt(500, 500), Pnt(600, 600)}, {Pnt(A.x, A.y), Pnt(B.x, B.y)})});
    // Products are cloned and added one at a time with an update after each: after the first point
    // the step is still pending, after the second it is done.
    Player().ApplyNextRule();
    EXPECT_NE(board->elementGraphManager->GetPoint({500, 500}), nullptr);
    EXPECT_NE(board->elementGraphManager->GetPoint({600, 600}), nullptr);
    EXPECT_TRUE(Player().doneRules[0]);
    Player().ApplyNextRule();
    // Two points of the level plus two products make four. On the second call no step is handed
    // out, so the method returns before it touches the board.
    EXPECT_EQ(board->elementGraphManager->m_LElt.size(), 4u) << "\"Level Done\" adds nothing";
}

TEST_F(Hints, EqualLengthsCountOnlyOnceTheyShareALengthGroup)
{
    Play(LevelOf({Pnt(A.x, A.y)}));
    const auto top = Len(A, B);
    const auto bottom = Len({100, 300}, {300, 300});
    Build(top);
    Build(bottom);
    // Different groups make the lengths count as not proved equal, although both are found at
    // their places.
    OnBoard(top).m_GroupID = 3;
    OnBoard(bottom).m_GroupID = 4;
    Record({Step("Iso_Length", {Len(A, B), Len({100, 300}, {300, 300})}, {Pnt(A.x, A.y)})});
    Player().UpdateRuleDone();
    EXPECT_FALSE(Player().doneRules[0]) << "equal in place, not yet proved equal";
    EXPECT_EQ(Player().GetNextRuleName(), "Iso_Length");
    OnBoard(bottom).m_GroupID = 3;
    // No explicit update is needed after the group change, because asking for the next rule
    // updates the marks first.
    EXPECT_EQ(Player().GetNextRuleName(), "Level Done");
}

TEST_F(Hints, AOneElementStepThatNothingNeedsIsDoneByItself)
{
    struct Case {
        const char* what;
        ElementList start;
        std::vector<RulePtr> steps;
        std::vector<bool> done;
        std::string next;
    };
    // In the first case (500, 500) is a start element of the pending "Later", so "Needed" stays;
    // (600, 600) appears in no other step, so "Unneeded" is marked done; "Later" has two products
    // and is not examined. In the second case no other step wants the circle, and only the
    // matching Target outline on the board keeps the step pending.
    const std::vector<Case> cases{
        {"a later pending step starts from the first one's point",
         {Pnt(A.x, A.y)},
         {Step("Needed", {Pnt(500, 500)}, {Pnt(A.x, A.y)}), Step("Unneeded", {Pnt(600, 600)}, {Pnt(A.x, A.y)}),
          Step("Later", {Seg({500, 500}, {700, 500}), Pnt(700, 500)}, {Pnt(500, 500)})},
         {false, true, false},
         "Needed"},
        {"the level's goal circle still waits to be drawn",
         {Pnt(A.x, A.y), Pnt(B.x, B.y), Circle(A, B, EltState::Target)},
         {Step("Circle", {Circle(A, B)}, {Pnt(A.x, A.y), Pnt(B.x, B.y)})},
         {false},
         "Circle"},
    };
    for (const auto& c : cases) {
        Play(LevelOf(c.start));
        Record(c.steps);
        Player().UpdateRuleDone();
        EXPECT_EQ(Player().doneRules, c.done) << c.what;
        EXPECT_EQ(Player().GetNextRuleName(), c.next) << c.what;
    }
}

TEST_F(Hints, FusionMacaronIsDoneExactlyWhenBothLinesShareAMarker)
{
    Play(LevelOf({}));
    auto& graph = *board->elementGraphManager;
    Build(Line({0, 100}, {800, 100}, EltState::Constructed));
    Build(Line({0, 300}, {800, 300}, EltState::Constructed));
    auto upper = ElementBase::Make<ElementMacaron>(Vector2{400, 100}, Vector2{1, 0});
    upper->SetGroupID(1);
    auto lower = ElementBase::Make<ElementMacaron>(Vector2{400, 300}, Vector2{1, 0});
    lower->SetGroupID(2);
    graph.AddElt(upper, 0, false, false);
    graph.AddElt(lower, 0, false, false);

    HelpRule fusion;
    fusion.name = "FusionMacaron";
    // The recorded markers sit at x = 200 while the board's are at x = 400. The check goes from
    // each recorded marker to the line it lies on and compares the lines' markers, so the position
    // along the line need not agree.
    fusion.elements = {ElementBase::Make<ElementMacaron>(Vector2{200, 100}, Vector2{1, 0}),
                       ElementBase::Make<ElementMacaron>(Vector2{200, 300}, Vector2{1, 0})};
    EXPECT_FALSE(HelpPlayer::HpRuleDone(fusion)) << "two groups";
    // The group is the only thing that changes between the two checks.
    lower->SetGroupID(1);
    EXPECT_TRUE(HelpPlayer::HpRuleDone(fusion));
}

TEST_F(Hints, AProofValidatesTheFirstPendingStepOfItsNameAtItsPlace)
{
    Play(LevelOf({Pnt(A.x, A.y)}));
    const auto far = Pnt(700, 700);
    struct Case {
        const char* what;
        std::string rule;
        ElementList given;
        std::vector<bool> done;
    };
    // In the first case the name fits step 0, but its product lies at (900, 900), not (700, 700).
    // In the last, steps 1 and 2 are identical and the search stops at the first, so one proof
    // completes one step.
    const std::vector<Case> cases{
        {"another rule", "Iso_Angle", {far}, {false, false, false}},
        {"another count", "Iso_Length", {far, Pnt(A.x, A.y)}, {false, false, false}},
        {"another place", "Iso_Length", {Pnt(10, 10)}, {false, false, false}},
        {"the first match only", "Iso_Length", {far}, {false, true, false}},
    };
    for (const auto& c : cases) {
        // Recording again clears the marks, so the cases can share one board. The point at (700,
        // 700) is never built: ValidateRule compares only the reported elements with the steps. An
        // update here could also mark the one-product "Iso_Angle" step as unneeded and blur the
        // result.
        Record({Step("Iso_Angle", {Pnt(900, 900)}, {Pnt(A.x, A.y)}), Step("Iso_Length", {far}, {Pnt(A.x, A.y)}),
                Step("Iso_Length", {far}, {Pnt(A.x, A.y)})});
        Player().ValidateRule(c.rule, c.given);
        EXPECT_EQ(Player().doneRules, c.done) << c.what;
    }
}

TEST_F(Hints, RecordingKeepsWhatARuleAddedToTheBoard)
{
    Play(LevelOf({Pnt(A.x, A.y), Pnt(B.x, B.y)}));
    Manager().mode = HelpManager::HelpManagerMode::HpRecord;
    // The mode is set first, and Init runs again so that recording starts from the present board.
    // The recorder reference is taken afterwards, so it refers to the one Init leaves in place.
    Manager().Init();
    auto& recorder = *Manager().recorder;
    EXPECT_TRUE(recorder.rules.empty());
    ASSERT_EQ(recorder.currentElements.size(), 2u) << "the board at the start is known";

    HelpManager::NotifyRuleExecuted("AngleOppose", Pnt(A.x, A.y));
    EXPECT_TRUE(recorder.rules.empty()) << "nothing new on the board: nothing recorded";

    const auto made = Pnt(C.x, C.y);
    Build(made);
    HelpManager::NotifyRuleExecuted("AngleOppose", Pnt(A.x, A.y));
    ASSERT_EQ(recorder.rules.size(), 1u);
    EXPECT_EQ(recorder.rules[0]->name, "AngleOppose");
    ASSERT_EQ(recorder.rules[0]->elements.size(), 1u) << "found by the recorder";
    EXPECT_TRUE(recorder.rules[0]->elements[0]->IsSamePlace(made.get()));
    EXPECT_EQ(recorder.rules[0]->startElements.size(), 1u);

    const auto given = Pnt(900, 100);
    HelpManager::NotifyRuleExecuted("Iso_Length", ElementList{Pnt(A.x, A.y), Pnt(B.x, B.y)}, given);
    ASSERT_EQ(recorder.rules.size(), 2u);
    // The vectors compare pointers, so the recorder must keep the very element it was given.
    EXPECT_EQ(recorder.rules[1]->elements, ElementList{given}) << "the products passed in";
    EXPECT_EQ(recorder.rules[1]->startElements.size(), 2u);
    // A and B from the start, C from the first recorded rule, and the passed-in point, which
    // counts as known although it was never built on the board.
    EXPECT_EQ(recorder.currentElements.size(), 4u);
}

TEST_F(Hints, ReportsWithoutABoardOrAHintManagerAreIgnored)
{
    // No Play has run yet, so there is no board; further down there is a board without a manager.
    // Both reports must simply return.
    HelpManager::NotifyRuleExecuted("Iso_Length", Pnt(A.x, A.y));
    Play(LevelOf({Pnt(A.x, A.y)}));
    board->helpManager.reset();
    HelpManager::NotifyRuleExecuted("Iso_Length", ElementList{Pnt(A.x, A.y)}, ElementList{Pnt(B.x, B.y)});
    EXPECT_EQ(HelpManager::Current(), nullptr);
}

TEST_F(Hints, TheBoardMakesItsHintManagerAndTheHintButtonAtLoad)
{
    // The button manager has to exist before Play, because the hint button is made while the level
    // loads.
    Platform::Engine::GameObject::Create("Buttons")->AddComponent<Zovudedu::Display::Buttons::ButtonManager>();
    auto level = LevelOf({Pnt(A.x, A.y)});
    Play(level);
    EXPECT_EQ(Manager().levelController, board.get());
    EXPECT_EQ(Manager().mode, HelpManager::HelpManagerMode::HpPlay);
    Frame();
    auto button = Zovudedu::Display::Buttons::ButtonManager::Instance()->GetButton("HelpOpenClose");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button, Manager().m_BtHpOpCl);
    EXPECT_FLOAT_EQ(button->Position().x, 0.5f);
    EXPECT_FLOAT_EQ(button->Position().y, 0.05f);
    EXPECT_TRUE(button->active);
    EXPECT_EQ(Player().GetNextRuleName(), "Empty Help Record") << "the test level has no record";

    button->SimulateClickedUp();
    EXPECT_TRUE(Manager().GetIsOpen());
    EXPECT_TRUE(board->comboManager->inputManager->blockInput) << "no proof taps under the popup";
    button->SimulateClickedUp();
    EXPECT_FALSE(Manager().GetIsOpen());
    EXPECT_FALSE(board->comboManager->inputManager->blockInput);

    HelpManager::SetActive(false);
    EXPECT_FALSE(button->active);
    // The switch is static and outlives the board, so leaving it off would carry over into the
    // reload below and into later tests.
    HelpManager::SetActive(true);

    level->tutoName = "TutoTriangle";
    Play(level);
    EXPECT_FALSE(Manager().m_BtHpOpCl->active) << "the tutorial's success makes it usable";
}

TEST_F(Hints, TheBadgeRowGrowsAwayFromTheBookSideAndThe22ndBadgeCompressesIt)
{
    auto start = Platform::Engine::GameObject::Create("BadgeStart");
    start->transform().SetPosition({200.0f, 50.0f, 0.0f});
    Platform::Engine::GameObject::Create("Redoriz")->transform().SetPosition({0.0f, -300.0f, 0.0f});
    auto badge = std::make_shared<Tutorials::TutorialBank::BadgeInfo>();
    auto xOf = [](const std::shared_ptr<BadgeView>& view) { return view->gameObject()->transform().position().x; };

    for (const bool rightHanded : {true, false}) {
        Progression::ProgressionStatusManager progress(nullptr, nullptr);
        progress.SetStatus(std::make_shared<Progression::PlayerStatus>());
        progress.Status()->SetIsRightHanded(rightHanded);
        Play(LevelOf({}));
        // The board's manager is replaced by one that knows the player's handedness, and Init must
        // run on it because the row's direction is set there.
        board->helpManager = std::make_shared<HelpManager>(&progress, board.get());
        Manager().Init();
        Manager().AddNewBade(nullptr);
        EXPECT_TRUE(Manager().badges.empty());
        for (int i = 0; i < 21; ++i) {
            Manager().AddNewBade(badge);
        }
        const auto& row = Manager().badges;
        ASSERT_EQ(row.size(), 21u);
        const float sign = rightHanded ? -1.0f : 1.0f;
        EXPECT_FLOAT_EQ(xOf(row[0]), 200.0f);
        EXPECT_FLOAT_EQ(xOf(row[1]), 200.0f + sign * 5.0f) << (rightHanded ? "left of the start" : "right of it");
        // Badge 0 stands at the start, so the 21st is 20 steps of 5 away: x = 100 for a
        // right-handed player, 300 for a left-handed one.
        EXPECT_FLOAT_EQ(xOf(row[20]), 200.0f + sign * 100.0f) << "20 fixed steps";
        EXPECT_LT(row[1]->gameObject()->transform().position().z, row[0]->gameObject()->transform().position().z);
        EXPECT_EQ(row[3]->info, badge);

        Manager().AddNewBade(badge);
        ASSERT_EQ(row.size(), 22u);
        EXPECT_FLOAT_EQ(xOf(row[21]), 200.0f + sign * 100.0f) << "the new badge ends the row";
        // The row keeps its length of 100, now split into 21 gaps of about 4.76. Badge 20
        // therefore moves from 100 to about 95.24 from the start, which is x = 104.76 or 295.24.
        EXPECT_NEAR(xOf(row[20]), 200.0f + sign * 100.0f * 20.0f / 21.0f, 0.01f) << "the others close up";
        EXPECT_FLOAT_EQ(xOf(row[0]), 200.0f);

        Manager().SetBadgeVisible(false);
        EXPECT_FALSE(row[5]->gameObject()->activeSelf());
        Manager().SetBadgeVisible(true);
        EXPECT_TRUE(row[5]->gameObject()->activeSelf());
        EXPECT_GT(board->actionManager->GetNbAction(), 0) << "the badges fly in from the book";
        // The manager holds a plain pointer to progress, a local of this pass, so the board is
        // released before progress goes out of scope.
        board.reset();
    }
}

} // namespace
} // namespace Mirabon::Zovudedu::Core::Levels::Testing
