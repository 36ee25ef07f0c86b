/*
 * Three parallel tweens write travel, redness and opacity into members, and each GUI pass draws a
 * stretched light from them while the action is active. StartAction builds the tweens, Update_LL
 * advances them and OnGUI only reads the results. A success lasts 0.7 s, a failure 1.2 s, because
 * its fade outlasts its 0.7 s of travel.
 */
#include "game/proofs/definitions/ActionSwipeOnLine.h"

#include "game/foundation/actions/ActionInterpolate.h"
#include "game/foundation/actions/ActionParallel.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/utilities/GUIUtility.h"

#include "platform/gui/GUI.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace Mirabon::Zovudedu::Actions {

using Eq = Utilities::InterpolationUtility::Equations;
using Platform::Gui::GUI;

namespace {

std::shared_ptr<ActionInterpolate> Tween(Eq equation, float from, float to, float duration, float& target)
{
    // The tween stores this callback, so the callback holds a raw pointer: a shared one would make
    // the tween keep itself alive. The target is held by reference and must outlive the tween.
    auto tween = std::make_shared<ActionInterpolate>(equation, from, to, duration);
    tween->updateValueCallback.Add([&target, t = tween.get()] { target = t->GetValue(); });
    return tween;
}

} // namespace

ActionSwipeOnLine::ActionSwipeOnLine(Vector2 startPoint, Vector2 direction, bool success)
    : m_Angle(std::atan2(direction.y, direction.x) * 180.0f / 3.14159265f), m_Direction(direction),
      m_Gfx_LineLight(Platform::Render::Texture::Load(LightPath)), m_StartPnt(startPoint), m_Success(success)
{
}

void ActionSwipeOnLine::StartAction()
{
    ActionBase::StartAction();
    m_ActPara = std::make_shared<ActionParallel>();
    m_ActPara->AddAction(SetupMove());
    m_ActPara->AddAction(SetupColor());
    m_ActPara->AddAction(SetupAlpha());
    m_ActPara->StartAction();
    m_DoAction = true;
    Audio::AudioManager::PlayClip2D(m_Success ? SuccessSound : FailureSound, 1.0f);
}

std::shared_ptr<ActionBase> ActionSwipeOnLine::SetupMove()
{
    m_Distance = 100.0f;
    // With a unit direction the light starts 99 units ahead of the start point (100 - 1) and ends
    // 200 behind it on success (100 - 300) or 70 behind it on failure (100 - 170).
    return Tween(Eq::CubicEaseOut, 1.0f, m_Success ? 300.0f : 170.0f, 0.7f, m_Coeff);
}

std::shared_ptr<ActionBase> ActionSwipeOnLine::SetupColor()
{
    return Tween(Eq::CubicEaseIn, 0.0f, m_Success ? 0.0f : 1.0f, 0.4f, m_ColorValue);
}

std::shared_ptr<ActionBase> ActionSwipeOnLine::SetupAlpha()
{
    auto serie = std::make_shared<ActionSerie>();
    serie->AddAction(Tween(Eq::CubicEaseIn, 0.0f, 1.0f, 0.1f, m_AlphaValue));
    // Going from 1 to 1 only holds full opacity for the given time.
    serie->AddAction(Tween(Eq::Linear, 1.0f, 1.0f, m_Success ? 0.3f : 0.8f, m_AlphaValue));
    serie->AddAction(Tween(Eq::Linear, 1.0f, 0.0f, 0.3f, m_AlphaValue));
    return serie;
}

bool ActionSwipeOnLine::Update_LL()
{
    if (!m_DoAction) {
        EndAction();
        return false;
    }
    // Always true here, so the step that finishes the tweens still returns true; the next call
    // ends the action and returns false.
    const bool was = m_DoAction;
    m_DoAction = m_ActPara && m_ActPara->Update_LL();
    return was;
}

bool ActionSwipeOnLine::OnGUI()
{
    if (m_DoAction) {
        DrawLine(m_StartPnt + m_Direction * (m_Distance - m_Coeff), m_Angle);
    }
    return true;
}

void ActionSwipeOnLine::DrawLine(Vector2 position, float angle)
{
    if (!m_Gfx_LineLight) {
        return;
    }
    const Vector2 pivot = Utilities::GUIUtility::AdaptRealToScreen(position);
    const float zoom = Utilities::GUIUtility::zoomFactor;
    const float texWidth = static_cast<float>(m_Gfx_LineLight->width());
    const float texHeight = static_cast<float>(m_Gfx_LineLight->height());
    const float width = zoom * (m_Coeff + texWidth);
    // The light thins as it lengthens: by the end it has lost 30 of its texture's height on
    // success (300 / 10) and 25.5 on failure. The floor of 1 keeps the height positive.
    const float height = zoom * std::max(texHeight - m_Coeff / (m_Success ? 10.0f : 6.6666665f), 1.0f);
    const auto savedMatrix = GUI::matrix();
    const auto savedColour = GUI::color();
    GUI::RotateAroundPivot(angle, pivot);
    GUI::SetColor({1.0f, 1.0f - m_ColorValue, 1.0f - m_ColorValue, m_AlphaValue});
    GUI::DrawTexture({pivot.x - width / 2.0f, pivot.y - height / 2.0f, width, height}, m_Gfx_LineLight);
    GUI::SetMatrix(savedMatrix);
    GUI::SetColor(savedColour);
}

} // namespace Mirabon::Zovudedu::Actions
