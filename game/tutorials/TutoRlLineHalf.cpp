/*
 * Shows how to draw a half-line by dragging from one point through a second and beyond it, using
 * two pairs of points. ChoosePoints fixes the pairs and computes both drag ends once.
 * FindTargetForAction then inspects the board and moves the demonstration to the second pair when
 * the first is done, and the drag getters follow that state.
 */
#include "game/tutorials/TutoRlLineHalf.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/levels/play/LevelController.h"

namespace Mirabon::Zovudedu::Core::Tutorials {

using Levels::LevelController;

namespace {
constexpr float Beyond = 100.0f;

// The point past b on the line from a, in board units; b itself when a and b meet.
Vector2 Past(const TutoDrawToolBase::PointPtr& a, const TutoDrawToolBase::PointPtr& b)
{
    if (!a || !b) {
        return {0.0f, 0.0f};
    }
    // With a at (0, 0) and b at (30, 40), the length is 50, the direction (0.6, 0.8) and the
    // result (90, 120).
    const Vector2 d = b->m_Pos - a->m_Pos;
    const float length = d.magnitude();
    const Vector2 u = length > 0.00001f ? d / length : Vector2{0.0f, 0.0f};
    return b->m_Pos + u * Beyond;
}
// The carrier files the goal's half-lines in its outer slots too; only a drawn
// one counts.
bool HoldsDrawnHalfLine(const Elements::ElementCargoLine& carrier)
{
    // Appended targets sit at the end of the list and are left out: with five entries and two
    // appended, slots 0 and 2 are the outer ones.
    const auto slots = carrier.m_LSubElt.size() - static_cast<std::size_t>(carrier.AppendedTargetCount());
    if (slots < 2) {
        return false;
    }
    for (const auto& piece : {carrier.m_LSubElt[0], carrier.m_LSubElt[slots - 1]}) {
        if (piece && !piece->IsTarget()) {
            return true;
        }
    }
    return false;
}
} // namespace

void TutoRlLineHalf::ChoosePoints()
{
    m_StateMove = StateMove::Line1;
    std::vector<PointPtr> points;
    if (const auto* graph = LevelController::GetGraphMgr()) {
        points = graph->GetTriLPoint(Elements::ElementGraphManager::AcceptSnap::NoTarget);
    }
    m_P1 = PointAt(points, 0);
    m_P2 = PointAt(points, 1);
    m_P3 = PointAt(points, 2);
    m_P4 = PointAt(points, 3);
    m_EndPosL1 = Past(m_P1, m_P2);
    m_EndPosL2 = Past(m_P3, m_P4);
}

bool TutoRlLineHalf::FindTargetForAction()
{
    if (!m_P1 || !m_P2 || !m_P3 || !m_P4) {
        return false;
    }
    if (const auto* graph = LevelController::GetGraphMgr()) {
        const auto carrier = std::dynamic_pointer_cast<Elements::ElementCargoLine>(graph->GetCargoFromElt(m_P1.get()));
        if (carrier && carrier->GetNbHalfLine() > 0 && HoldsDrawnHalfLine(*carrier)) {
            // Only ChoosePoints sets Line1 again, so erasing the half-line later does not bring
            // the first pair back. BeforeStep relies on this side effect and ignores the returned
            // value.
            m_StateMove = StateMove::Line2;
        }
    }
    return NoTargetComplete();
}

Vector2 TutoRlLineHalf::GetDragPosStart() const
{
    return Std(m_StateMove == StateMove::Line2 ? m_P3 : m_P1);
}

Vector2 TutoRlLineHalf::GetDragPosEnd() const
{
    return Std(m_StateMove == StateMove::Line2 ? m_EndPosL2 : m_EndPosL1);
}

} // namespace Mirabon::Zovudedu::Core::Tutorials
