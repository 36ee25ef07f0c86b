#pragma once
// The circle gesture repeats a length around a circle: the hand taps the circle,
// which becomes the proof context, then drags from inside it once around. The
// demonstration feeds the tap and the drag to the proof engine; the lengths it
// creates are removed before the player's turn.

#include "game/tutorials/TutoControl.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementCircle;
class ElementLength;
}

namespace Mirabon::Zovudedu::Core::Tutorials {

class TutoCbCircleToLength : public TutoControl {
public:
    enum class State {
        Intro,
        TextHelp1,
        FadeIn,
        MoveToCircle,
        ClickCircle,
        TextHelp2,
        MoveToLength,
        DragMove,
        FadeOut,
        InGame
    };

    TutoCbCircleToLength();

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;
    bool FindTargetForAction() override;
    void SetInGameMode() override;
    void AbortAll() override;

    State m_State = State::Intro;
    std::shared_ptr<Elements::ElementCircle> m_Circle;
    std::shared_ptr<Elements::ElementLength> m_Length;
    Vector2 m_CircleEndPos{0.0f, 0.0f};
    float m_RotAngle = 2.670354f;
    float m_StartAngle = 0.28274336f;
    float m_RadiusRatio = 0.5f;
    Rect m_RLabel1;
    Rect m_RLabel2;

private:
    // Set once the intro's check has failed: the stop button then hands the board over.
    bool m_IntroCheckFailed = false;
    Vector2 CirclePos() const;
    // Where the drag starts, in board units.
    Vector2 StartBoardPos() const;
    bool IsCircleSelected() const;
    void StartFadeIn();
    void StartTextHelp1();
    void StartMoveToCircle();
    void StartClickCircle();
    void StartMoveToLength();
    void StartTextHelp2();
    void StartDragMoveHand();
    void StartFadeOut();
};

} // namespace Mirabon::Zovudedu::Core::Tutorials
