/*
 * Grows a popup picture out of the screen centre, holds it for ten seconds, plays a sound and
 * shrinks it back. StartAction builds this sequence and blocks the proof input, Update_LL drives
 * it until it ends or a tap stops it, and EndAction frees the input again.
 */
#include "game/proofs/effects/ActionShowTuto.h"

#include "game/foundation/actions/ActionDelegate.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/foundation/actions/ActionShowTexture.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/display/ScreenManager.h"
#include "game/foundation/input/MouseController.h"
#include "game/proofs/ComboInputManager.h"
#include "game/proofs/ComboManager.h"
#include "game/scenes/AppStatusManager.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/Time.h"
#include "platform/render/Texture.h"

namespace Mirabon::Zovudedu::Actions {

using Core::Proofs::ComboManager;
using Platform::Core::Rect;
using Platform::Core::Time;

namespace {

void BlockProofInput(bool block)
{
    if (auto* combo = ComboManager::instance; combo != nullptr && combo->inputManager) {
        combo->inputManager->blockInput = block;
    }
}

std::shared_ptr<ActionShowTexture> Zoom(Rect from, Rect to, const std::shared_ptr<Platform::Render::Texture>& tex,
                                        float seconds)
{
    auto show = std::make_shared<ActionShowTexture>(from, to, tex, seconds, Platform::Core::Color(1.0f, 1.0f, 1.0f, 1.0f));
    show->m_DoPosCenteredZoom = true;
    return show;
}

} // namespace

ActionShowTuto::ActionShowTuto()
{
    m_Tex = Platform::Render::Texture::Load("Images/Popup/");
    // The clip is shared by the class, so an instance that finds it already loaded reuses it.
    if (!m_GoalSnd) {
        m_GoalSnd = Platform::Audio::AudioClip::Load(m_GoalSndName);
    }
}

void ActionShowTuto::StartAction()
{
    ActionBase::StartAction();
    m_DoAction = true;
    m_StartTime = Time::time();
    BlockProofInput(true);
    const Rect screen = Display::ScreenManager::ScreenStandard();
    const Rect centre(screen.center().x, screen.center().y, 0.0f, 0.0f);
    // 512 and 384 are half of 1024 by 768, which centres the picture on the screen rect whatever
    // that rect's size.
    const Rect full(screen.center().x - 512.0f, screen.center().y - 384.0f, 1024.0f, 768.0f);
    m_ActS = std::make_shared<ActionSerie>();
    m_ActS->AddAction(Zoom(centre, full, m_Tex, m_Delay / 3.0f));
    // Both ends are the same rect, so the picture stands still; the 10 s do not scale with m_Delay
    // as the two zooms do.
    m_ActS->AddAction(Zoom(full, full, m_Tex, 10.0f));
    auto sound = std::make_shared<ActionDelegate>();
    // The clip is a static member, so the step captures nothing and does not depend on this
    // action's lifetime.
    sound->StartActionEvent.Add([] {
        if (m_GoalSnd) {
            Audio::AudioManager::PlayClip2D(m_GoalSnd, 1.0f);
        }
    });
    m_ActS->AddAction(sound);
    m_ActS->AddAction(Zoom(full, centre, m_Tex, m_Delay / 3.0f));
    m_ActS->StartAction();
}

bool ActionShowTuto::Update_LL()
{
    const auto* mouse = Input::MouseController::Instance();
    const bool tapped = mouse != nullptr && mouse->m_DoEmit &&
                        mouse->m_CurrentEvt.m_Type == Input::MouseController::Type::ClicUp;
    if (!Scenes::AppStatusManager::m_ProdVersion && tapped && Time::time() - m_StartTime > 0.05f) {
        m_DoAction = false;
    }
    // Once a tap has cleared the flag the sequence is not updated again, so a sound step still
    // ahead is not reached.
    return m_DoAction && m_ActS && m_ActS->Update();
}

bool ActionShowTuto::OnGUI()
{
    if (m_ActS) {
        m_ActS->OnGUI();
    }
    return true;
}

void ActionShowTuto::EndAction()
{
    BlockProofInput(false);
    if (auto* mouse = Input::MouseController::Instance()) {
        mouse->CancelDrag();
    }
}

} // namespace Mirabon::Zovudedu::Actions
