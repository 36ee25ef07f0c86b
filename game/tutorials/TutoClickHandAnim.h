#pragma once
// A hand that taps once or twice at a point, with a "TapIt" or "TapTapIt" label.

#include "game/tutorials/TutoShowTexture.h"

#include <string>

namespace Mirabon::Zovudedu::Core::Tutorials {

class TutoClickHandAnim : public TutoShowTexture {
public:
    enum class State {
        WaitClickingHand = 0,
        ShowClickingHand = 1,
        ShowPointingHand = 2,
        ShowClickingHand2 = 3,
        ShowPointingHand2 = 4
    };

    void StartAction() override;
    // Draws the private timeline but never steps it: the taps are timed here.
    bool Update_LL() override;

    State m_State = State::WaitClickingHand;
    float m_StateStartTime = 0.0f;
    Vector2 m_ClickPos{0.0f, 0.0f};
    float m_ClickDuration = 0.4f;
    float m_ClickDuration2 = 0.4f;
    float m_BetweenClickDuration = 0.2f;
    bool m_OptionDoubleClick = false;

private:
    // The entries cleared, then the hand picture at the tap; answers its size.
    Vector2 ShowHand(const std::string& path);
    void Press();
    void Point();
};

} // namespace Mirabon::Zovudedu::Core::Tutorials
