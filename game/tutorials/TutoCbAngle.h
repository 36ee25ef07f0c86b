#pragma once
// The two-angle tap tutorial: the hand fades in on the board's first angle, taps
// it, moves to the second and taps that, then fades out and hands the board over.
// It shows the taps only; the proof engine is not fed.

#include "game/tutorials/TutoControl.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementAngleBase;
}

namespace Mirabon::Zovudedu::Core::Tutorials {

class TutoCbAngle : public TutoControl {
public:
    enum class State {
        Intro = 0,
        FadeIn = 1,
        MoveToAngle1 = 2,
        Click1 = 3,
        MoveToAngle2 = 4,
        Click2 = 5,
        FadeOut = 6,
        InGame = 7
    };

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;
    bool FindTargetForAction() override;
    void SetInGameMode() override;
    void AbortAll() override;

    State m_State = State::Intro;
    std::shared_ptr<Elements::ElementAngleBase> m_Angle1;
    std::shared_ptr<Elements::ElementAngleBase> m_Angle2;

private:
    // Where angle 1 or 2 draws its mark, in reference-screen units under the current view.
    Vector2 AnglePos(int which) const;
    void StartFadeIn();
    void StartMoveToAngle1();
    void StartClick1();
    void StartMoveToAngle2();
    void StartClick2();
    void StartFadeOut();
};

} // namespace Mirabon::Zovudedu::Core::Tutorials
