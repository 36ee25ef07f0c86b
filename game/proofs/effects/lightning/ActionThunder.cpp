/*
 * Draws a textured beam between two board points with a glow on each end, and can leave a fading
 * copy behind. The constructor prepares materials and frame cells, StartAction starts the clock,
 * Update_LL picks the frame and watches the duration, and OnGUI draws from the current fields.
 * When the time is up, EndAction leads to FadeOut, which hands a second beam and two opacity fades
 * to the level's timeline. Beams share only the time of the last sound.
 */
#include "game/proofs/effects/lightning/ActionThunder.h"

#include "game/foundation/actions/ActionInterpolate.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionParallel.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/drawing/GameShaders.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/play/LevelController.h"

#include "platform/core/StateReset.h"
#include "platform/core/Time.h"
#include "platform/gui/GUI.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace Mirabon::Zovudedu::Actions {

using Platform::Core::Rect;
using Platform::Core::Time;
using Platform::Gui::GUI;
using Platform::Render::Material;

namespace {

constexpr float kPi = 3.14159265358979f;

// Gives the caller its own material, so that tinting or fading one beam leaves the others as they
// are. Returns null when the path is not found; the setters and DrawThunder then do nothing.
std::shared_ptr<Material> CopyOf(const char* path)
{
    Utilities::GameShaders::RegisterAll();
    const auto shared = Material::Find(path);
    return shared ? shared->Instantiate() : nullptr;
}

} // namespace

ActionThunder::ActionThunder(Vector2 _pnt1, Vector2 _pnt2, float _duration)
{
    if (!m_Init) {
        Init();
    }
    m_Duration = _duration;
    m_Pnt1 = _pnt1;
    m_Pnt2 = _pnt2;
}

void ActionThunder::Init()
{
    m_SnapOriginTexMat = CopyOf(GlowMaterialPath);
    m_BeamTexMat = CopyOf(BeamMaterialPath);
    m_ThunderBallTex = m_SnapOriginTexMat ? m_SnapOriginTexMat->mainTexture() : nullptr;
    m_ThunderTex = m_BeamTexMat ? m_BeamTexMat->mainTexture() : nullptr;
    m_LTexAnimRect.clear();
    for (int i = 0; i < m_NbTexAnimElt; ++i) {
        m_LTexAnimRect.push_back(GetFrameRect(i));
    }
    m_Init = true;
    SetBeamTintColor(Color::white(), false);
    SetSnapTintColor(Color::white(), false);
}

// Frames run along a row before moving to the next: with 4 columns and 2 rows, frame 5 is column
// 1, row 1, so (0.25, 0.5, 0.25, 0.5).
Rect ActionThunder::GetFrameRect(int frame) const
{
    const float w = 1.0f / static_cast<float>(m_NbCol);
    const float h = 1.0f / static_cast<float>(m_NbRow);
    return {static_cast<float>(frame % m_NbCol) * w, static_cast<float>(frame / m_NbCol) * h, w, h};
}

// Without forceNewAlpha the alpha passed in is dropped for the current one: white at m_BeamAlpha
// 0.4 is stored with alpha 0.4. A tint can thus change in the middle of a fade without a jump in
// opacity.
void ActionThunder::SetBeamTintColor(Color colour, bool forceNewAlpha)
{
    if (!m_BeamTexMat) {
        return;
    }
    if (forceNewAlpha) {
        m_BeamAlpha = colour.a;
    } else {
        colour.a = m_BeamAlpha;
    }
    m_BeamTintColor = colour;
    m_BeamTexMat->SetColor("_Color", colour);
}

void ActionThunder::SetSnapTintColor(Color colour, bool forceNewAlpha)
{
    if (!m_SnapOriginTexMat) {
        return;
    }
    if (forceNewAlpha) {
        m_SnapAlpha = colour.a;
    } else {
        colour.a = m_SnapAlpha;
    }
    m_SnapTintColor = colour;
    m_SnapOriginTexMat->SetColor("_TintColor", colour);
}

void ActionThunder::SetBeamAlpha(float _value)
{
    if (!m_BeamTexMat) {
        return;
    }
    m_BeamAlpha = _value;
    m_BeamTexMat->SetFloat("_Alpha", _value);
}

