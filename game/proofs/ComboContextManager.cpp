/*
 * Keeps the current selection of the board as a context and works out which lengths, angles and
 * macarons can be picked within it. InitNewContext merges or replaces the selection, clears the
 * old one through CancelCurrentContext, then starts the context action and marks the offered
 * elements Contextible. FindPreselectedElt derives those elements from the context and the graph,
 * so the context list must be set before it is called. RefreshFiltre recomputes them, while
 * RefreshContext drops a context whose elements have left the graph. The ContextFitWithCombo
 * overloads read the same state and answer false unless contextDefine is set.
 */
#include "game/proofs/ComboContextManager.h"

#include "game/construction/display/picking/SnapManager.h"
#include "game/elements/ElementFunction.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementKind.h"
#include "game/elements/ElementLengthManager.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/characters/ElementCharacterBase.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/elements/picking/ElementCollisionColorManager.h"
#include "game/elements/shapes/ElementShapeBase.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/ComboDefinitionBank.h"
#include "game/proofs/ComboDefinitionBase.h"
#include "game/proofs/ComboManager.h"
#include "game/proofs/definitions/ActionContext.h"
#include "game/proofs/effects/zones/ActionShowLengthZoneOncircle.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Core::Proofs {

using Elements::ElementKind;
using Elements::EltKind;
using State = Elements::ElementBase::State;

namespace {

using Event = Elements::Characters::Behaviour::BehaviorEvent;

// Null when there is no current level; callers then skip the timeline and carry on with the rest
// of their work.
Actions::ActionManager* MainTimeline()
{
    auto* level = Levels::LevelController::instance;
    return level != nullptr ? level->actionManager.get() : nullptr;
}

// Does nothing for a null element or one without a character or a behaviour, so callers need not
// check first.
void SendCharacterEvent(const Elements::ElementBase* element, Event::Name event)
{
    if (element == nullptr) {
        return;
    }
    if (const auto character = element->GetCharacter(); character && character->GetBehavior()) {
        character->GetBehavior()->SendEvent(Event(event));
    }
}

bool IsShape(const ComboContextManager::ElementPtr& e)
{
    return e && ElementKind::Is(*e, EltKind::Shape);
}
bool IsCarrier(const ComboContextManager::ElementPtr& e)
{
    return e && ElementKind::Is(*e, EltKind::CargoLine);
}

// The shape must not be null. One without an outline gives an empty list.
std::vector<Platform::Core::Vector2> Outline(const ComboContextManager::ElementPtr& shape)
{
    return shape->GetPntShape().value_or(std::vector<Platform::Core::Vector2>{});
}

void ResetInputNode()
{
    if (auto* combo = ComboManager::instance; combo != nullptr && combo->inputManager) {
        combo->inputManager->ResetInputNode();
    }
}

} // namespace

void ComboContextManager::SetDrawLength(bool value)
{
    if (auto* graph = Levels::LevelController::GetGraphMgr(); graph != nullptr && graph->elementColorCollisionManager) {
        graph->elementColorCollisionManager->SetDrawLength(value);
    }
}

