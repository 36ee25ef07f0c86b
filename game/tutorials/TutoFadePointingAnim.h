#pragma once
// A hand that rests and then fades out, or fades in and then rests.

#include "game/tutorials/TutoShowTexture.h"

namespace Mirabon::Zovudedu::Core::Tutorials {

class TutoFadePointingAnim : public TutoShowTexture {
public:
    enum class State { ShowPointingHand = 0, StartFadePointingHand = 1, StopFadePointingHand = 2 };

    // Fade out: opacity 1 to 0 over 0.5 s; fade in: 0 to 1 over 0.15 s.
    explicit TutoFadePointingAnim(bool fadeOut);

    void StartAction() override;
    bool Update_LL() override;
    // Drops the hand and restarts the animation empty, so that it finishes.
    void StopFade();

    State m_State = State::ShowPointingHand;
    float m_StateStartTime = 0.0f;
    Vector2 m_StartPos{0.0f, 0.0f};
    float m_WaitBeforeFadeDuration = 0.0f;
    float m_FadeDuration;
    float m_StartAlpha;
    float m_EndAlpha;
    HandState m_HandState = HandState::Point;
    float m_TotalDuration = 0.0f;

private:
    void PrepareFade();
};

} // namespace Mirabon::Zovudedu::Core::Tutorials
