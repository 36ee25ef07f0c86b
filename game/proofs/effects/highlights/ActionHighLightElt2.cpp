/*
 * Brightens an element, or each existing piece of a cargo line, holds it for m_Duration and fades
 * it back. Shapes change through the _FactorAlpha of their mesh material, other elements through
 * their skin's alpha. GetHightLightAct builds the serie for one element; StartAction gathers these
 * in m_ActS and records the elements it marks in m_LEltContextible. EndAction uses that list to
 * give back state and width, and m_Ended lets it do so once per start.
 */
#include "game/proofs/effects/highlights/ActionHighLightElt2.h"

#include "game/elements/ElementBase.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementKind.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/skins/SkinEltBase.h"
#include "game/elements/skins/fx/SkinMeshEltBaseBehaviour.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionParallel.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/foundation/actions/ActionWait.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/effects/EffectTweens.h"

#include "platform/render/Material.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Actions {

using Core::Elements::ElementBase;
using Core::Elements::EltKind;
using Equations = Utilities::InterpolationUtility::Equations;
using State = ElementBase::State;

namespace {

bool IsShape(const ElementBase& e)
{
    return Core::Elements::ElementKind::Is(e, EltKind::Shape);
}

std::shared_ptr<Platform::Render::Material> MeshMaterial(const ElementBase* e)
{
    // A missing element, skin or mesh, or a mesh whose object isn't created yet, all give null, so
    // callers need just one test.
    const auto mesh = e != nullptr && e->m_SkinBase ? e->m_SkinBase->GetMeshBehaviour() : nullptr;
    return mesh && mesh->m_ObjectIsCreated ? mesh->GetMeshMaterial() : nullptr;
}

// The graph's own element at this one's place: proofs may hold a copy of a shape.
std::shared_ptr<ElementBase> RegisteredCopy(const std::shared_ptr<ElementBase>& e)
{
    // With no board or no match the element itself comes back, so a caller can use the result
    // without a fallback of its own.
    const auto* board = Core::Levels::LevelController::instance;
    if (board != nullptr && board->elementGraphManager) {
        if (auto held = board->elementGraphManager->FindIfEltAlreadyExistAndGetElt(e, true)) {
            return held;
        }
    }
    return e;
}

std::function<void(float)> FactorAlphaOf(std::weak_ptr<ElementBase> weak)
{
    // The material is looked up at each step instead of captured, so a mesh created while the
    // tween runs is picked up, and an element that is gone is passed over.
    return [weak](float v) {
        if (const auto material = MeshMaterial(weak.lock().get())) {
            material->SetFloat("_FactorAlpha", v);
        }
    };
}

std::function<void(float)> SkinAlphaOf(std::weak_ptr<ElementBase> weak)
{
    return [weak](float a) {
        if (const auto e = weak.lock(); e && e->m_SkinBase) {
            e->m_SkinBase->SetColorA(a);
        }
    };
}

} // namespace

ActionHighLightElt2::ActionHighLightElt2(ElementPtr elt, float duration) : m_Duration(duration), element(std::move(elt))
{
}

std::shared_ptr<ActionSerie> ActionHighLightElt2::GetHightLightAct(const ElementPtr& elt) const
{
    auto serie = std::make_shared<ActionSerie>();
    if (!elt) {
        return serie;
    }
    const bool shape = IsShape(*elt);
    if (shape) {
        serie->AddAction(MakeTween(Equations::Linear, 1.0f, 1.5f, 0.5f, FactorAlphaOf(RegisteredCopy(elt))));
    } else {
        // Starts from 0.25, the alpha that ResetSkin and EndAction restore.
        serie->AddAction(MakeTween(Equations::Linear, 0.25f, 1.0f, 0.1f, SkinAlphaOf(elt)));
    }
    // A duration of -1 means no end: the serie stops at the bright level, without the wait and the
    // fade back.
    if (m_Duration == -1.0f) {
        return serie;
    }
    // With m_Duration 2, a shape takes 0.5 + 2 + 0.35 = 2.85 s in all and another element 0.1 + 2
    // + 0.35 = 2.45 s.
    serie->AddAction(std::make_shared<ActionWait>(m_Duration));
    if (shape) {
        serie->AddAction(MakeTween(Equations::Linear, 1.5f, 1.0f, 0.35f, FactorAlphaOf(elt)));
    } else {
        serie->AddAction(MakeTween(Equations::Linear, 1.0f, 0.25f, 0.35f, SkinAlphaOf(elt)));
    }
    return serie;
}

