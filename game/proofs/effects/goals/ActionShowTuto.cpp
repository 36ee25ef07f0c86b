/*
 * Shows the tutorial picture through a serie of zoom in, hold, sound and zoom out. The constructor
 * loads picture and sound, StartAction blocks proof input and builds the serie, and Update_LL and
 * OnGUI forward to it until it finishes or a tap clears m_DoAction. EndAction then closes the
 * reveal through ZoomShow. The sound is shared by the whole class, the other state belongs to one
 * action.
 */
#include "game/proofs/effects/goals/ActionShowTuto.h"

#include "game/foundation/actions/ActionDelegate.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/display/ScreenManager.h"
#include "game/proofs/effects/goals/ZoomShow.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/StateReset.h"
#include "platform/core/Time.h"
#include "platform/render/Texture.h"

namespace Mirabon::Zovudedu::Actions {

using Platform::Core::Rect;
using Platform::Core::Time;

ActionShowTuto::ActionShowTuto()
{
    m_Tex = Platform::Render::Texture::Load("Images/Popup/");
    // If loading gave null, the next action constructed tries again.
    if (!m_GoalSnd) {
        m_GoalSnd = Platform::Audio::AudioClip::Load(m_GoalSndName);
    }
}

void ActionShowTuto::StartAction()
{
    ActionBase::StartAction();
    m_DoAction = true;
    m_StartTime = Time::time();
    ZoomShow::BlockProofInput(true);
    const Rect screen = Display::ScreenManager::ScreenStandard();
    const Rect centre(screen.center().x, screen.center().y, 0.0f, 0.0f);
    // A 1024 x 768 area about the centre: a centre of (512, 384) gives a corner at (0, 0).
    const Rect full(screen.center().x - 512.0f, screen.center().y - 384.0f, 1024.0f, 768.0f);
    m_ActS = std::make_shared<ActionSerie>();
    m_ActS->AddAction(ZoomShow::Zoom(centre, full, m_Tex, m_Delay / 3.0f));
    // Zooming from a rectangle to itself holds the picture still.
    m_ActS->AddAction(ZoomShow::Zoom(full, full, m_Tex, 10.0f));
    auto sound = std::make_shared<ActionDelegate>();
    // Nothing is captured since the clip is static; the check covers a clip that is null by the
    // time the delegate runs.
    sound->StartActionEvent.Add([] {
        if (m_GoalSnd) {
            Audio::AudioManager::PlayClip2D(m_GoalSnd, 1.0f);
        }
    });
    // Placed after the hold, so the sound starts with the zoom out.
    m_ActS->AddAction(sound);
    m_ActS->AddAction(ZoomShow::Zoom(full, centre, m_Tex, m_Delay / 3.0f));
    m_ActS->StartAction();
}

bool ActionShowTuto::Update_LL()
{
    // Once cleared, m_DoAction stops the serie from being stepped, and the false result reports
    // the action as finished.
    if (ZoomShow::SkippedByTap(m_StartTime)) {
        m_DoAction = false;
    }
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
    ZoomShow::End();
}

} // namespace Mirabon::Zovudedu::Actions

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Actions::ActionShowTuto", Platform::Core::StateReset::Stage::Game,
    [] { Mirabon::Zovudedu::Actions::ActionShowTuto::m_GoalSnd = nullptr; },
    [] { return Mirabon::Zovudedu::Actions::ActionShowTuto::m_GoalSnd == nullptr; });
} // namespace
