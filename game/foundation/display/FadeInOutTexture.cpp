/*
 * Computes a fade opacity from the time since the last restart and draws a texture over the screen
 * with it. FadeIn and FadeOut set the direction and restart the clock; a scene load triggers
 * FadeIn. Each GUI pass then derives the opacity afresh from the current time, so no per-frame
 * stepping is needed. The opacity lives in a static colour that all instances share.
 */
#include "game/foundation/display/FadeInOutTexture.h"

#include "game/foundation/logging/LogManager.h"
#include "platform/core/StateReset.h"
#include "platform/core/Time.h"
#include "platform/engine/SceneManager.h"
#include "platform/gui/GUI.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Display {

using Platform::Core::Time;
using Platform::Gui::GUI;

FadeInOutTexture::FadeInOutTexture()
    : m_Logger(Logging::LogManager::getLogger("FadeInOutTexture", Logging::LogLevel::Info))
{
}

void FadeInOutTexture::Awake()
{
    m_SceneLoadedToken = Platform::Engine::SceneManager::sceneLoaded().Add(
        [this](Platform::Engine::Scene&, Platform::Engine::LoadSceneMode) { FadeIn(); });
}

void FadeInOutTexture::OnDestroy()
{
    // The handler captures this, so it must be removed before the component goes away; zero marks
    // that nothing is registered.
    if (m_SceneLoadedToken != 0) {
        Platform::Engine::SceneManager::sceneLoaded().Remove(m_SceneLoadedToken);
        m_SceneLoadedToken = 0;
    }
}

void FadeInOutTexture::FadeIn()
{
    m_FadeIn = true;
    ResetStartTime();
}

void FadeInOutTexture::FadeOut()
{
    m_FadeIn = false;
    ResetStartTime();
}

void FadeInOutTexture::SetDefaultTexture()
{
    m_Texture = Platform::Render::Texture::Load("Std/Tex/Simple/Black64");
}

void FadeInOutTexture::ResetStartTime()
{
    m_Logger.Debug("FadeInOutTexture.ResetStartTime: Fade: {0}", m_FadeIn ? "IN" : "OUT");
    m_StartTime = Time::time();
    m_FadeCompleted = false;
}

// Opacity is linear in the elapsed time and clamped: 0.25 s into a normal fade-out gives 0.25 x 2
// = 0.5. The clamp yields exactly 1, which makes the exact comparisons for completion reliable. A
// time before the start gives the opening opacity.
float FadeInOutTexture::ComputeAlpha(float now, bool& completed) const
{
    const float e = now - m_StartTime;
    if (m_FadeIn) {
        const float k = m_DoFastFading ? 3.0f : 1.0f;
        const float alpha = e < 0.0f ? 1.0f : 1.0f - std::min(e * k, 1.0f);
        completed = alpha == 0.0f;
        return alpha;
    }
    const float k = m_DoFastFading ? 6.0f : 2.0f;
    const float alpha = e < 0.0f ? 0.0f : std::min(e * k, 1.0f);
    completed = alpha == 1.0f;
    return alpha;
}

void FadeInOutTexture::OnGUI()
{
    bool completed = false;
    m_Color.a = ComputeAlpha(Time::time(), completed);
    if (completed) {
        // Only ever set here; the flag stays until ResetStartTime clears it.
        m_FadeCompleted = true;
    }
    // Comes after the opacity update, so a fade without a texture still runs to completion.
    if (!m_Texture) {
        return;
    }
    // Colour and depth are global GUI state, so they are put back for whatever is drawn next.
    const auto savedColor = GUI::color();
    const int savedDepth = GUI::depth();
    GUI::SetColor(m_Color);
    GUI::SetDepth(-10);
    GUI::DrawTexture({0.0f, 0.0f, static_cast<float>(Platform::Screen::Screen::width()),
                      static_cast<float>(Platform::Screen::Screen::height())},
                     m_Texture);
    GUI::SetDepth(savedDepth);
    GUI::SetColor(savedColor);
}

} // namespace Mirabon::Zovudedu::Display

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Display::FadeInOutTexture", Platform::Core::StateReset::Stage::Game,
    [] { Mirabon::Zovudedu::Display::FadeInOutTexture::ResetStatics(); });
} // namespace
