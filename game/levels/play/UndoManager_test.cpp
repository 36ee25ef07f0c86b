#include "game/levels/play/UndoManager.h"

#include "game/construction/display/input/InputRuleManager.h"
#include "game/construction/tools/lengths/RlCopyLength.h"
#include "game/elements/ElementLengthManager.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/picking/ElementCollisionColorManager.h"
#include "game/elements/skins/SkinLineBase.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/buttons/Button.h"
#include "game/testing/LevelBoard.h"
#include "game/levels/play/CoinsWallet.h"
#include "game/proofs/effects/drawing/ActionDrawLine3.h"

#include "platform/testing/HeadlessWindow.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>

namespace Mirabon::Zovudedu::Core::Levels::Testing {
namespace {

const bool g_Window = Platform::Testing::HeadlessWindow::Register();

class History : public LevelBoard {
protected:
    UndoManager& Undo() { return *board->undoManager; }
    std::size_t Elements() const { return board->elementGraphManager->m_LElt.size(); }
    // Greyed states after the frame's step: {undo, redo}.
    std::pair<bool, bool> Greyed()
    {
        board->undoManager->Update();
        return {Undo().m_BtUndo->IsGreyed(), Undo().m_BtRedo->IsGreyed()};
    }
    // A board with a half-done goal at (400, 400).
    LevelController& PlayWithAHalfDoneGoal()
    {
        return Play(LevelOf({Pnt(900, 700, EltState::Target), Pnt(400, 400, EltState::Target2)}));
    }
    // That goal, drawn: the board draws its points every frame, and only a drawn
    // point pays.
    std::shared_ptr<Elements::ElementPoint> DrawnGoal()
    {
        auto point = board->elementGraphManager->GetPoint({400, 400});
        point->Draw();
        return point;
    }
    // As the segment tool does: the ends, then the stroke, drawn on.
    void StraightStroke(Vector2 from, Vector2 to)
    {
        auto& graph = *board->elementGraphManager;
        graph.AddElt(Pnt(from.x, from.y));
        graph.AddElt(Pnt(to.x, to.y));
        graph.AddElt(ElementBase::Make<Elements::ElementLineSegment>(from, to, EltState::Constructed));
    }
    // Frames until no draw-on runs, at most that many.
    void SettleDrawOns(int frames)
    {
        for (int i = 0;
             i < frames && !board->actionManager->GetActionsOfTypeRecursive<Actions::ActionDrawLine3>().empty(); ++i) {
            Frame();
        }
    }
};

TEST_F(History, AfterLoadingOnlyTheStartIsRecordedAndNothingUndoes)
{
    auto& level = Play(LevelOf({Pnt(100, 100), Pnt(200, 100, EltState::Target)}));
    ASSERT_EQ(Undo().m_LLElt.size(), 1u);
    EXPECT_EQ(Greyed(), (std::pair{true, true}));
    Undo().Undo();
    Undo().Redo();
    EXPECT_EQ(Elements(), 2u);
    EXPECT_EQ(level.moveCounter, 0);

    Undo().AddNewEvent();
    EXPECT_EQ(Undo().m_LLElt.size(), 1u) << "an unchanged board records nothing";
    EXPECT_EQ(level.moveCounter, 0);
}

TEST_F(History, ARecordedMoveUndoesRedoesAndARecordingAfterAnUndoDropsTheRedoTail)
{
    auto& level = Play(LevelOf({Pnt(100, 100)}));
    Build(Pnt(300, 300));
    Undo().AddNewEvent();
    ASSERT_EQ(Undo().m_LLElt.size(), 2u);
    EXPECT_EQ(level.moveCounter, 1);
    EXPECT_EQ(Greyed(), (std::pair{false, true}));

    Undo().Undo();
    EXPECT_EQ(Elements(), 1u) << "the built point is gone";
    EXPECT_EQ(level.moveCounter, 0);
    EXPECT_EQ(Greyed(), (std::pair{true, false}));
    Undo().Redo();
    EXPECT_EQ(Elements(), 2u);
    EXPECT_EQ(level.moveCounter, 1);

    Undo().Undo();
    Build(Pnt(500, 300));
    Undo().AddNewEvent();
    EXPECT_EQ(Undo().m_LLElt.size(), 2u) << "the undone snapshot is dropped";
    EXPECT_EQ(Undo().m_CurrentIndex, 1);
    EXPECT_EQ(Greyed(), (std::pair{false, true}));
    Undo().Redo();
    EXPECT_EQ(Elements(), 2u);
    EXPECT_NE(board->elementGraphManager->GetPoint({500, 300}), nullptr);
}

TEST_F(History, AMovesCoinsLeaveWithItsUndoAndReturnOnceWithItsRedo)
{
    auto& level = Play(LevelOf({}));
    level.wallet->AddCoinsFromPoint();
    Build(Pnt(300, 300));
    Undo().AddNewEvent();
    EXPECT_EQ(Undo().CoinsGainSinceLastEvent(), 0);
    level.wallet->AddCoinsFromLine();
    Build(Pnt(400, 300));
    Undo().AddNewEvent();
    EXPECT_EQ(level.wallet->GetCoins(), 21);

    Undo().Undo();
    EXPECT_EQ(level.wallet->GetCoins(), 20);
    Undo().Undo();
    EXPECT_EQ(level.wallet->GetCoins(), 0);
    Undo().Redo();
    EXPECT_EQ(level.wallet->GetCoins(), 20);
    EXPECT_EQ(Undo().CoinsGainSinceLastEvent(), 0) << "given back, not booked again";
    Undo().Undo();
    EXPECT_EQ(level.wallet->GetCoins(), 0) << "counted once in the history";
    Undo().Redo();
    Undo().Redo();
    EXPECT_EQ(level.wallet->GetCoins(), 21);
}

// A stroke's draw-on is made with its move, the frame records the move, and only
// then does the sparkle gather the coins: on past the next stroke's recording,
// and past its own undo.
TEST_F(History, TheCoinsADrawOnGathersGoWithItsOwnMove)
{
    auto& level = Play(LevelOf({Pnt(900, 700, EltState::Target)}));
    // A draw-on from x 100 to 500 in half a second, 100 a frame, over coins at
    // those x; the point stands for the stroke on the board.
    const auto stroke = [&](float y, std::initializer_list<float> coins) {
        auto segment =
            ElementBase::Make<Elements::ElementLineSegment>(Vector2{100, y}, Vector2{500, y}, EltState::Constructed);
        auto* skin = dynamic_cast<Skins::SkinLineBase*>(segment->m_SkinBase.get());
        ASSERT_NE(skin, nullptr);
        skin->m_LCoin.emplace();
        for (const float x : coins) {
            skin->m_LCoin->emplace_back(Vector2{x, y}, false);
        }
        level.actionManager->Add(
            std::make_shared<Actions::ActionDrawLine3>(&level, segment, 0.5f, true, false, nullptr));
        Build(Pnt(700, y));
    };

    stroke(200, {250, 450, 470});
    Frame(); // recorded
    Frame();
    Frame(); // 250
    ASSERT_EQ(Undo().m_CurrentIndex, 1);
    ASSERT_EQ(level.wallet->GetCoins(), 1);
    stroke(500, {240, 260});
    Frame(); // recorded
    ASSERT_EQ(Undo().m_CurrentIndex, 2);
    SettleDrawOns(10); // the first stroke's 450 and 470, then 240 and 260
    EXPECT_EQ(level.wallet->GetCoins(), 5);

    Undo().Undo();
    EXPECT_EQ(level.wallet->GetCoins(), 3) << "the second stroke's two";
    Undo().Undo();
    EXPECT_EQ(level.wallet->GetCoins(), 0) << "the first stroke's three, two gathered after the second was recorded";
    Undo().Redo();
    EXPECT_EQ(level.wallet->GetCoins(), 3);
    Undo().Redo();
    EXPECT_EQ(level.wallet->GetCoins(), 5);

    stroke(300, {250, 450});
    Frame();
    Frame();
    Frame(); // 250
    ASSERT_EQ(level.wallet->GetCoins(), 6);
    Undo().Undo();
    EXPECT_EQ(level.wallet->GetCoins(), 5);
    SettleDrawOns(10); // 450, off the board
    EXPECT_EQ(level.wallet->GetCoins(), 5) << "an undone move's coins wait for its redo";
    Undo().Redo();
    EXPECT_EQ(level.wallet->GetCoins(), 7);
}

// A goal point pays from its skin when the stroke's draw-on completes it, frames
// after the move is recorded. The snapshot keeps the goal as it was before, and a
// circle put back by the redo is drawn on again and completes it again.
TEST_F(History, AGoalPointsCoinsGoWithTheMoveWhoseDrawOnCompletedIt)
{
    auto& level = PlayWithAHalfDoneGoal();
    DrawnGoal();
    // Through the goal, its draw-on starting on the far side.
    level.elementGraphManager->AddElt(
        ElementBase::Make<Elements::ElementCircle>(Vector2{500, 400}, Vector2{600, 400}, EltState::Constructed));
    Frame(); // recorded
    ASSERT_EQ(Undo().m_CurrentIndex, 1);
    ASSERT_EQ(DrawnGoal()->GetState(), EltState::Target2);
    SettleDrawOns(20);
    ASSERT_EQ(DrawnGoal()->GetState(), EltState::TargetComplete);
    ASSERT_EQ(level.wallet->GetCoins(), 20);
    EXPECT_EQ(Undo().CoinsGainSinceLastEvent(), 0) << "not the next move's";

    Undo().Undo();
    EXPECT_EQ(level.wallet->GetCoins(), 0);
    Undo().Redo();
    EXPECT_EQ(level.wallet->GetCoins(), 20);
    ASSERT_EQ(DrawnGoal()->GetState(), EltState::Target2);
    SettleDrawOns(20);
    EXPECT_EQ(DrawnGoal()->GetState(), EltState::TargetComplete);
    EXPECT_EQ(level.wallet->GetCoins(), 20) << "the redo gave the goal's coins back: completed again, it pays none";
}

// A straight stroke goes back on its carrier, which is not drawn on again: the
// goal its draw-on completed after the move was recorded comes back complete with
// the redo that gives its coins back, and a later stroke through it pays none.
TEST_F(History, AGoalAStraightStrokeCompletedComesBackCompleteAndPaysOnce)
{
    auto& level = PlayWithAHalfDoneGoal();
    DrawnGoal();
    StraightStroke({200, 400}, {600, 400});
    Frame(); // recorded
    ASSERT_EQ(Undo().m_CurrentIndex, 1);
    ASSERT_EQ(DrawnGoal()->GetState(), EltState::Target2);
    SettleDrawOns(20);
    ASSERT_EQ(DrawnGoal()->GetState(), EltState::TargetComplete);
    ASSERT_EQ(level.wallet->GetCoins(), 20);

    Undo().Undo();
    ASSERT_EQ(level.wallet->GetCoins(), 0);
    Undo().Redo();
    ASSERT_EQ(level.wallet->GetCoins(), 20);
    EXPECT_EQ(DrawnGoal()->GetState(), EltState::TargetComplete);
    StraightStroke({400, 200}, {400, 600});
    SettleDrawOns(20);
    EXPECT_EQ(level.wallet->GetCoins(), 20) << "paid once, by the move the redo gave back";
}

// The same for a fresh goal the stroke's draw-on takes half way: the board put
// back by an undo keeps the stroke through it.
TEST_F(History, AGoalAStraightStrokeTookHalfWayStaysSoWhenItsBoardIsPutBack)
{
    Play(LevelOf({Pnt(900, 700, EltState::Target), Pnt(400, 400, EltState::Target)}));
    DrawnGoal();
    StraightStroke({200, 400}, {600, 400});
    Frame(); // recorded
    ASSERT_EQ(DrawnGoal()->GetState(), EltState::Target);
    SettleDrawOns(20);
    ASSERT_EQ(DrawnGoal()->GetState(), EltState::Target2);
    Build(Pnt(300, 300));
    Undo().AddNewEvent();

    Undo().Undo();
    EXPECT_EQ(DrawnGoal()->GetState(), EltState::Target2) << "the segment still runs through it";
}

// A later move's snapshot keeps the goal complete, and the redo puts it back as a
// clone. A stroke starting from it makes it full size again, and the goal's look
// runs its completion again: its coins came back with the redo.
TEST_F(History, AGoalPutBackCompletedPaysNoneWhenAStrokeStartsFromIt)
{
    auto& level = PlayWithAHalfDoneGoal();
    // As a draw-on completes it; then the next move is recorded.
    DrawnGoal()->SetState(EltState::TargetComplete, true);
    DrawnGoal()->SetMinimized(true);
    Build(Pnt(300, 300));
    Undo().AddNewEvent();
    ASSERT_EQ(level.wallet->GetCoins(), 20);

    Undo().Undo();
    ASSERT_EQ(level.wallet->GetCoins(), 0);
    Undo().Redo();
    ASSERT_EQ(level.wallet->GetCoins(), 20);
    ASSERT_EQ(DrawnGoal()->GetState(), EltState::TargetComplete);
    ASSERT_TRUE(DrawnGoal()->IsMinimized());
    level.inputRuleManager->SetAnchor1(DrawnGoal());
    ASSERT_FALSE(DrawnGoal()->IsMinimized());
    EXPECT_EQ(level.wallet->GetCoins(), 20) << "paid once, by the move the redo gave back";
}

TEST_F(History, ARecordingAfterTheWinCountsNoMoveAndTheButtonsHide)
{
    auto& level = Play(LevelOf({}));
    Frame();
    ASSERT_EQ(level.state, LevelController::State::Won);
    Build(Pnt(300, 300));
    Undo().AddNewEvent();
    EXPECT_EQ(Undo().m_LLElt.size(), 2u);
    EXPECT_EQ(level.moveCounter, 0);
    Undo().Update();
    EXPECT_FALSE(Undo().m_BtUndo->IsVisible());
    EXPECT_FALSE(Undo().m_BtRedo->IsVisible());

    // That snapshot counted nothing, so its undo and redo take nothing back.
    Undo().Undo();
    EXPECT_EQ(level.moveCounter, 0);
    Undo().Redo();
    EXPECT_EQ(level.moveCounter, 0);
}

TEST_F(History, UndoAndRedoFollowOnlyTheMovesThatWereCounted)
{
    auto& level = Play(LevelOf({Pnt(100, 100), Pnt(200, 100, EltState::Target)}));
    Build(Pnt(300, 300));
    Undo().AddNewEvent();
    ASSERT_EQ(level.moveCounter, 1);
    level.state = LevelController::State::Won;
    Build(Pnt(400, 300));
    Undo().AddNewEvent();
    ASSERT_EQ(Undo().m_LLElt.size(), 3u);
    EXPECT_EQ(level.moveCounter, 1) << "recorded while won";
    level.state = LevelController::State::Started;

    const int expected[] = {1, 0, 0};
    for (const int moves : expected) {
        Undo().Undo();
        EXPECT_EQ(level.moveCounter, moves);
    }
    Undo().Redo();
    EXPECT_EQ(level.moveCounter, 1);
    Undo().Redo();
    EXPECT_EQ(level.moveCounter, 1);
    Undo().Undo();
    Undo().Undo();
    EXPECT_EQ(level.moveCounter, 0);
}

TEST_F(History, CarriersCompareByTheirPiecesAndTheHistoryCopiesDeep)
{
    auto& level = Play(LevelOf({Pnt(100, 100)}));
    Build(Line({0, 400}, {1000, 400}));
    Undo().AddNewEvent();
    ASSERT_EQ(Undo().m_LLElt.size(), 2u);
    Undo().AddNewEvent();
    EXPECT_EQ(Undo().m_LLElt.size(), 2u) << "the same line on its carrier is the same board";
    EXPECT_TRUE(UndoManager::IsSameBoard(Undo().m_LLElt[1], UndoManager::GetLEltFromGraph(*level.elementGraphManager)));

    const auto copy = Undo().GetHistoryCopy();
    ASSERT_EQ(copy.size(), 2u);
    EXPECT_NE(copy[0][0], Undo().m_LLElt[0][0]);
    EXPECT_TRUE(UndoManager::IsSameBoard(copy[1], Undo().m_LLElt[1]));
    Undo().LoadHistory(nullptr);
    EXPECT_EQ(Undo().m_LLElt.size(), 2u);
    const UndoManager::History one{copy[0]};
    Undo().LoadHistory(&one);
    EXPECT_EQ(Undo().m_LLElt.size(), 1u);
    EXPECT_EQ(Undo().m_CurrentIndex, 0) << "the shown snapshot stays inside the history";
    Undo().Undo();
    Undo().Redo();
    Undo().Kill();
    EXPECT_TRUE(Undo().m_LLElt.empty());
    Undo().AddNewEvent();
    EXPECT_TRUE(Undo().m_LLElt.empty()) << "an empty history records nothing";
}

// The graph keeps its lengths apart from its elements, and Copy Length onto a
// segment that has one only changes that length's group: both are moves, and a
// board put back has its lengths in the groups they had.
TEST_F(History, LengthsAndARegroupAreMovesThatUndoAndRedoPutBack)
{
    const Vector2 a{100, 100}, b{200, 100}, c{100, 300}, d{200, 300}, e{400, 500}, f{500, 500};
    auto segment = [](Vector2 p, Vector2 q) {
        return ElementBase::Make<Elements::ElementLineSegment>(p, q, EltState::Starter);
    };
    auto given = [](Vector2 p, Vector2 q, int group) {
        auto length = ElementBase::Make<Elements::ElementLength>(p, q, EltState::Starter, false);
        length->SetGroupID(group);
        return length;
    };
    auto& level = Play(LevelOf({Pnt(900, 700, EltState::Target), Pnt(a.x, a.y), Pnt(b.x, b.y), Pnt(c.x, c.y),
                                Pnt(d.x, d.y), segment(a, b), segment(c, d), given(a, b, 3), given(c, d, 5)}));
    const auto& lengths = *level.elementGraphManager->elementLengthManager;
    // The group of the length on p-q; -2 when there is none.
    auto groupOn = [&lengths](Vector2 p, Vector2 q) {
        const auto length = lengths.FindSegmentLength(p, q);
        return length ? length->m_GroupID : -2;
    };
    const int first = groupOn(a, b);
    const int second = groupOn(c, d);
    ASSERT_GE(first, 0);
    ASSERT_NE(first, second);

    // A length of a group of its own, inserted as Create Length does.
    Build(ElementBase::Make<Elements::ElementLength>(e, f, EltState::Constructed, true));
    Frame();
    EXPECT_EQ(level.moveCounter, 1) << "a new length is a move";
    Rules::RlCopyLength tool;
    tool.elementLenSrc = lengths.FindSegmentLength(a, b);
    tool.elementSegDest = segment(c, d);
    ASSERT_TRUE(tool.ExecuteRule(*level.elementGraphManager, {}));
    EXPECT_EQ(lengths.m_LEltLength.size(), 3u) << "regrouped, not added";
    Frame();
    EXPECT_EQ(level.moveCounter, 2) << "the regroup is a move";

    struct Step {
        bool undo;
        int onCD;
        bool newLength;
        int moves;
    };
    const Step steps[] = {{true, second, true, 1},  {false, first, true, 2},  {true, second, true, 1},
                          {true, second, false, 0}, {false, second, true, 1}, {false, first, true, 2}};
    for (const Step& step : steps) {
        if (step.undo) {
            Undo().Undo();
        } else {
            Undo().Redo();
        }
        SCOPED_TRACE(::testing::Message() << (step.undo ? "undo" : "redo") << " to snapshot " << Undo().m_CurrentIndex);
        EXPECT_EQ(groupOn(a, b), first) << "the level's own length stays";
        EXPECT_EQ(groupOn(c, d), step.onCD);
        EXPECT_EQ(lengths.FindSegmentLength(e, f) != nullptr, step.newLength);
        EXPECT_EQ(level.moveCounter, step.moves);
    }
}

TEST_F(History, ALengthBuiltAfterAnUndoIsPickedAsItselfNotAsALengthPutBack)
{
    auto& level = Play(LevelOf({Pnt(900, 700, EltState::Target), Pnt(100, 100), Pnt(300, 100)}));
    auto& graph = *level.elementGraphManager;
    const auto& lengths = graph.elementLengthManager->m_LEltLength;
    // Points drawn and erased again keep their numbers: the board put back from
    // the history is numbered lower than it was built.
    for (const float x : {500.0f, 600.0f}) {
        auto point = Pnt(x, 500);
        Build(point);
        ASSERT_TRUE(graph.RemoveElt(point));
    }
    Build(
        ElementBase::Make<Elements::ElementLength>(Vector2{100, 100}, Vector2{300, 100}, EltState::Constructed, false));
    ASSERT_EQ(lengths.size(), 1u);
    const std::string firstId = lengths.back()->m_ID;
    const int firstNumber = graph.idCount - 1;
    Undo().AddNewEvent();
    Build(Pnt(700, 300));
    Undo().AddNewEvent();
    Undo().Undo();
    ASSERT_EQ(lengths.size(), 1u);
    ASSERT_LE(graph.idCount, firstNumber);

    // New lengths, until one is given the id the first one had when it got its colour.
    for (float y = 200; graph.idCount <= firstNumber && y < 700; y += 50) {
        Build(
            ElementBase::Make<Elements::ElementLength>(Vector2{500, y}, Vector2{700, y}, EltState::Constructed, false));
    }
    ASSERT_TRUE(std::any_of(lengths.begin(), lengths.end(), [&firstId](const auto& l) { return l->m_ID == firstId; }));
    auto& picking = *graph.elementColorCollisionManager;
    const ElementBase::ElementList all = graph.GetFullElements(true);
    for (const auto& length : lengths) {
        // The picture paints each length in its colour: a tap on it reads that colour.
        const auto picked = picking.GetEltFromHashColor(length->GetColorID(), all);
        EXPECT_EQ(picked ? picked->m_ID : "nothing", length->m_ID);
    }
}

} // namespace
} // namespace Mirabon::Zovudedu::Core::Levels::Testing

