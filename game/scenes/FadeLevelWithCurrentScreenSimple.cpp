/*
 * Runs the fade as a small state machine over one photograph of the screen. StartFadeLevel enters
 * FadeOut directly or through the Capture coroutine, which takes the picture first. The fixed step
 * turns FadeOut into FadeWait and, during FadeIn, lowers the alpha until Done; the move from
 * FadeWait to FadeIn comes from outside these methods.
 */
#include "game/scenes/FadeLevelWithCurrentScreenSimple.h"

#include "platform/core/Time.h"
#include "platform/gui/GUI.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Scenes {

void FadeLevelWithCurrentScreenSimple::StartFadeLevel()
{
    m_StartTime = Platform::Core::Time::time();
    if (m_UseCrtScreenTex) {
        m_IsReadyForFade = false;
        StartCoroutine(Capture());
    } else {
        m_IsReadyForFade = true;
        m_State = FadingState::FadeOut;
    }
    m_FadeOutColor = {1.0f, 1.0f, 1.0f, 0.0f};
    m_FadeInColor = {1.0f, 1.0f, 1.0f, 1.0f};
}

std::shared_ptr<Platform::Render::Texture> FadeLevelWithCurrentScreenSimple::CaptureScreen()
{
    const int w = Platform::Screen::Screen::width();
    const int h = Platform::Screen::Screen::height();
    auto photo = Platform::Render::Texture::Create(w, h, Platform::Render::FilterMode::Bilinear);
    photo->ReadPixels(Platform::Core::Rect(0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h)), 0, 0);
    // A colour photograph: the framebuffer's alpha says nothing about the picture.
    auto pixels = photo->GetPixels32();
    for (auto& p : pixels) {
        p.a = 255;
    }
    photo->SetPixels32(std::move(pixels));
    photo->Apply();
    return photo;
}

Platform::Engine::Routine FadeLevelWithCurrentScreenSimple::Capture()
{
    // Reading earlier would miss whatever the frame has still to draw. The ready flag and the
    // state follow the capture, so the fade never reports ready without its picture.
    co_yield Platform::Engine::WaitForEndOfFrame{};
    m_CapturedTexture = CaptureScreen();
    m_IsReadyForFade = true;
    m_State = FadingState::FadeOut;
}

void FadeLevelWithCurrentScreenSimple::FixedUpdate_LL()
{
    if (m_State == FadingState::FadeOut) {
        m_State = FadingState::FadeWait;
    } else if (m_State == FadingState::FadeIn) {
        const float x = (Platform::Core::Time::fixedTime() - m_StartTime) / m_FadeDuration;
        // After 0.05 of the 0.2 seconds, x is 0.25 and alpha 0.75; from 0.2 on, x is capped at 1
        // and the fade is done. A fixed time still behind the start gives a negative x and stays
        // opaque.
        const float alpha = x < 0.0f ? 1.0f : 1.0f - std::min(x, 1.0f);
        m_FadeInColor.a = alpha;
        if (alpha <= 0.0f) {
            m_State = FadingState::Done;
        }
    }
}

void FadeLevelWithCurrentScreenSimple::DrawPhotograph()
{
    if (!m_CapturedTexture) {
        return;
    }
    m_ScreenRect = Platform::Core::Rect(0.0f, 0.0f, static_cast<float>(Platform::Screen::Screen::width()),
                                        static_cast<float>(Platform::Screen::Screen::height()));
    const auto previous = Platform::Gui::GUI::color();
    Platform::Gui::GUI::SetColor(m_FadeInColor);
    Platform::Gui::GUI::DrawTexture(m_ScreenRect, m_CapturedTexture);
    // The GUI colour is shared state: left changed, it would tint whatever is drawn next.
    Platform::Gui::GUI::SetColor(previous);
}

void FadeLevelWithCurrentScreenSimple::DrawFadeWait()
{
    DrawPhotograph();
}

void FadeLevelWithCurrentScreenSimple::DrawFadeIn()
{
    DrawPhotograph();
}

} // namespace Mirabon::Zovudedu::Scenes
