/*
 * Builds the pulse as a small tree of actions and steps it until the whole tree has ended.
 * StartAction puts the rise and the settling in a series, and that series beside the highlight in
 * a parallel group. Each tween reports its value to ApplyValue, which writes it to the ribbon
 * width of a length or to the mesh scale of an angle. Abort and RestartSelection both go through
 * CancelAction first, so no old tween keeps writing to the element.
 */
#include "game/proofs/definitions/ActCbSelectLength.h"

#include "game/elements/ElementBase.h"
#include "game/elements/ElementKind.h"
#include "game/elements/skins/SkinEltBase.h"
#include "game/elements/skins/fx/SkinMeshEltBaseBehaviour.h"
#include "game/foundation/actions/ActionInterpolate.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionParallel.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/proofs/effects/highlights/ActionHightLightLengthOrAngle.h"

#include "platform/engine/Transform.h"

#include <cmath>

namespace Mirabon::Zovudedu::Actions {

using Core::Elements::ElementKind;
using Core::Elements::EltKind;
using Eq = Utilities::InterpolationUtility::Equations;

// The base is initialised before the members, so it takes its copy of elt before the move empties
// it.
ActCbSelectLength::ActCbSelectLength(std::shared_ptr<Core::Elements::ElementBase> elt, float duration, float coef)
    : ActCbSelectBase(elt, duration), m_coef(coef), element(std::move(elt))
{
}

// The pointer does not own the transform. It is looked up again at each start and is null while
// the element has no mesh.
void ActCbSelectLength::SetEltTransform()
{
    m_EltTransform = nullptr;
    if (!element || !element->m_SkinBase) {
        return;
    }
    if (const auto mesh = element->m_SkinBase->GetMeshBehaviour(); mesh && mesh->gameObject() != nullptr) {
        m_EltTransform = &mesh->transform();
    }
}

void ActCbSelectLength::ApplyValue(float value)
{
    if (!element) {
        return;
    }
    // The coefficient scales the whole curve: with 2, a length's peak of 1.5 becomes a width
    // factor of 3. A result that is not finite is dropped before it reaches the mesh.
    const float v = value * m_coef;
    if (!std::isfinite(v)) {
        return;
    }
    if (ElementKind::Is(*element, EltKind::Length)) {
        if (element->m_SkinBase) {
            element->m_SkinBase->SetWidthMeshFactor(v);
        }
    } else if (ElementKind::Is(*element, EltKind::Angle)) {
        if (m_EltTransform == nullptr) {
            // The mesh may come later: look again and skip this step.
            SetEltTransform();
            return;
        }
        m_AngleScale = {v, v, v};
        m_EltTransform->SetLocalScale(m_AngleScale);
    }
}

void ActCbSelectLength::StartAction()
{
    ActCbSelectBase::StartAction();
    m_DoAction = true;
    m_ActP = std::make_shared<ActionParallel>();
    m_ActS = std::make_shared<ActionSerie>();
    SetEltTransform();
    const float peak = element && ElementKind::Is(*element, EltKind::Angle) ? AnglePeak : LengthPeak;
    // The rise takes 0.01 s and the settling all of m_MaxTime, so a duration of 0.5 s gives a
    // pulse of 0.51 s.
    auto rise = std::make_shared<ActionInterpolate>(Eq::CubicEaseOut, 1.0f, peak, 0.01f);
    auto settle = std::make_shared<ActionInterpolate>(Eq::CubicEaseIn, peak, 1.0f, m_MaxTime);
    for (const auto& tween : {rise, settle}) {
        // The tween is captured as a raw pointer because a shared one, stored in the tween's own
        // callback, would keep the tween alive for good.
        tween->updateValueCallback.Add([this, t = tween.get()] { ApplyValue(t->GetValue()); });
    }
    m_ActS->AddAction(rise);
    m_ActS->AddAction(settle);
    m_ActP->AddAction(m_ActS);
    m_ActP->AddAction(std::make_shared<ActionHightLightLengthOrAngle>(element, m_MaxTime * 0.5f));
    m_ActP->StartAction();
}

bool ActCbSelectLength::Update_LL()
{
    if (m_ActP && m_ActP->Update_LL()) {
        return true;
    }
    m_DoAction = false;
    m_Running = false;
    EndAction();
    return false;
}

bool ActCbSelectLength::OnGUI()
{
    if (m_DoAction && m_ActP) {
        m_ActP->OnGUI();
    }
    return true;
}

void ActCbSelectLength::EndAction()
{
    if (element && element->m_SkinBase) {
        element->m_SkinBase->SetWidthMeshFactor(1.0f);
    }
}

// The members are emptied before the group is aborted, so whatever the abort sets off finds no
// group here. A second call finds nothing to abort.
void ActCbSelectLength::CancelAction()
{
    // The tweens call back into this action: drop them before they can.
    const auto group = std::move(m_ActP);
    const auto serie = std::move(m_ActS);
    m_ActP.reset();
    m_ActS.reset();
    if (group) {
        group->Abort();
    }
}

void ActCbSelectLength::Abort()
{
    CancelAction();
    ActCbSelectBase::Abort();
}

void ActCbSelectLength::RestartSelection()
{
    CancelAction();
    StartAction();
    // An action that is in no manager restarts without being raised. shared_from_this needs this
    // object to be held by a shared pointer.
    if (ActionManager* manager = root()) {
        manager->PutOnTop(shared_from_this());
    }
}

} // namespace Mirabon::Zovudedu::Actions