namespace Mirabon::Zovudedu::Core::Levels::Testing {
namespace {

using Zovudedu::Display::Buttons::ButtonManager;

TEST_F(History, TheButtonsAreRegisteredForConstructionOutsideTheTowerAndDoorScenes)
{
    auto manager = Platform::Engine::GameObject::Create("Buttons")->AddComponent<ButtonManager>();
    struct Case {
        LevelController::Mode mode;
        LevelController::InputMode input;
        bool registered;
    };
    const Case cases[] = {{LevelController::Mode::Play, LevelController::InputMode::Rule, true},
                          {LevelController::Mode::Editor, LevelController::InputMode::Rule, true},
                          {LevelController::Mode::Play, LevelController::InputMode::Combo, false},
                          {LevelController::Mode::Porte, LevelController::InputMode::Rule, false}};
    for (const auto& c : cases) {
        auto lvl = LevelOf({});
        lvl->inputMode = c.input;
        Play(lvl, c.mode);
        EXPECT_EQ(manager->ButtonExists("Undo"), c.registered) << static_cast<int>(c.mode) << static_cast<int>(c.input);
        EXPECT_EQ(manager->ButtonExists("Redo"), c.registered);
        EXPECT_EQ(manager->ButtonExists("SwitchMode"), c.mode == LevelController::Mode::Editor);
        loop->Step(0.125);
        board->Kill();
        manager->RemoveButton("SwitchMode");
        loop->Step(0.125);
        EXPECT_FALSE(manager->ButtonExists("Undo")) << "killed with the history";
    }
}

} // namespace
} // namespace Mirabon::Zovudedu::Core::Levels::Testing