// An empty selection leaves the current context alone; ending one takes CancelCurrentContext.
void ComboContextManager::InitNewContext(const ElementList& context)
{
    if (context.empty()) {
        return;
    }
    if (Elements::ElementBase::EltListComparaison(true, currentContextElements, context)) {
        return;
    }
    // A copy, because the selection may be reduced to its first element or joined with the current
    // one below.
    ElementList elements = context;
    // Only a defined context of one element that is not a carrier can be merged with the new
    // selection. In other cases the selection replaces the context as it stands.
    if (contextDefine && currentContextElements.size() == 1 && !IsCarrier(currentContextElements.front())) {
        // Refers into currentContextElements, so it must not be read once that list is assigned or
        // cleared.
        const ElementPtr& current = currentContextElements.front();
        const ElementPtr& first = context.front();
        if (IsShape(first) && IsShape(current) &&
            Elements::ElementFunction::IsSameArea(Outline(first), Outline(current))) {
            // The shape takes the old one's place quietly.
            if (first->GetCharacter()) {
                SendCharacterEvent(first.get(), Event::Name::OnTouched);
                currentContextElements = {first};
                // Has to follow the assignment above, since the search reads
                // currentContextElements. The running action and contextDefine are kept.
                filteredElements = FindPreselectedElt();
            }
            // Without a character on the new shape, the old shape simply stays the context.
            return;
        }
        // A shape stands alone, so the rest of the selection is dropped. An element of the same
        // class as the current one is joined to it, newest first: with a as the context, selecting
        // b gives {b, a}. Circles are never joined.
        if (IsShape(first) ||
            (!first->IsExactly<Elements::ElementCircle>() && ElementKind::SameClass(*current, *first))) {
            elements = {first};
            if (!IsShape(first)) {
                elements.insert(elements.end(), currentContextElements.begin(), currentContextElements.end());
            }
        }
    }
    // Must come after the merge, because it empties currentContextElements.
    CancelCurrentContext();

    currentContextElements = elements;
    actionContext = std::make_shared<Actions::ActionContext>(currentContextElements);
    contextDefine = actionContext->HasSomethingToShow();
    if (!contextDefine) {
        // The elements stay the context, undefined: nothing is highlighted or
        // selectable, and the same selection again changes nothing.
        actionContext.reset();
        return;
    }
    if (auto* timeline = MainTimeline()) {
        timeline->Add(actionContext);
    }
    filteredElements.clear();
    // A forced list takes precedence over the computed one.
    filteredElements = !forcedFilteredElements.empty() ? forcedFilteredElements : FindPreselectedElt();
    // Remembered for RefreshFiltre, which may then narrow the offer but not widen it. It is set
    // after the cancel above, which clears it.
    m_ContextForced = forcedFilteredElements;
    ResetInputNode();

    const bool oneCircle =
        currentContextElements.size() == 1 && currentContextElements.front()->IsExactly<Elements::ElementCircle>();
    bool drawLength = false;
    for (const auto& e : filteredElements) {
        e->SetState(State::Contextible, true);
        // For a single circle the offered elements are the lengths of its radii, and each also
        // gets its own zone action.
        if (oneCircle) {
            auto length = std::dynamic_pointer_cast<Elements::ElementLength>(e);
            if (auto* timeline = MainTimeline(); timeline != nullptr && length) {
                timeline->Add(std::make_shared<Actions::ActionShowLengthZoneOncircle>(length));
            }
        }
        // One length among the offered elements is enough to turn length drawing on.
        drawLength = drawLength || ElementKind::Is(*e, EltKind::Length);
    }
    SetDrawLength(drawLength);

    if (currentContextElements.size() == 2 && IsCarrier(currentContextElements[0]) &&
        IsCarrier(currentContextElements[1])) {
        // The opposite-angle tap shows its own effect instead.
        actionContext->Abort();
        // Only the action goes: contextDefine stays true and the filtered elements stay
        // Contextible, so the pair of carriers is still a working context.
        actionContext.reset();
    }
}

// Leaves no context and no offered elements, and can be called when there is none. The lists are
// read before they are cleared: the shape's character is sent to sleep and the element states are
// put back first.
void ComboContextManager::CancelCurrentContext()
{
    SetDrawLength(false);
    if (actionContext) {
        actionContext->Abort();
        actionContext.reset();
    }
    if (currentContextElements.size() == 1 && IsShape(currentContextElements.front()) &&
        currentContextElements.front()->GetCharacter()) {
        const ElementPtr& shape = currentContextElements.front();
        SendCharacterEvent(shape.get(), Event::Name::OnFallAsleep);
        if (auto* graph = Levels::LevelController::GetGraphMgr()) {
            // The graph may hold another object equal to this shape; its character has to fall
            // asleep as well.
            if (const auto inGraph = graph->FindIfEltAlreadyExistAndGetElt(shape, false); inGraph && inGraph != shape) {
                SendCharacterEvent(inGraph.get(), Event::Name::OnFallAsleep);
            }
        }
    }
    currentContextElements.clear();
    for (const auto& e : filteredElements) {
        // Only elements still Contextible go back to Constructed. One that has moved to another
        // state in the meantime keeps it.
        if (e && e->GetState() == State::Contextible) {
            e->SetState(State::Constructed, true);
        }
    }
    ComboDefinitionBank::CancelContextualActions();
    filteredElements.clear();
    m_ContextForced.clear();
    contextDefine = false;
    ResetInputNode();
}

// Updates the list alone; element states are not touched here.
void ComboContextManager::RefreshFiltre()
{
    // Without a context nothing is preselected, whatever the graph holds: every
    // insertion (each crossing point too) refreshes, mostly with none.
    if (currentContextElements.empty()) {
        filteredElements.clear();
        return;
    }
    const ElementList computed = FindPreselectedElt();
    if (m_ContextForced.empty()) {
        filteredElements = computed;
        return;
    }
    // The opposite-angle context offers its tapped angle alone: an insertion
    // (the opposite angle itself) must not widen it to every angle between the
    // two lines.
    filteredElements.clear();
    // With x forced and x, y, z computed, the result is x. If x is no longer among the computed
    // elements, nothing is offered.
    for (const auto& e : m_ContextForced) {
        if (std::find(computed.begin(), computed.end(), e) != computed.end()) {
            filteredElements.push_back(e);
        }
    }
}

