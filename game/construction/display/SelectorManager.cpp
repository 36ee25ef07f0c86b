/*
 * Fills the selection with the current board's elements, adding the existing pieces of a carrier
 * right after it.
 */
#include "game/construction/display/SelectorManager.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/cargo/ElementCargoBase.h"
#include "game/levels/LevelController.h"

namespace Mirabon::Zovudedu::Core::Display {

void SelectorManager::SelectAllElements()
{
    // Cleared before the checks, so without a level or graph the selection ends up empty instead
    // of keeping old elements.
    m_LEltSelected.clear();
    const Levels::LevelController* level = Levels::LevelController::instance;
    if (!level || !level->elementGraphManager) {
        return;
    }
    for (const auto& elt : level->elementGraphManager->m_LElt) {
        if (!elt) {
            continue;
        }
        m_LEltSelected.push_back(elt);
        if (const auto* cargo = dynamic_cast<const Elements::ElementCargoBase*>(elt.get())) {
            for (const auto& piece : cargo->GetLExistingSubElt()) {
                m_LEltSelected.push_back(piece);
            }
        }
    }
}

} // namespace Mirabon::Zovudedu::Core::Display
