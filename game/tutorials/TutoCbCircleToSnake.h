#pragma once
// The hand drags once around the board's first circle from its rightmost point,
// while the board holds exactly one length. Visual only.

#include "game/tutorials/TutoControl.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementCircle;
}

namespace Mirabon::Zovudedu::Core::Tutorials {

class TutoCbCircleToSnake : public TutoControl {
public:
    enum class State { Intro, FadeIn, PointAndMove, DragMove, FadeOut, InGame };

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;
    bool FindTargetForAction() override;
    void SetInGameMode() override;
    void AbortAll() override;

    State m_State = State::Intro;
    std::shared_ptr<Elements::ElementCircle> m_Circle;

private:
    // The circle's rightmost point, in board units.
    Vector2 StartBoardPos() const;
    void StartFadeIn();
    void StartPointAndMoveHand();
    void StartDragMoveHand();
    void StartFadeOut();
};

} // namespace Mirabon::Zovudedu::Core::Tutorials
