#pragma once
// The undo history of a level: copies of the construction graph, one recorded per
// move.

#include <memory>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
}

namespace Mirabon::Zovudedu::Core::Levels {

class UndoManager {
public:
    using Step = std::vector<std::shared_ptr<Elements::ElementBase>>;

    std::vector<Step> m_LStep;
    // The step the board shows; -1 while the history is empty.
    int m_Index = -1;

    // Starts the history with the current board's graph as its only step.
    void Init();
    // Records the current graph as a new step when it differs from the current
    // step, dropping the steps after it first; nothing while the history is empty.
    void AddNewEvent();
    int GetNbStep() const { return static_cast<int>(m_LStep.size()); }
};

} // namespace Mirabon::Zovudedu::Core::Levels