// The kind and number of context elements pick the rule. A context that fits none of the cases,
// such as two lengths, gives an empty list.
ComboContextManager::ElementList ComboContextManager::FindPreselectedElt() const
{
    ElementList out;
    auto* graph = Levels::LevelController::GetGraphMgr();
    if (graph == nullptr || currentContextElements.empty()) {
        return out;
    }
    const auto& ctx = currentContextElements;
    if (ctx.size() == 1 && ctx[0]->IsExactly<Elements::ElementCircle>()) {
        const auto* lengths = graph->elementLengthManager.get();
        for (const auto& radius :
             graph->GetLSegRadiusFromCircle(static_cast<const Elements::ElementCircle&>(*ctx[0]))) {
            if (lengths != nullptr && radius) {
                // A radius for which no length is found is left out.
                if (auto length = lengths->FindSegmentLength(*radius)) {
                    out.push_back(length);
                }
            }
        }
        return out;
    }
    if (ctx.size() == 1 && IsShape(ctx[0])) {
        const auto& shape = static_cast<const Elements::ElementShapeBase&>(*ctx[0]);
        for (const auto& e : shape.GetListLength()) {
            out.push_back(e);
        }
        for (const auto& e : shape.GetListAngle()) {
            out.push_back(e);
        }
        for (const auto& e : shape.GetListMacaron()) {
            out.push_back(e);
        }
        return out;
    }
    // True when one side of the angle runs along the carrier's support line; a carrier without a
    // support matches no angle. The cast relies on callers having checked IsCarrier.
    auto along = [](const Elements::ElementAngleBase& angle, const ElementPtr& carrier) {
        const auto support = static_cast<const Elements::ElementCargoLine&>(*carrier).GetLineSupport();
        return support && angle.LineIsAlongOneSide(support->m_P1, support->m_P2);
    };
    if (ctx.size() == 1 && IsCarrier(ctx[0])) {
        for (const auto& angle : graph->GetLAngle()) {
            if (along(*angle, ctx[0])) {
                out.push_back(angle);
            }
        }
        return out;
    }
    if (ctx.size() == 2 && IsCarrier(ctx[0]) && IsCarrier(ctx[1])) {
        const bool parallel = static_cast<const Elements::ElementCargoLine&>(*ctx[0]).ArePara(
            static_cast<const Elements::ElementCargoLine*>(ctx[1].get()));
        for (const auto& angle : graph->GetLAngle()) {
            const bool a1 = along(*angle, ctx[0]);
            const bool a2 = along(*angle, ctx[1]);
            // Parallel carriers share no vertex, so an angle along either one will do. Otherwise
            // the angle must lie along both, which leaves the angles formed between the two lines.
            if (parallel) {
                if (a1) {
                    out.push_back(angle);
                }
                if (a2) {
                    out.push_back(angle);
                }
            } else if (a1 && a2) {
                out.push_back(angle);
            }
        }
    }
    return out;
}

// Only the first context element is compared, and by place rather than identity, so another object
// at the same place also fits. A definition without a base shape never fits.
bool ComboContextManager::ContextFitWithCombo(const ComboDefinitionShape& definition) const
{
    return contextDefine && !currentContextElements.empty() && definition.m_ShapeBase &&
           currentContextElements.front()->IsSamePlace(definition.m_ShapeBase.get());
}

// The argument only selects the overload; the answer depends on the context being exactly one
// circle.
bool ComboContextManager::ContextFitWithCombo(const ComboInputCircleSnake&) const
{
    return contextDefine && currentContextElements.size() == 1 && currentContextElements.front() &&
           currentContextElements.front()->IsExactly<Elements::ElementCircle>();
}

bool ComboContextManager::EltArePresentInContext(bool listIsTheSame, const ElementList& elements) const
{
    return Elements::ElementBase::EltListComparaison(listIsTheSame, currentContextElements, elements);
}

// An undefined context is not checked, so its elements may stay listed after leaving the graph.
void ComboContextManager::RefreshContext()
{
    auto* graph = Levels::LevelController::GetGraphMgr();
    if (!contextDefine || graph == nullptr) {
        return;
    }
    for (const auto& e : currentContextElements) {
        if (!graph->FindIfEltAlreadyExist(e, Display::SnapManager::AcceptSnap::All)) {
            // One lost element ends the whole context. The return must follow at once, because the
            // cancel clears the list this loop is walking.
            CancelCurrentContext();
            return;
        }
    }
}

} // namespace Mirabon::Zovudedu::Core::Proofs
