#pragma once
// The shrunken-point tutorial: an objective, then a hand taps the first shrunken
// point of the board (the second once the first is full-size). The tap is shown
// only; the player restores the points.

#include "game/tutorials/TutoControl.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementPoint;
}

namespace Mirabon::Zovudedu::Core::Tutorials {

class TutoMaximizePt : public TutoControl {
public:
    enum class State { Intro = 0, ShowObjective = 1, FadeIn = 2, PointAndMove = 3, Click = 4, FadeOut = 5, InGame = 6 };

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;
    bool FindTargetForAction() override;
    void SetInGameMode() override;
    void AbortAll() override;

    // Reference-screen place of the point to tap: m_P1 while shrunken, else m_P2.
    Vector2 GetClickPos() const;
    Vector2 GetDragPosStart() const { return GetClickPos(); }
    Vector2 GetDragPosEnd() const { return GetClickPos(); }

    State m_State = State::Intro;
    std::shared_ptr<Elements::ElementPoint> m_P1;
    std::shared_ptr<Elements::ElementPoint> m_P2;

private:
    void StartShowObjective();
    void StartFadeIn();
    void StartPointAndMoveHand();
    void StartClickPoint();
    void StartFadeOut();
};

} // namespace Mirabon::Zovudedu::Core::Tutorials
