/*
 * Starts the two timed halves of a fade and sends each GUI pass to the drawing hook of the current
 * state, leaving the pictures to derived classes.
 */
#include "game/scenes/FadeLevelAnim.h"

#include "platform/core/Time.h"

namespace Mirabon::Zovudedu::Scenes {

void FadeLevelAnim::StartFadeLevel()
{
    m_StartTime = Platform::Core::Time::time();
    // Without a photograph to wait for, the fade may begin at once.
    m_IsReadyForFade = true;
    m_State = FadingState::FadeOut;
}

void FadeLevelAnim::StartFadeIn()
{
    // Taken from the fixed clock, unlike the fade-out's start, so m_StartTime has to be read
    // according to the state.
    m_StartTime = Platform::Core::Time::fixedTime();
    m_State = FadingState::FadeIn;
}

void FadeLevelAnim::OnGUI()
{
    switch (m_State) {
    case FadingState::FadeOut:
        DrawFadeOut();
        break;
    case FadingState::FadeWait:
        DrawFadeWait();
        break;
    case FadingState::FadeIn:
        DrawFadeIn();
        break;
    case FadingState::Done:
        break;
    }
}

} // namespace Mirabon::Zovudedu::Scenes
