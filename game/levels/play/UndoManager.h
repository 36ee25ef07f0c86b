#pragma once
// The snapshot history of one board, the coins earned between snapshots, and the
// Undo and Redo buttons. The only place that changes the board's move counter:
// a new snapshot counts a move while the level is started, undo takes back the
// move its snapshot counted, redo counts it again. A snapshot is recorded only
// when its owner asks (AddNewEvent).

#include <memory>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
class ElementGraphManager;
}

namespace Mirabon::Zovudedu::Display::Buttons {
class Button;
}

namespace Mirabon::Zovudedu::Core::Levels {

class LevelController;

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
    void AddCoinsGain(int nb) { m_CrtCoinsGain += nb; }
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

    static ElementList GetLEltFromGraph(const Elements::ElementGraphManager& graph);
    static ElementList CloneLEltFromGraph(const Elements::ElementGraphManager& graph);
    // Carriers stand for their pieces; then every element of one list pairs with a
    // distinct one of the other at the same place in the same state.
    static bool IsSameBoard(const ElementList& a, const ElementList& b);

    LevelController& levelController() const { return m_LevelController; }
    int CoinsGainSinceLastEvent() const { return m_CrtCoinsGain; }
    const std::vector<int>& CoinsGain() const { return m_LCoinsGain; }

    // The snapshot the board shows.
    int m_CurrentIndex = 0;
    // Oldest first, each of clones; the first one is recorded by the board's Load.
    History m_LLElt;
    std::shared_ptr<Zovudedu::Display::Buttons::Button> m_BtUndo;
    std::shared_ptr<Zovudedu::Display::Buttons::Button> m_BtRedo;

private:
    // Puts clones of the snapshot on the board, with target test and draw-on.
    void RestoreBoard(const ElementList& snapshot);
    // Whether recording snapshot `index` counted a move.
    bool CountedMove(int index) const;

    LevelController& m_LevelController;
    // Entry i: the coins earned between snapshot i and snapshot i + 1.
    std::vector<int> m_LCoinsGain{0};
    // Entry i: whether snapshot i counted a move; missing entries counted none.
    std::vector<bool> m_LCountedMove;
    int m_CrtCoinsGain = 0;
};

} // namespace Mirabon::Zovudedu::Core::Levels
