/*
 * Shows an eye picture at a circle's centre while that circle alone is the proof context, or while
 * it is forced. A series grows the eye, holds it and shrinks it, writing m_Size through callbacks;
 * Update_LL steps the series, turns mouse drags into a rotation and builds the rect that OnGUI
 * draws. The action ends when the series does, so losing the context leads to the shrink rather
 * than an abrupt stop.
 */
#include "game/proofs/effects/zones/ActionEyesCircle.h"

#include "game/elements/kinds/ElementCircle.h"
#include "game/foundation/actions/ActionDelegate.h"
#include "game/foundation/actions/ActionInterpolate.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/foundation/input/MouseController.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/proofs/ComboContextManager.h"
#include "game/proofs/ComboManager.h"

#include "platform/gui/GUI.h"
#include "platform/render/Texture.h"

#include <cmath>

namespace Mirabon::Zovudedu::Actions {

using Core::Elements::ElementBase;
using Input::MouseController;
using Platform::Core::Rect;
using Platform::Core::Vector2;
using Platform::Gui::GUI;
using Equations = ActionInterpolate::Equations;

ActionEyesCircle::ActionEyesCircle(std::shared_ptr<Core::Elements::ElementCircle> _circle)
    : m_Circle(std::move(_circle))
{
}

bool ActionEyesCircle::ContextIsTheCircle() const
{
    // With no combo manager, no context or no circle the answer is false, which leaves
    // m_ForceAction as the only way to show the eye.
    const auto* combo = Core::Proofs::ComboManager::instance;
    if (combo == nullptr || !combo->contextManager || !m_Circle) {
        return false;
    }
    return ElementBase::EltListComparaison(true, combo->contextManager->currentContextElements, {m_Circle});
}

void ActionEyesCircle::StartAction()
{
    ActionBase::StartAction();
    if (!m_TexEye) {
        m_TexEye = Platform::Render::Texture::Load(TexturePath);
    }
    m_DoAction = m_Circle && (ContextIsTheCircle() || m_ForceAction);
    if (!m_DoAction) {
        return;
    }
    // A circle of radius 70 gets an eye 20 wide.
    const float full = m_Circle->m_Radius / 3.5f;
    auto pop = std::make_shared<ActionInterpolate>(Equations::ElasticEaseOut, 0.1f, full, 0.25f);
    auto shrink = std::make_shared<ActionInterpolate>(Equations::QuadEaseOut, full, 0.0f, 0.2f);
    for (const auto& tween : {pop, shrink}) {
        ActionInterpolate* raw = tween.get();
        // The tweens belong to the series held by this action, so plain pointers avoid an
        // ownership cycle.
        tween->updateValueCallback.Add([this, raw] { m_Size = raw->GetValue(); });
    }
    auto hold = std::make_shared<ActionDelegate>();
    // Asked again while the series runs, so a change of context during the hold is noticed.
    hold->DoActionEvent.Add([this] { return m_ForceAction || ContextIsTheCircle(); });
    m_ActS = std::make_shared<ActionSerie>();
    m_ActS->AddAction(pop);
    m_ActS->AddAction(hold);
    m_ActS->AddAction(shrink);
    m_Size = 0.1f;
    m_ActS->StartAction();
}

bool ActionEyesCircle::Update_LL()
{
    if (!m_DoAction || !m_ActS || !m_Circle) {
        return false;
    }
    const auto* mouse = MouseController::Instance();
    if (mouse != nullptr && mouse->m_DoEmit) {
        const auto& evt = mouse->m_CurrentEvt;
        const Vector2 offset = evt.m_RealPos - m_Circle->m_Center;
        const float a = std::atan2(offset.y, offset.x);
        switch (evt.m_Type) {
        case MouseController::Type::DragStart:
            // After an ended drag the crosshair keeps the rotation it reached.
            m_StartRotAngle = m_DragEnd ? a - m_RotAngle : a;
            break;
        case MouseController::Type::DragMove:
            m_RotAngle = a - m_StartRotAngle;
            break;
        case MouseController::Type::DragEnd:
            m_DragEnd = true;
            m_StartRotAngle = m_RotAngle;
            break;
        default:
            break;
        }
    }
    m_DoAction = m_ActS->Update();
    // Computed after the series has stepped, so the rect uses this step's size.
    m_RctEye = Rect(m_Circle->m_Center.x - m_Size / 2.0f, m_Circle->m_Center.y - m_Size / 2.0f, m_Size, m_Size);
    return m_DoAction;
}

bool ActionEyesCircle::OnGUI()
{
    if (!m_DoAction) {
        return false;
    }
    if (m_TexEye) {
        const Rect screen = Utilities::GUIUtility::AdaptRealToScreen(m_RctEye);
        const auto matrix = GUI::matrix();
        // The angle is kept in radians from atan2, while the GUI call takes degrees. The matrix is
        // restored below so the turn affects this picture only.
        GUI::RotateAroundPivot(m_RotAngle * 180.0f / 3.14159265358979f, screen.center());
        GUI::DrawTexture(screen, m_TexEye);
        GUI::SetMatrix(matrix);
    }
    return true;
}

void ActionEyesCircle::Abort()
{
    if (m_ActS) {
        m_ActS->Abort();
        // With the series gone Update_LL reports the end, and a later StartAction builds a new
        // one.
        m_ActS.reset();
    }
    m_DoAction = false;
    ActionBase::Abort();
}

} // namespace Mirabon::Zovudedu::Actions