void ActionHighLightElt2::StartAction()
{
    ActionBase::StartAction();
    m_Ended = false;
    m_DoAction = true;
    m_SaveData = 0.25f;
    // Emptied so that a second start doesn't carry over elements marked by an earlier one.
    m_LEltContextible.clear();
    m_ActS = std::make_shared<ActionSerie>();
    if (!element) {
        return;
    }
    element->SetSkinColor(m_Color);
    const auto mark = [this](const ElementPtr& e) {
        e->SetState(State::Contextible, true);
        if (e->m_SkinBase) {
            e->m_SkinBase->SetWidth(m_WidthContextible);
        }
        // Kept as shared pointers, so each marked element still exists when EndAction resets it.
        m_LEltContextible.push_back(e);
    };
    if (const auto cargo = std::dynamic_pointer_cast<Core::Elements::ElementCargoLine>(element)) {
        // In parallel, so that the pieces light up together; added straight to the serie they
        // would follow one another.
        auto group = std::make_shared<ActionParallel>();
        for (const auto& piece : cargo->GetLSubExistingElt<ElementBase>()) {
            group->AddAction(GetHightLightAct(piece));
            mark(piece);
        }
        m_ActS->AddAction(group);
    } else {
        m_ActS->AddAction(GetHightLightAct(element));
        mark(element);
    }
    m_ActS->StartAction();
}

bool ActionHighLightElt2::Update_LL()
{
    if (!m_DoAction || !m_ActS) {
        return false;
    }
    // Stepped before the duration is looked at, so an endless highlight still plays its
    // brightening, then stays alive with a finished serie.
    const bool running = m_ActS->Update();
    return m_Duration == -1.0f || running;
}

void ActionHighLightElt2::ResetSkin(const ElementPtr& elt) const
{
    if (!elt) {
        return;
    }
    if (!IsShape(*elt)) {
        elt->SetSkinColor({1.0f, 1.0f, 1.0f, 0.25f});
        if (elt->m_SkinBase) {
            elt->m_SkinBase->SetColorA(0.25f);
        }
        return;
    }
    const auto* board = Core::Levels::LevelController::instance;
    if (board != nullptr && board->actionManager) {
        // The fade back goes to the board's timeline because this action is ending and won't step
        // it any more.
        board->actionManager->Add(MakeTween(Equations::Linear, 2.5f, 1.0f, 0.25f, FactorAlphaOf(RegisteredCopy(elt))));
    }
}

void ActionHighLightElt2::EndAction()
{
    // Stop calls this directly and then ToTheEnd, so a further call may come from the timeline;
    // the flag keeps it from queuing a second fade back or resetting the elements again.
    if (m_Ended) {
        return;
    }
    m_Ended = true;
    m_DoAction = false;
    if (const auto cargo = std::dynamic_pointer_cast<Core::Elements::ElementCargoLine>(element)) {
        for (const auto& piece : cargo->GetLSubExistingElt<ElementBase>()) {
            ResetSkin(piece);
        }
    } else {
        ResetSkin(element);
    }
    // The width shrinks as the view zooms in: 10 at zoom 1, 5 at zoom 2. Below 1 it stays at 10,
    // and a factor of 0 can't divide.
    const float width = 10.0f / std::max(Utilities::GUIUtility::zoomFactor, 1.0f);
    // Walks the recorded list, not the cargo, so exactly the elements marked at the start are
    // reset even if the cargo's pieces have changed.
    for (const auto& e : m_LEltContextible) {
        e->SetState(State::Constructed, true);
        if (e->m_SkinBase) {
            e->m_SkinBase->SetWidth(width);
            e->m_SkinBase->SetColorA(0.25f);
        }
    }
    ActionBase::EndAction();
}

void ActionHighLightElt2::Abort()
{
    // m_ActS is null until StartAction, so an earlier abort goes straight to the base class.
    if (m_ActS) {
        m_ActS->Abort();
    }
    ActionBase::Abort();
}

void ActionHighLightElt2::Stop()
{
    // Cleared here as well, because EndAction returns early once m_Ended is set; Update_LL then
    // returns false even for a duration of -1.
    m_DoAction = false;
    EndAction();
    ToTheEnd();
}

} // namespace Mirabon::Zovudedu::Actions
