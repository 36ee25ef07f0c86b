/*
 * Eases a 2D value by running one scalar tween per axis in a parallel group and copying their
 * values into m_Result. StartAction builds the group, Update_LL steps it and notifies listeners,
 * and EndWork lands on the exact end value once per run.
 */
#include "game/foundation/actions/ActionInterpolateVec.h"

#include "game/foundation/actions/ActionInterpolate.h"
#include "game/foundation/actions/ActionParallel.h"

namespace Mirabon::Zovudedu::Actions {

using Platform::Core::Vector2;

ActionInterpolateVec::ActionInterpolateVec(Equations equation, Vector2 startValue, Vector2 endValue, float duration,
                                           std::function<void()> callback)
    : m_Result(startValue), m_Duration(duration), m_StartValue(startValue), m_EndValue(endValue),
      m_InterpolType(equation)
{
    if (callback) {
        m_UpdateValue.Add(std::move(callback));
    }
}

ActionInterpolateVec::~ActionInterpolateVec() = default;

void ActionInterpolateVec::StartAction()
{
    m_EndDone = false;
    m_DoAction = true;
    auto group = std::make_shared<ActionParallel>();
    // The axis tweens live in the group, which this tween owns: their callbacks
    // never outlive it.
    auto x = std::make_shared<ActionInterpolate>(m_InterpolType, m_StartValue.x, m_EndValue.x, m_Duration);
    // The capture is a raw pointer because a shared one, held by the tween's own callback, would
    // form a cycle and never be freed.
    x->updateValueCallback.Add([this, axis = x.get()] { m_Result.x = axis->GetValue(); });
    auto y = std::make_shared<ActionInterpolate>(m_InterpolType, m_StartValue.y, m_EndValue.y, m_Duration);
    y->updateValueCallback.Add([this, axis = y.get()] { m_Result.y = axis->GetValue(); });
    group->AddAction(x);
    group->AddAction(y);
    m_ActP = group;
    group->StartAction();
}

bool ActionInterpolateVec::Update_LL()
{
    if (!m_DoAction || !m_ActP) {
        EndWork();
        return false;
    }
    const auto group = m_ActP;
    // The step that finishes the group still returns true; the next call finds m_DoAction false
    // and does the end work.
    m_DoAction = group->Update_LL();
    m_UpdateValue.Invoke();
    return true;
}

void ActionInterpolateVec::EndAction()
{
    EndWork();
}

void ActionInterpolateVec::EndWork()
{
    if (m_EndDone) {
        return;
    }
    // Set before the callbacks run, so that a callback which ends the tween again returns early.
    m_EndDone = true;
    m_Result = m_EndValue;
    m_UpdateValue.Invoke();
}

} // namespace Mirabon::Zovudedu::Actions
