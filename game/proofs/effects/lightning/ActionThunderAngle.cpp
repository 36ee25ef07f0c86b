/*
 * Starting builds a parallel group with one beam for each non-null angle, and stepping, drawing
 * and aborting are then passed on to that group. With an empty list no group is made, so the group
 * pointer is tested before use. Abort gives the group up.
 */
#include "game/proofs/effects/lightning/ActionThunderAngle.h"

#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/shapes/ElementShapeBase.h"
#include "game/foundation/actions/ActionParallel.h"
#include "game/proofs/effects/lightning/ActionThunder.h"

namespace Mirabon::Zovudedu::Actions {

ActionThunderAngle::ActionThunderAngle(float duration, Vector2 centre, std::vector<AnglePtr> angles)
    : m_Center(centre), m_Duration(duration), m_LAngle(std::move(angles))
{
}

ActionThunderAngle::ActionThunderAngle(float duration, const Core::Elements::ElementShapeBase& shape)
    : m_Center(shape.m_RctFace.center()), m_Duration(duration), m_LAngle(shape.GetListAngle())
{
}

void ActionThunderAngle::StartAction()
{
    ActionBase::StartAction();
    if (m_LAngle.empty()) {
        return;
    }
    m_DoAction = true;
    const auto& first = m_LAngle.front();
    // The colour comes from the first entry even if that entry is null or has no colour of its
    // own. A default HSV then tints every beam.
    const auto hsv = first ? first->GetHSVAngle() : std::nullopt;
    const auto tint = ActionThunder::GetColorRGBFromHSV(hsv.value_or(Utilities::HSV()), 1.0f);
    m_ActP = std::make_shared<ActionParallel>();
    for (const auto& angle : m_LAngle) {
        if (!angle) {
            continue;
        }
        auto beam = std::make_shared<ActionThunder>(m_Center, angle->m_Pnt, m_Duration);
        beam->SetFadeOut(true, 0.3f);
        beam->SetSnapAlpha(0.0f);
        beam->m_PlaySound = false;
        beam->SetBeamTintColor(tint, false);
        beam->SetSnapTintColor(tint, false);
        m_ActP->AddAction(beam);
    }
    m_ActP->StartAction();
}

bool ActionThunderAngle::Update_LL()
{
    if (m_DoAction && m_ActP) {
        // The group's answer is stored for the next call while this call still returns true, which
        // is where the extra frame at the end comes from.
        m_DoAction = m_ActP->Update_LL();
        return true;
    }
    return false;
}

bool ActionThunderAngle::OnGUI()
{
    if (m_ActP) {
        m_ActP->OnGUI();
    }
    return true;
}

void ActionThunderAngle::EndAction() {}

void ActionThunderAngle::Abort()
{
    if (m_ActP) {
        // The local pointer keeps the group alive during its abort, while m_ActP is already empty.
        const auto group = std::move(m_ActP);
        m_ActP.reset();
        group->Abort();
    }
    m_DoAction = false;
    ActionBase::Abort();
}

const std::vector<std::shared_ptr<Core::Elements::ElementBase>>& ActionThunderAngle::GetLAngleBase()
{
    if (!m_LAngleBaseMade) {
        m_LAngleBaseMade = true;
        m_LAngleBase.assign(m_LAngle.begin(), m_LAngle.end());
    }
    return m_LAngleBase;
}

} // namespace Mirabon::Zovudedu::Actions
