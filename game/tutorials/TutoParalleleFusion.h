#pragma once
// Merging direction markers: the hand drags the sixth marker of the board onto
// the fourth while the board holds exactly six and those two are not yet one
// group on one line. Visual only.

#include "game/tutorials/TutoControl.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementMacaron;
}

namespace Mirabon::Zovudedu::Core::Tutorials {

class TutoParalleleFusion : public TutoControl {
public:
    enum class State { Intro, FadeIn, MoveToMac, DragMac, FadeOut, InGame };

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;
    // Picks the two markers each time it runs.
    bool FindTargetForAction() override;
    void SetInGameMode() override;
    void AbortAll() override;

    State m_State = State::Intro;
    bool m_AreMacaronFused = false;
    std::shared_ptr<Elements::ElementMacaron> m_Mac1;
    std::shared_ptr<Elements::ElementMacaron> m_Mac2;

private:
    // Set once the intro's check has failed: the stop button then hands the board over.
    bool m_IntroCheckFailed = false;
    Vector2 MacPos(int which) const;
    void StartFadeIn();
    void StartMoveToMacaron();
    void StartDragMacaron();
    void StartFadeOut();
};

} // namespace Mirabon::Zovudedu::Core::Tutorials