// The glow has no separate opacity value as the beam has; its alpha is part of the tint. The tint
// is therefore read back and only its alpha replaced.
void ActionThunder::SetSnapAlpha(float _value)
{
    if (!m_SnapOriginTexMat) {
        return;
    }
    m_SnapAlpha = _value;
    Color tint = m_SnapOriginTexMat->GetColor("_TintColor");
    tint.a = _value;
    m_SnapOriginTexMat->SetColor("_TintColor", tint);
}

void ActionThunder::SetFadeOut(bool _value, float _duration)
{
    m_FadeOut = _value;
    m_FadeOutDuration = _duration;
}

void ActionThunder::SetFadeIn(bool _value, float _duration)
{
    m_FadeIn = _value;
    m_FadeInDuration = _duration;
}

// The sign of s decides the direction of the hue shift: h 10 with s 0 becomes h 42, s 300, while h
// 10 with s -20 becomes h -22, s 240. The value part of the input is ignored, as _value sets the
// brightness.
ActionThunder::Color ActionThunder::GetColorRGBFromHSV(const Utilities::HSV& _hsv, float _value)
{
    const Utilities::HSV shifted(_hsv.s >= 0.0f ? _hsv.h + 32.0f : _hsv.h - 32.0f, (_hsv.s + 100.0f) * 3.0f, 0.0f);
    return shifted.ComputeRGB(_value);
}

void ActionThunder::StartAction()
{
    ActionBase::StartAction();
    const float now = Time::time();
    m_LastTexAnimDate = now;
    m_DoAction = true;
    m_StartTime = now;
    // The time is shared by all beams, so a group started together zaps once: after a sound at 5.0
    // s a beam at 5.1 s is silent, one at 5.3 s sounds.
    if (m_PlaySound && now - m_LastSoundTime > 0.2f) {
        Audio::AudioManager::PlayClip2D(ZapSound, 0.5f);
        m_LastSoundTime = now;
    }
}

bool ActionThunder::Update_LL()
{
    const bool wasRunning = m_DoAction;
    const float now = Time::time();
    // A duration of exactly -1 switches the time limit off.
    if (m_Duration != -1.0f && now - m_StartTime > m_Duration) {
        m_DoAction = false;
    }
    if (m_DoAction) {
        if (now - m_LastTexAnimDate > m_TexAnimFrameDuration) {
            m_CurTexAnimIndex = (m_CurTexAnimIndex + 1) % std::max(m_NbTexAnimElt, 1);
            m_LastTexAnimDate = now;
        }
    } else {
        // Reached again if the action is updated after its end; m_FadeOutDone keeps that from
        // making a second copy.
        EndAction();
    }
    // The state from before this call is returned, so the update in which the time runs out still
    // reports true and the next one false.
    return wasRunning;
}

void ActionThunder::EndAction()
{
    FadeOut();
}

void ActionThunder::Abort()
{
    m_DoAction = false;
    ActionBase::Abort();
}

void ActionThunder::FadeOut()
{
    if (!m_FadeOut || m_FadeOutDone) {
        return;
    }
    m_FadeOutDone = true;
    // The copy lives as long as the fades. Its own m_FadeOut keeps the default false, so it does
    // not leave another copy when it ends.
    auto copy = std::make_shared<ActionThunder>(m_Pnt1, m_Pnt2, m_FadeOutDuration);
    copy->SetBeamTintColor(m_BeamTintColor, false);
    copy->SetSnapTintColor(m_SnapTintColor, false);
    copy->SetBeamAlpha(m_BeamAlpha);
    copy->SetSnapAlpha(m_SnapAlpha);
    copy->m_PlaySound = false;
    using Eq = Utilities::InterpolationUtility::Equations;
    auto beamFade = std::make_shared<ActionInterpolate>(Eq::BounceEaseInOut, m_BeamAlpha, 0.0f, m_FadeOutDuration);
    // The callback owns the copy but holds its own interpolation by plain pointer: a shared
    // pointer there would make the interpolation keep itself alive.
    beamFade->updateValueCallback.Add([copy, fade = beamFade.get()] { copy->SetBeamAlpha(fade->GetValue()); });
    auto glowFade = std::make_shared<ActionInterpolate>(Eq::BounceEaseInOut, m_SnapAlpha, 0.0f, m_FadeOutDuration);
    glowFade->updateValueCallback.Add([copy, fade = glowFade.get()] { copy->SetSnapAlpha(fade->GetValue()); });
    auto group = std::make_shared<ActionParallel>();
    group->AddAction(copy);
    group->AddAction(beamFade);
    group->AddAction(glowFade);
    // Only a weak reference is kept. Without a level to take the group, the copy is gone when this
    // function returns.
    fadeOutCopy = copy;
    auto* level = Core::Levels::LevelController::instance;
    if (level != nullptr && level->actionManager) {
        level->actionManager->Add(group);
    }
}

