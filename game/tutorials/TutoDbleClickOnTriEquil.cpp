/*
 * Supplies the double-tap script with the board's first triangle, of whatever kind, and with angle
 * elements as what the tap reveals. Because SetsContext returns true, the base makes the triangle
 * the proof context before the blocked run's tap.
 */
#include "game/tutorials/TutoDbleClickOnTriEquil.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/shapes/ElementShapeTriBase.h"
#include "game/levels/play/LevelController.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Core::Tutorials {

using Levels::LevelController;

namespace {
constexpr std::size_t MaxAngles = 4;
constexpr std::size_t ShownAngles = 2;
} // namespace

std::shared_ptr<Elements::ElementShapeBase> TutoDbleClickOnTriEquil::FindShape()
{
    m_Triangle = FirstTriangle();
    return m_Triangle;
}

Vector2 TutoDbleClickOnTriEquil::ShapeBoardPos() const
{
    return m_Triangle ? m_Triangle->GetMidPos() : Vector2{0.0f, 0.0f};
}

bool TutoDbleClickOnTriEquil::FindTargetForAction()
{
    const auto* graph = LevelController::GetGraphMgr();
    // Four angles still leave something to show; a fifth rules the target out.
    return TutoControl::FindTargetForAction() && m_Triangle && graph != nullptr &&
           graph->GetElementFromType<Elements::ElementAngleBase>().size() <= MaxAngles;
}

std::size_t TutoDbleClickOnTriEquil::CountShown() const
{
    const auto* graph = LevelController::GetGraphMgr();
    return graph != nullptr ? graph->GetElementFromType<Elements::ElementAngleBase>().size() : 0;
}

void TutoDbleClickOnTriEquil::RemoveShownProperties(std::size_t added)
{
    auto* graph = LevelController::GetGraphMgr();
    if (graph == nullptr) {
        return;
    }
    const auto angles = graph->GetElementFromType<Elements::ElementAngleBase>();
    if (angles.size() <= 3) {
        return;
    }
    // At most two angles are taken from the back of the copied list. With 3 before the tap and 5
    // after, indices 4 and 3 go and the first three stay. At least four entries are present here,
    // so the index cannot wrap.
    for (std::size_t i = 0; i < std::min(ShownAngles, added); ++i) {
        graph->RemoveElt(angles[angles.size() - 1 - i], false);
    }
}

} // namespace Mirabon::Zovudedu::Core::Tutorials
