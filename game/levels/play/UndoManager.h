#pragma once
// The snapshot history of one board, the coins of each move, and the Undo and
// Redo buttons. The only place that changes the board's move counter:
// a new snapshot counts a move while the level is started, undo takes back the
// move its snapshot counted, redo counts it again. A snapshot is recorded only
// when its owner asks (AddNewEvent).

#include <memory>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
class ElementGraphManager;
class ElementPoint;
}

namespace Mirabon::Zovudedu::Display::Buttons {
class Button;
}

namespace Mirabon::Zovudedu::Core::Levels {

class LevelController;

// The coins of one move: those earned until its snapshot is recorded, then those
// its draw-on gathers and the goal points it completes pay, as it runs on after
// the recording, past later moves too.
struct MoveCoins {
    int gain = 0;
};

class UndoManager {
public:
    using ElementList = std::vector<std::shared_ptr<Elements::ElementBase>>;
    using History = std::vector<ElementList>;

    explicit UndoManager(LevelController& owner);
    ~UndoManager();
    UndoManager(const UndoManager&) = delete;
    UndoManager& operator=(const UndoManager&) = delete;

    // Makes both buttons; they are registered while the board builds in Rule input
    // mode outside the tower and door scenes.
    void Init();
    // Greys Redo at the last snapshot and Undo at the first; hides both once won.
    void Update();
    // Records the board as a new snapshot when it differs from the shown one,
    // dropping the snapshots after the shown one first.
    void AddNewEvent();
    void AddCoinsGain(int nb) { m_PendingMove->gain += nb; }
    // Books the coins to that move. False when the move is off the board (undone,
    // its redo gives them; dropped, nothing does): the wallet must not keep them.
    bool AddCoinsGain(int nb, const std::shared_ptr<MoveCoins>& move);
    // The move the next snapshot records: a draw-on made now is part of it.
    const std::shared_ptr<MoveCoins>& PendingMove() const { return m_PendingMove; }
    // A goal point the move's straight draw-on has just advanced, after the move
    // was recorded: the move's snapshot and those recorded since take the point as
    // it is now (once complete, paid, as the move holds its coins). A carrier put
    // back is not drawn on again to advance it.
    void KeepGoalPoint(const std::shared_ptr<MoveCoins>& move, const Elements::ElementPoint& point);
    void Undo();
    void Redo();
    void SetActive(bool active);
    // Empties the history and the coin list and takes both buttons off the manager.
    void Kill();
    // Every snapshot with every element cloned.
    History GetHistoryCopy() const;
    // Takes the history as it is (the shown index kept inside it); none changes
    // nothing.
    void LoadHistory(const History* history);

    // The graph's elements, then its lengths (kept in the length list, not among
    // the elements): a board put back brings its lengths back too.
    static ElementList GetLEltFromGraph(const Elements::ElementGraphManager& graph);
    static ElementList CloneLEltFromGraph(const Elements::ElementGraphManager& graph);
    // Carriers stand for their pieces; then every element of one list pairs with a
    // distinct one of the other at the same place in the same state, a length also
    // in the same group.
    static bool IsSameBoard(const ElementList& a, const ElementList& b);

    LevelController& levelController() const { return m_LevelController; }
    int CoinsGainSinceLastEvent() const { return m_PendingMove->gain; }

    // The snapshot the board shows.
    int m_CurrentIndex = 0;
    // The move a goal point completed now pays to; none, the pending move. A point
    // pays from its skin, which knows no move: the draw-on completing it names
    // its own for that time.
    std::shared_ptr<MoveCoins> m_PointMove;
    // Oldest first, each of clones; the first one is recorded by the board's Load.
    History m_LLElt;
    std::shared_ptr<Zovudedu::Display::Buttons::Button> m_BtUndo;
    std::shared_ptr<Zovudedu::Display::Buttons::Button> m_BtRedo;

private:
    // Puts clones of the snapshot on the board, with target test and draw-on.
    void RestoreBoard(const ElementList& snapshot);
    // Whether recording snapshot `index` counted a move.
    bool CountedMove(int index) const;
    // The coins of the move that recorded snapshot `index`.
    int CoinsOf(int index) const;

    LevelController& m_LevelController;
    // Entry i: the move that recorded snapshot i; missing or empty entries (the
    // first snapshot) gained none.
    std::vector<std::shared_ptr<MoveCoins>> m_LMoveCoins;
    // Entry i: whether snapshot i counted a move; missing entries counted none.
    std::vector<bool> m_LCountedMove;
    std::shared_ptr<MoveCoins> m_PendingMove = std::make_shared<MoveCoins>();
};

} // namespace Mirabon::Zovudedu::Core::Levels