bool ActionThunder::OnGUI()
{
    DrawThunder();
    return true;
}

// For a duration of 1 s, 0.25 s after the start gives t = 0.5, the middle of the beam; from 0.5 s
// on it is the full beam. Without a positive duration there is no progress to compute, so the far
// end is returned.
ActionThunder::Vector2 ActionThunder::GetDrawnEnd() const
{
    if (!m_Progressed || m_Duration <= 0.0f) {
        return m_Pnt2;
    }
    const float t = 2.0f * (Time::time() - m_StartTime) / m_Duration;
    return t < 1.0f ? m_Pnt1 + (m_Pnt2 - m_Pnt1) * t : m_Pnt2;
}

// The width grows with the length to keep the picture's proportions: length 128 gives 50, and from
// about 179 on the cap of 70 holds.
float ActionThunder::GetBeamWidth(float length) const
{
    return std::min(length / 128.0f * static_cast<float>(m_BeamTexFixedWidth), MaxBeamWidth);
}

void ActionThunder::DrawThunder()
{
    // Points that coincide give no direction to draw along.
    if ((m_Pnt1 - m_Pnt2).sqrMagnitude() < 1e-10f || !m_BeamTexMat || !m_SnapOriginTexMat) {
        return;
    }
    const Vector2 end = GetDrawnEnd();
    const Vector2 dir = end - m_Pnt1;
    const float length = dir.magnitude();
    if (!std::isfinite(length)) {
        return;
    }
    // The beam picture stands upright, so a beam pointing along +y needs no turn and one along +x
    // needs -90 degrees.
    const float a = std::atan2(dir.y, dir.x) * 180.0f / kPi - 90.0f;
    const float w = GetBeamWidth(length);
    const float rad = a * kPi / 180.0f;
    // The turn is made around the rectangle's corner, so the corner is moved back by half the
    // width along the turned edge. This puts m_Pnt1 in the middle of the beam's end: at angle 0
    // the corner lies at x - w / 2, at -90 degrees at y + w / 2.
    const Rect board(m_Pnt1.x - w * std::cos(rad) / 2.0f, m_Pnt1.y - w * std::sin(rad) / 2.0f, w, length);
    const Rect screen = Utilities::GUIUtility::AdaptRealToScreen(board);
    if (m_ThunderTex && !m_LTexAnimRect.empty()) {
        const auto saved = GUI::matrix();
        GUI::RotateAroundPivot(a, {screen.x, screen.y});
        const Rect frame = m_LTexAnimRect[static_cast<std::size_t>(m_CurTexAnimIndex) % m_LTexAnimRect.size()];
        GUI::DrawTexture(screen, m_ThunderTex, frame, 0, 0, 0, 0, Color::white(), m_BeamTexMat);
        // The glows below are placed without the beam's rotation, so the matrix must be restored
        // first.
        GUI::SetMatrix(saved);
    }
    if (m_ThunderBallTex) {
        // Sized by the length drawn now, so the glows of a progressed beam grow with it: length
        // 128 gives 100.
        const float g = length / 64.0f * m_SnapOriginSize;
        for (const Vector2 c : {m_Pnt1, end}) {
            const Rect glow = Utilities::GUIUtility::AdaptRealToScreen(Rect(c.x - g / 2.0f, c.y - g / 2.0f, g, g));
            GUI::DrawTexture(glow, m_ThunderBallTex, {0, 0, 1, 1}, 0, 0, 0, 0, Color::white(), m_SnapOriginTexMat);
        }
    }
}

} // namespace Mirabon::Zovudedu::Actions

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Actions::ActionThunder", Platform::Core::StateReset::Stage::Game,
    [] { Mirabon::Zovudedu::Actions::ActionThunder::m_LastSoundTime = 0.0f; },
    [] { return Mirabon::Zovudedu::Actions::ActionThunder::m_LastSoundTime == 0.0f; });
} // namespace
