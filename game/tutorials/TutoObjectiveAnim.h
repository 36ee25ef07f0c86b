#pragma once
// An objective bubble with its text: fades in, then stays for a few seconds.
// It reports itself finished at its first step, so a tutorial step that waits
// for it passes on at once while its owner keeps drawing it.

#include "game/tutorials/TutoShowTexture.h"

#include <string>

namespace Mirabon::Zovudedu::Core::Tutorials {

class TutoObjectiveAnim : public TutoShowTexture {
public:
    enum class State { ShowObjective = 0, StartFadeObjective = 1, StopFadeObjective = 2 };

    // The ratios give the text box's share of the bubble's width and height.
    TutoObjectiveAnim(std::string objective, Vector2 textWidthRatio);

    void StartAction() override;
    bool Update_LL() override { return false; }
    void StopFade();

    State m_State = State::ShowObjective;
    Vector2 m_StartPos{0.0f, 0.0f};
    float m_DisplayDuration = 4.0f;
    float m_FadeDuration = 0.5f;
    float m_StartAlpha = 0.0f;
    float m_EndAlpha = 1.0f;
    std::string m_ObjectiveStr;
    Vector2 m_TextWidthRatio;

private:
    void Prepare();
};

} // namespace Mirabon::Zovudedu::Core::Tutorials
