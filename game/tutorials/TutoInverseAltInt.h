#pragma once
// The reverse of the alternate interior angles: across two parallel lines an
// angle has an equal alternate angle. The hand taps the transversal, which
// lights up, then drags the angle along it. Visual only.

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

class TutoInverseAltInt : public TutoControl {
public:
    enum class State { Intro, FadeIn, MoveToLine, ClickLine, MoveToAngle, DragAngle, FadeOut, InGame };

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;
    // Passes only while the board holds exactly three angle markers; the first
    // pass picks the third of them.
    bool FindTargetForAction() override;
    void SetInGameMode() override;
    void AbortAll() override;

    State m_State = State::Intro;
    std::shared_ptr<Elements::ElementAngleBase> m_Angle;
    std::shared_ptr<Actions::ActionContext> m_ActCont;

private:
    // Set once the intro's check has failed: the stop button then hands the board over.
    bool m_IntroCheckFailed = false;
    std::shared_ptr<Elements::ElementCargoLine> Transversal() const;
    Vector2 LinePos() const;
    Vector2 AnglePos() const;
    Vector2 DragPos() const;
    bool IsLineSelected() const;
    void DropContext();
    void StartFadeIn();
    void StartMoveToLine();
    void StartClickLine();
    void StartMoveToAngle();
    void StartDragAngle();
    void StartFadeOut();
};

} // namespace Mirabon::Zovudedu::Core::Tutorials
