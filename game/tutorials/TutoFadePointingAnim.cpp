/*
 * Plays one hand texture through a wait and an opacity change, then empties itself. StartAction
 * reads the position, hand state and wait time, so they must be set before it; Update_LL then
 * watches the clock and drops the hand once the total time has passed.
 */
#include "game/tutorials/TutoFadePointingAnim.h"

#include "platform/core/Time.h"
#include "platform/render/Texture.h"

namespace Mirabon::Zovudedu::Core::Tutorials {

using Platform::Core::Time;

TutoFadePointingAnim::TutoFadePointingAnim(bool fadeOut)
    : m_FadeDuration(fadeOut ? 0.5f : 0.15f), m_StartAlpha(fadeOut ? 1.0f : 0.0f), m_EndAlpha(fadeOut ? 0.0f : 1.0f)
{
}

void TutoFadePointingAnim::StartAction()
{
    Clear();
    StartBase();
    PrepareFade();
}

void TutoFadePointingAnim::PrepareFade()
{
    Clear();
    auto hand = Platform::Render::Texture::Load(FadingHandPath(m_HandState));
    const Vector2 size = SizeOf(hand);
    const Vector2 corner = m_StartPos + m_TutoHandOffset;
    AddTexture(Rect(corner.x, corner.y, size.x, size.y), m_StartAlpha, m_EndAlpha, m_FadeDuration, std::move(hand),
               0.0f, m_WaitBeforeFadeDuration, 0.0f);
    // With a 0.5 s wait a fade in lasts 0.15 + 0.5 = 0.65 s, a fade out 1 s.
    m_TotalDuration = m_FadeDuration + m_WaitBeforeFadeDuration;
    StartBase();
    m_State = State::StartFadePointingHand;
    m_StateStartTime = Time::time();
}

void TutoFadePointingAnim::StopFade()
{
    Clear();
    StartBase();
    m_State = State::StopFadePointingHand;
}

bool TutoFadePointingAnim::Update_LL()
{
    // StopFade changes the state, so the empty restart happens once and not on each update.
    if (m_State == State::StartFadePointingHand && Time::time() - m_StateStartTime > m_TotalDuration) {
        StopFade();
    }
    return TutoShowTexture::Update_LL();
}

} // namespace Mirabon::Zovudedu::Core::Tutorials
