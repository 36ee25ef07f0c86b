#pragma once
// Two equal alternate interior angles make two lines parallel: the hand taps the
// transversal, which lights up, then drags the later of two equal angles along
// it onto the first. Visual only: the proof engine is not fed.

#include "game/tutorials/TutoControl.h"

#include <memory>

namespace Mirabon::Zovudedu::Actions {
class ActionContext;
}

namespace Mirabon::Zovudedu::Core::Elements {
class ElementAngleBase;
class ElementCargoLine;
}

namespace Mirabon::Zovudedu::Core::Tutorials {

class TutoCbAngleAltInt : public TutoControl {
public:
    enum class State { Intro, TextHelp1, FadeIn, ClickLine, TextHelp2, MoveToAngle, DragAngle, FadeOut, InGame };

    TutoCbAngleAltInt();

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;
    bool FindTargetForAction() override;
    void SetInGameMode() override;
    void AbortAll() override;

    State m_State = State::Intro;
    std::shared_ptr<Elements::ElementCargoLine> m_Line;
    std::shared_ptr<Elements::ElementAngleBase> m_Angle1;
    std::shared_ptr<Elements::ElementAngleBase> m_Angle2;
    std::shared_ptr<Actions::ActionContext> m_ActContext;
    Rect m_RLabel1;
    Rect m_RLabel2;

private:
    // Set once the intro's check has failed: the stop button then hands the board over.
    bool m_IntroCheckFailed = false;
    Vector2 LinePos() const;
    Vector2 AnglePos(int which) const;
    bool IsLineSelected() const;
    void DropContext();
    void StartFadeIn();
    void StartTextHelp1();
    void StartClickLine();
    void StartMoveToAngle();
    void StartTextHelp2();
    void StartDragAngle();
    void StartFadeOut();
};

} // namespace Mirabon::Zovudedu::Core::Tutorials
