/*
 * Builds an editor menu around one board element and turns clicks on its child buttons into edits
 * of that element. The constructor picks the children from the element's type, and their handlers
 * go through WhileAlive because the shared child buttons can outlive the menu. Handlers on the
 * menu itself share the drag flag, which tells a drag from a click at release. Graph changes reach
 * the current level through CurrentGraph, and deletion also updates the surrounding menu or the
 * button manager.
 */
#include "game/construction/buttons/ButtonElement.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/foundation/buttons/ButtonManager.h"
#include "game/foundation/input/MouseController.h"
#include "game/levels/play/LevelController.h"
#include "game/levels/play/UndoManager.h"

namespace Mirabon::Zovudedu::Display::Buttons {

using Core::Elements::ElementCargoLine;
using Core::Elements::ElementLength;
using Core::Elements::ElementMacaron;
using Core::Levels::LevelController;

std::vector<std::pair<Utilities::ColorManager::ColorEnumHSV, std::string>>
ButtonEnumNames<Utilities::ColorManager::ColorEnumHSV>::Members()
{
    using C = Utilities::ColorManager::ColorEnumHSV;
    // NbColors and Undefined are listed beside the ten colours, so clicking on from gris passes
    // through both before wrapping to beige.
    return {{C::beige, "beige"}, {C::rouge, "rouge"},       {C::orange, "orange"},
            {C::sable, "sable"}, {C::vin, "vin"},           {C::jaune, "jaune"},
            {C::bleu, "bleu"},   {C::vert, "vert"},         {C::turquoise, "turquoise"},
            {C::gris, "gris"},   {C::NbColors, "NbColors"}, {C::Undefined, "Undefined"}};
}

namespace {

Core::Elements::ElementGraphManager* CurrentGraph()
{
    // Looked up anew on each call, so a handler that fires with no level gets null and skips its
    // graph work.
    LevelController* level = LevelController::instance;
    return level ? level->elementGraphManager.get() : nullptr;
}

} // namespace

template <class F>
std::function<void()> ButtonElement::WhileAlive(F&& body)
{
    // Captures a weak handle instead of this. Both the lock and the pointer behind it must hold
    // before the body runs; the cast fits because the handle was taken from this ButtonElement.
    return [self = SelfRef(), body = std::forward<F>(body)] {
        if (const auto s = self.lock(); s && *s) {
            body(*static_cast<ButtonElement*>(*s));
        }
    };
}

// The base is initialised before the element member, so elt still holds its object when the name
// is read. After the move elt is empty, which is why the body tests element.
ButtonElement::ButtonElement(std::shared_ptr<ElementBase> elt, Vector2 position, Vector2 size)
    : ButtonMenu(elt ? elt->m_NameElt : std::string(), position, size), element(std::move(elt))
{
    state = std::make_shared<ButtonValue<ElementBase::State>>(element ? element->m_State : ElementBase::State::Starter,
                                                              "State", Rect{0.0f, 0.0f, 0.0f, 0.0f}, true, false);
    deleteButton = std::make_shared<Button>("Delete");
    AddButton(state);
    AddButton(deleteButton);
    if (element && dynamic_cast<const ElementLength*>(element.get())) {
        AddColorButton(false);
    }
    if (element && dynamic_cast<const ElementMacaron*>(element.get())) {
        AddColorButton(true);
    }
    if (element && dynamic_cast<const ElementCargoLine*>(element.get())) {
        AddMacaronButton();
    }
    deleteButton->InputUp.Add(WhileAlive([](ButtonElement& me) { me.DeleteElement(); }));
    state->InputUp.Add(WhileAlive([](ButtonElement& me) {
        if (me.element) {
            // The value is read at click time, after the button has stepped, so one click applies
            // the next state.
            me.element->SetState(me.state->GetValue(), true);
            me.element->m_IsSelected = false;
        }
    }));

    // The menu's own handlers were added first; these run after them.
    // A press that ended without a click (the pointer outran the button) must not
    // leave its drag to undo the next click's toggle.
    InputDown.Add([this] { drag = false; });
    Input.Add([this] {
        drag = true;
        if (const auto* mc = Input::MouseController::Instance()) {
            // Laid out in a menu, the button sits its inset away from its position:
            // its centre, not its position, goes under the pointer.
            SetPosition(PixelToPctgScreen(mc->m_CurrentEvt.m_RealPos - PixelInset()));
        }
    });
    OnInputEnter.Add([this] {
        if (element) {
            element->m_IsSelected = true;
        }
    });
    OnInputExit.Add([this] {
        if (element) {
            element->m_IsSelected = false;
        }
    });
    InputUp.Add([this] {
        // The menu has already toggled on this release, so a second toggle restores the open or
        // closed state it had before the drag.
        if (drag) {
            ClickBtMenu(); // undoes the menu's own toggle
        }
        drag = false;
    });
}

ButtonElement::ColorEnumHSV ButtonElement::ColorOfGroup(int group)
{
    // Group 13 gives 13 % 10 = 3, sable, and 20 gives beige again. Negative groups are taken out
    // first because -1 % 10 is -1 in C++.
    return group < 0 ? ColorEnumHSV::beige : static_cast<ColorEnumHSV>(group % 10);
}

void ButtonElement::AddColorButton(bool macaron)
{
    auto colour = std::make_shared<ButtonValue<ColorEnumHSV>>(ColorOfGroup(element->m_GroupID), "Color",
                                                              Rect{0.0f, 0.0f, 0.0f, 0.0f}, true, false);
    // The handler is stored in the colour button itself; a shared pointer captured there would
    // keep the button alive in a cycle.
    const std::weak_ptr<ButtonValue<ColorEnumHSV>> weakColour = colour;
    colour->InputUp.Add(WhileAlive([weakColour, macaron](ButtonElement& me) {
        const auto c = weakColour.lock();
        if (!c || !me.element) {
            return;
        }
        me.element->SetGroupID(static_cast<int>(c->GetValue()));
        // m_HSV is read after SetGroupID, so a marker is painted with whatever colour it holds
        // once the group has changed; lengths are painted opaque black.
        me.element->SetSkinColor(macaron ? me.element->m_HSV.ComputeRGB(0.8f) : Color{0.0f, 0.0f, 0.0f, 1.0f});
        me.element->m_IsSelected = false;
    }));
    AddButton(colour);
}

void ButtonElement::AddMacaronButton()
{
    auto add = std::make_shared<Button>("Add Macaron");
    add->InputUp.Add(WhileAlive([](ButtonElement& me) {
        const auto* cargo = dynamic_cast<const ElementCargoLine*>(me.element.get());
        const auto support = cargo ? cargo->GetLineSupport() : nullptr;
        // A carrier without a support line gets no marker, but the selection is still cleared
        // below.
        if (support) {
            auto mac = ElementBase::Make<ElementMacaron>(*support);
            if (auto* graph = CurrentGraph()) {
                graph->AddElt(mac, 0, true, true);
            }
        }
        if (me.element) {
            me.element->m_IsSelected = false;
        }
    }));
    AddButton(add);
}

void ButtonElement::DeleteElement()
{
    // Removal may drop the last outside owner, so this reference keeps the object alive until
    // DestroyBt has returned.
    const std::shared_ptr<Button> self = shared_from_this();
    if (auto* graph = CurrentGraph()) {
        graph->RemoveElt(element, true);
    }
    if (auto* parent = dynamic_cast<ButtonMenu*>(Root())) {
        parent->RemoveButton(self);
        // A paged menu would go on showing the removed button: rebuild its page.
        if (static_cast<long long>(parent->m_LButton.size()) > parent->m_MaxElement) {
            parent->DecalList(0);
        } else {
            parent->ComputeBtPos();
        }
        const LevelController* level = LevelController::instance;
        // Recorded after the element has left the graph, so the step follows the deletion.
        if (level && level->undoManager) {
            level->undoManager->AddNewEvent();
        }
    } else if (const auto manager = ButtonManager::Instance()) {
        manager->RemoveButton(self);
    }
    DestroyBt();
}

} // namespace Mirabon::Zovudedu::Display::Buttons
