/*
 * Runs the area selection of the level editor. Update hands control between the selector and the
 * construction tools, follows the mouse and, on a press, refills the selection through the snap
 * manager before raising the event. Draw shows the pick radius around the position Update stored
 * last, and SelectAllElements fills the same list straight from the graph.
 */
#include "game/construction/display/picking/SelectorManager.h"

#include "game/construction/display/picking/SnapManager.h"
#include "game/construction/tools/RuleManager.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/cargo/ElementCargoBase.h"
#include "game/foundation/display/GUIDraw.h"
#include "game/foundation/display/ScreenManager.h"
#include "game/foundation/input/MouseController.h"
#include "game/foundation/input/MouseFinger.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/play/LevelController.h"

namespace Mirabon::Zovudedu::Core::Display {

using Utilities::GUIUtility;

// The snap manager is taken from the level here and not looked up again.
SelectorManager::SelectorManager(Levels::LevelController* inst)
    : levelController(inst), snapManager(inst != nullptr ? inst->snapManager : nullptr)
{
}

void SelectorManager::Update()
{
    Rules::RuleManager* tools = Rules::RuleManager::instance;
    if (!m_IsActive) {
        // Applied on each update, so a tool state set elsewhere lasts only until the next one.
        if (tools != nullptr && !tools->isActive) {
            tools->isActive = true;
        }
        return;
    }
    if (tools != nullptr && tools->isActive) {
        tools->isActive = false;
    }
    if (const auto* mouse = Input::MouseController::Instance()) {
        // Followed without a press too, so the drawn circle stays with the pointer.
        m_Pos = mouse->m_CurrentEvt.m_RealPos;
    }
    // The reference screen in device pixels: a press in a letterbox margin picks nothing.
    const Platform::Core::Rect screen =
        GUIUtility::AdaptToScreenR(Zovudedu::Display::ScreenManager::ScreenStandard(), true);
    if (!Input::MouseFinger::TestButtonDown(screen)) {
        return;
    }
    // Cleared first: a press that finds nothing leaves an empty selection, and the event is still
    // raised.
    m_LEltSelected.clear();
    if (snapManager) {
        // The search works in board units, so the radius shrinks as the zoom grows: at zoom 2, 50
        // becomes 25.
        m_LEltSelected = snapManager->GetSnapLEltAllType(m_Pos, m_SelectDistance / GUIUtility::zoomFactor,
                                                         SnapManager::AcceptSnap::All);
    }
    if (!m_OnSelection.Empty()) {
        m_OnSelection.Invoke();
    }
}

void SelectorManager::Draw()
{
    if (!m_IsActive) {
        return;
    }
    // Screen units here, so the zoom plays no part.
    const float radius = m_SelectDistance * GUIUtility::AdaptScreenWidthFactor();
    Zovudedu::Display::GUIDraw::DrawCircle(GUIUtility::AdaptRealToScreen(m_Pos), radius, 3.0f, m_Color);
}

void SelectorManager::SelectAllElements()
{
    m_LEltSelected.clear();
    // A selector made without an owner falls back to the running level.
    const Levels::LevelController* level =
        levelController != nullptr ? levelController : Levels::LevelController::instance;
    if (!level || !level->elementGraphManager) {
        return;
    }
    for (const auto& elt : level->elementGraphManager->m_LElt) {
        if (!elt) {
            continue;
        }
        m_LEltSelected.push_back(elt);
        // Goes one level down: a piece's own pieces are not looked for.
        if (const auto* cargo = dynamic_cast<const Elements::ElementCargoBase*>(elt.get())) {
            for (const auto& piece : cargo->GetLExistingSubElt()) {
                m_LEltSelected.push_back(piece);
            }
        }
    }
}

} // namespace Mirabon::Zovudedu::Core::Display
