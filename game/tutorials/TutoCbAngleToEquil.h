#pragma once
// Three equal angles make a triangle equilateral: the hand taps the triangle's
// face, which sets it as the proof context, then its three angles, which the
// proof engine receives as taps. The triangle it turns equilateral becomes a
// plain one again before the player's turn.

#include "game/tutorials/TutoControl.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementAngleBase;
class ElementPoint;
class ElementShapeTriBase;
}

namespace Mirabon::Zovudedu::Core::Tutorials {

class TutoCbAngleToEquil : public TutoControl {
public:
    enum class State {
        Intro,
        FadeIn,
        MoveToHead,
        ClickHead,
        MoveToAngle1,
        Click1,
        MoveToAngle2,
        Click2,
        MoveToAngle3,
        Click3,
        FadeOut,
        InGame
    };

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;
    bool FindTargetForAction() override;
    void SetInGameMode() override;
    void AbortAll() override;

    State m_State = State::Intro;
    std::shared_ptr<Elements::ElementPoint> m_P1;
    std::shared_ptr<Elements::ElementPoint> m_P2;
    std::shared_ptr<Elements::ElementPoint> m_P3;
    std::shared_ptr<Elements::ElementAngleBase> m_Angle1;
    std::shared_ptr<Elements::ElementAngleBase> m_Angle2;
    std::shared_ptr<Elements::ElementAngleBase> m_Angle3;
    std::shared_ptr<Elements::ElementShapeTriBase> m_Head;

private:
    // Set once the intro's check has failed: the stop button then hands the board over.
    bool m_IntroCheckFailed = false;
    // The middle of the board's first triangle, which becomes m_Head.
    Vector2 HeadPos();
    Vector2 AnglePos(int which) const;
    bool IsTriangleSelected() const;
    // The demonstrated proof's shapes and effects, undone.
    void UndoProof();
    void StartFadeIn();
    void StartMoveToHead();
    void StartClickHead();
    void StartMoveToAngle(int which);
    void StartClick(int which);
    void StartFadeOut();
};

} // namespace Mirabon::Zovudedu::Core::Tutorials
