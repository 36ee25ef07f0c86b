/*
 * Supplies the double-tap script with the board's first parallelogram and with ElementMacaron as
 * the kind of element the tap reveals. The base calls FindShape at the start, CountShown around
 * the tap and RemoveShownProperties at the hand-over.
 */
#include "game/tutorials/TutoDbleClickOnParallelogram.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/elements/shapes/ElementShapeQuadParallelogram.h"
#include "game/levels/play/LevelController.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Core::Tutorials {

using Levels::LevelController;

namespace {
// Serves both as the count at which the tutorial has nothing left to show and as the most that are
// removed afterwards.
constexpr std::size_t ShownMarkers = 4;
}

std::shared_ptr<Elements::ElementShapeBase> TutoDbleClickOnParallelogram::FindShape()
{
    // Cleared first, so a shape from an earlier start is not kept when the board has none now.
    m_Parallelogram = nullptr;
    if (const auto* graph = LevelController::GetGraphMgr()) {
        for (const auto& shape : graph->GetElementFromType<Elements::ElementShapeQuadParallelogram>()) {
            if (shape) {
                m_Parallelogram = shape;
                break;
            }
        }
    }
    return m_Parallelogram;
}

Vector2 TutoDbleClickOnParallelogram::ShapeBoardPos() const
{
    return m_Parallelogram ? m_Parallelogram->m_Middle : Vector2{0.0f, 0.0f};
}

bool TutoDbleClickOnParallelogram::FindTargetForAction()
{
    const auto* graph = LevelController::GetGraphMgr();
    return TutoControl::FindTargetForAction() && m_Parallelogram && graph != nullptr &&
           graph->GetElementFromType<Elements::ElementMacaron>().size() < ShownMarkers;
}

std::size_t TutoDbleClickOnParallelogram::CountShown() const
{
    const auto* graph = LevelController::GetGraphMgr();
    return graph != nullptr ? graph->GetElementFromType<Elements::ElementMacaron>().size() : 0;
}

void TutoDbleClickOnParallelogram::RemoveShownProperties(std::size_t added)
{
    auto* graph = LevelController::GetGraphMgr();
    if (graph == nullptr) {
        return;
    }
    const auto markers = graph->GetElementFromType<Elements::ElementMacaron>();
    if (markers.size() < ShownMarkers) {
        return;
    }
    // Sides that already had their marker get none from the tap: those stay.
    for (std::size_t i = 0; i < std::min(ShownMarkers, added); ++i) {
        graph->RemoveElt(markers[markers.size() - 1 - i], false);
    }
}

} // namespace Mirabon::Zovudedu::Core::Tutorials
