/*
 * Drives the shared view position and zoom factor in GUIUtility from one or two linear tweens. The
 * constructor used decides which tweens exist, and a missing one leaves its view value untouched.
 * StartAction must come before the updates; each running update steps the tweens and then writes
 * their values.
 */
#include "game/proofs/effects/ActionZoomMove.h"

#include "game/foundation/actions/ActionInterpolate.h"
#include "game/foundation/actions/ActionInterpolateVec.h"
#include "game/foundation/utilities/GUIUtility.h"

namespace Mirabon::Zovudedu::Actions {

using Utilities::GUIUtility;
using Equations = Utilities::InterpolationUtility::Equations;

ActionZoomMove::ActionZoomMove(float zoomStart, float zoomEnd, Vector2 posStart, Vector2 posEnd, float duration)
    : m_Duration(duration), m_PosEnd(posEnd), m_PosStart(posStart), m_ZoomEnd(zoomEnd), m_ZoomStart(zoomStart)
{
    m_ActInterPos = std::make_shared<ActionInterpolateVec>(Equations::Linear, posStart, posEnd, duration);
    m_ActInterZoom = std::make_shared<ActionInterpolate>(Equations::Linear, zoomStart, zoomEnd, duration);
}

ActionZoomMove::ActionZoomMove(float zoomStart, float zoomEnd, float duration)
    : m_Duration(duration), m_PosEnd(GUIUtility::zoomPosition), m_PosStart(GUIUtility::zoomPosition),
      m_ZoomEnd(zoomEnd), m_ZoomStart(zoomStart)
{
    // No position tween is made, so m_PosStart and m_PosEnd only record the view position at
    // construction.
    m_ActInterZoom = std::make_shared<ActionInterpolate>(Equations::Linear, zoomStart, zoomEnd, duration);
}

ActionZoomMove::ActionZoomMove(Vector2 posStart, Vector2 posEnd, float duration)
    : m_Duration(duration), m_PosEnd(posEnd), m_PosStart(posStart), m_ZoomEnd(GUIUtility::zoomFactor),
      m_ZoomStart(GUIUtility::zoomFactor)
{
    m_ActInterPos = std::make_shared<ActionInterpolateVec>(Equations::Linear, posStart, posEnd, duration);
}

void ActionZoomMove::StartAction()
{
    m_DoAction = true;
    if (m_ActInterPos) {
        m_ActInterPos->StartAction();
    }
    if (m_ActInterZoom) {
        m_ActInterZoom->StartAction();
    }
}

void ActionZoomMove::Write() const
{
    if (m_ActInterPos) {
        GUIUtility::zoomPosition = m_ActInterPos->GetValue();
    }
    if (m_ActInterZoom) {
        GUIUtility::zoomFactor = m_ActInterZoom->GetValue();
    }
}

bool ActionZoomMove::Update_LL()
{
    if (!m_DoAction) {
        return false;
    }
    // Both tweens are stepped before either value is written, so position and zoom advance
    // together.
    const bool posRuns = m_ActInterPos ? m_ActInterPos->Update() : false;
    const bool zoomRuns = m_ActInterZoom ? m_ActInterZoom->Update() : false;
    Write();
    // One more step after the tweens end reports the end.
    m_DoAction = m_ActInterPos ? posRuns : zoomRuns;
    // True even in the step where the tweens finish: their final values are written now, and the
    // next update returns false.
    return true;
}

void ActionZoomMove::EndAction()
{
    // Writes the values once more, so the view matches the tweens when the action ends.
    Write();
    m_DoAction = false;
}

} // namespace Mirabon::Zovudedu::Actions
