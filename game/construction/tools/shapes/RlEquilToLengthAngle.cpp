/*
 * Runs an equilateral triangle's powers from a pointer event or from a direct ExecuteRule call.
 * UpdateMouse only picks the triangle and moves the state on; ExecuteRule checks the list itself,
 * adds angles and then lengths, and plays the sound.
 */
#include "game/construction/tools/shapes/RlEquilToLengthAngle.h"

#include "game/construction/tools/shapes/RlFunc.h"
#include "game/construction/tools/shapes/ShapePicking.h"
#include "game/elements/ElementLengthManager.h"
#include "game/elements/shapes/ElementShapeTriEquil.h"
#include "game/levels/play/LevelController.h"

namespace Mirabon::Zovudedu::Core::Rules {

RlEquilToLengthAngle::RlEquilToLengthAngle() : RlBase("Equil To Length")
{
    m_Inst = this;
}

RlEquilToLengthAngle::~RlEquilToLengthAngle()
{
    // A later instance may have taken over m_Inst, so only the one still registered clears it.
    if (m_Inst == this) {
        m_Inst = nullptr;
    }
}

void RlEquilToLengthAngle::UpdateMouse()
{
    RlBase::UpdateMouse();
    if (m_State != State::Started) {
        return;
    }
    const auto triangle = ShapePicking::PickedShape("ElementShapeTriEquil");
    auto* graph = Levels::LevelController::GetGraphMgr();
    if (!triangle || graph == nullptr) {
        return;
    }
    // The state changes before the rule runs, because the rule reads its input from m_LEltClicked.
    SetState(State::JustFinished, triangle);
    ExecuteRule(*graph, m_LEltClicked);
}

bool RlEquilToLengthAngle::ExecuteRule(Graph& graph, const ElementList& elements)
{
    if (elements.size() != 1 || !elements[0] || !elements[0]->IsExactly<Elements::ElementShapeTriEquil>()) {
        return false;
    }
    const auto triangle = std::static_pointer_cast<Elements::ElementShapeTriEquil>(elements[0]);
    RlFunc::CreateActionAngleOnShape(triangle, graph);
    Elements::ElementLengthManager::CreateLengthOnShape(triangle);
    RlFunc::PlayShapePowerSound();
    return true;
}

} // namespace Mirabon::Zovudedu::Core::Rules
