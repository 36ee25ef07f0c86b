/*
 * Keeps the undo history as cloned copies of the current board's elements. Init takes the first
 * step, and AddNewEvent then adds one when the live board differs from the step at m_Index.
 */
#include "game/levels/UndoManager.h"

#include "game/elements/ElementBase.h"
#include "game/elements/ElementGraphManager.h"
#include "game/levels/LevelController.h"

namespace Mirabon::Zovudedu::Core::Levels {

namespace {

const Elements::ElementGraphManager* CurrentGraph()
{
    const LevelController* level = LevelController::instance;
    return level ? level->elementGraphManager.get() : nullptr;
}

UndoManager::Step CopyOf(const Elements::ElementGraphManager& graph)
{
    UndoManager::Step step;
    for (const auto& elt : graph.m_LElt) {
        // Cloned so that later moves on the board leave the step unchanged. Null entries are
        // skipped here and in the live list alike, so the two can be compared.
        if (elt) {
            step.push_back(elt->Clone());
        }
    }
    return step;
}

} // namespace

void UndoManager::Init()
{
    m_LStep.clear();
    m_Index = -1;
    // Without a graph the history stays empty at -1, and AddNewEvent does nothing until Init
    // succeeds.
    if (const auto* graph = CurrentGraph()) {
        m_LStep.push_back(CopyOf(*graph));
        m_Index = 0;
    }
}

void UndoManager::AddNewEvent()
{
    const auto* graph = CurrentGraph();
    if (m_LStep.empty() || !graph || m_Index < 0 || m_Index >= GetNbStep()) {
        return;
    }
    // Shares the elements instead of cloning them, since this list serves only the comparison.
    Step live;
    for (const auto& elt : graph->m_LElt) {
        if (elt) {
            live.push_back(elt);
        }
    }
    if (Elements::ElementBase::EltListComparaisonSamePlace(true, m_LStep[static_cast<size_t>(m_Index)], live)) {
        return;
    }
    // With five steps and m_Index 2, this keeps three, the copy makes four, and m_Index becomes 3.
    m_LStep.resize(static_cast<size_t>(m_Index) + 1);
    m_LStep.push_back(CopyOf(*graph));
    m_Index = GetNbStep() - 1;
}

} // namespace Mirabon::Zovudedu::Core::Levels
