/*
 * Runs the menu through which the editor turns area selection on and off. A click opens it with
 * the select-all button and the radius field and switches the selector on; a non-empty selection
 * then swaps that button for one element menu per selected element. The selector's event and the
 * select-all button both end in Refresh, and a click in either open state closes the menu again.
 */
#include "game/construction/buttons/ButtonSelector.h"

#include "game/construction/display/input/InputRuleManager.h"
#include "game/construction/display/picking/SelectorManager.h"
#include "game/construction/buttons/ButtonElement.h"
#include "game/levels/play/LevelController.h"

#include <typeinfo>

namespace Mirabon::Zovudedu::Display::Buttons {

using Core::Levels::LevelController;

ButtonSelector::ButtonSelector(std::shared_ptr<Core::Display::SelectorManager> selector, Vector2 position, Vector2 size)
    : ButtonMenu("Selector", position, size), m_Selec(std::move(selector))
{
    m_MaxElement = 9;
    releaseTime = 0.25f;
    if (m_Selec) {
        // The selector may outlive the menu: the handler checks that it lives.
        m_SelectionToken = m_Selec->m_OnSelection.Add([self = SelfRef()] {
            if (const auto s = self.lock(); s && *s) {
                static_cast<ButtonSelector*>(*s)->Refresh();
            }
        });
    }
    // The field starts from the selector's own distance; 50 is used only when there is no
    // selector.
    m_BtRayon = std::make_shared<ButtonValue<float>>(m_Selec ? m_Selec->m_SelectDistance : 50.0f, "Rayon",
                                                     Vector2{0.0f, 0.0f}, m_BtSize, true, false);
    m_Orientation = ORIENTATION::VERTI;
    SetDragable(*this, true, true);
    // After the menu's own toggle.
    InputUp.Add([this] { ClickSelector(); });
    // The field is the master value: each update copies it to the selector, so a distance set
    // directly on the selector is overwritten.
    onUpdate.Add([this] {
        if (m_Selec) {
            m_Selec->m_SelectDistance = m_BtRayon->GetValue();
        }
    });
}

ButtonSelector::~ButtonSelector()
{
    // The selector is shared and may live on, so the handler is withdrawn with the token kept by
    // the constructor.
    if (m_Selec) {
        m_Selec->m_OnSelection.Remove(m_SelectionToken);
    }
}

void ButtonSelector::ClickSelector()
{
    if (m_State == State::Closed) {
        m_BtSelectAll = std::make_shared<Button>("Select All", Vector2{0.0f, 0.0f}, m_BtSize);
        m_BtSelectAll->InputUp.Add([self = SelfRef()] {
            if (const auto s = self.lock(); s && *s) {
                static_cast<ButtonSelector*>(*s)->SelectAllElements();
            }
        });
        AddButton(m_BtSelectAll);
        // The last closing hid and greyed it before it left the list.
        m_BtRayon->SetIsVisible(true);
        m_BtRayon->SetIsGreyed(false);
        AddButton(m_BtRayon);
        if (LevelController* level = LevelController::instance; level && level->inputRuleManager) {
            level->inputRuleManager->SetFuncMode(Core::Display::InputRuleManager::Mode::Select);
        }
        if (m_Selec) {
            m_Selec->m_IsActive = true;
        }
        m_State = State::Selecting;
        return;
    }
    // Reached from Selecting and Selected alike.
    if (m_Selec) {
        m_Selec->m_IsActive = false;
    }
    // Off the list only: the children keep their parent link.
    m_LButton.clear();
    m_State = State::Closed;
}

void ButtonSelector::Refresh()
{
    // An empty selection changes nothing: the menu keeps its state and its buttons, and the
    // selector is not switched off.
    if (!m_Selec || m_Selec->m_LEltSelected.empty()) {
        return;
    }
    m_Selec->m_IsActive = false;
    m_State = State::Selected;
    if (m_BtSelectAll) {
        RemoveButton(m_BtSelectAll);
    }
    // The old element menus go first, otherwise a repeated Refresh would add a second set below
    // them.
    CleanEltButtons();
    const auto selection = m_Selec->m_LEltSelected;
    for (const auto& elt : selection) {
        AddButton(std::make_shared<ButtonElement>(elt, Vector2{0.0f, 0.0f}, Vector2{0.0f, 0.0f}));
    }
}

void ButtonSelector::SelectAllElements()
{
    if (m_Selec) {
        m_Selec->SelectAllElements();
    }
    // Selecting everything raises no selection event, so the list is rebuilt by a direct call.
    Refresh();
}

void ButtonSelector::CleanEltButtons()
{
    // A copy, because RemoveButton takes entries out of the menu's list during the loop.
    const std::vector<ButtonPtr> children = m_LButton;
    for (const ButtonPtr& child : children) {
        if (!child) {
            continue;
        }
        const Button& b = *child;
        // An exact class match: a menu of a class derived from ButtonElement would stay listed.
        if (typeid(b) == typeid(ButtonElement)) {
            RemoveButton(child);
        }
    }
}

} // namespace Mirabon::Zovudedu::Display::Buttons
