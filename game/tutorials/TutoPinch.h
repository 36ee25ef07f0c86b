#pragma once
// The zoom tutorial: a hand shows the two-finger spread, and the tutorial passes in
// the first frame in which the player zooms the board in.

#include "game/tutorials/TutoControl.h"

namespace Mirabon::Zovudedu::Core::Tutorials {

class TutoPinch : public TutoControl {
public:
    enum class State { Intro = 0, FadeIn = 1, PinchIn = 2, PinchOut = 3, FadeOut = 4, EndWait = 5, InGame = 6 };

    TutoPinch();

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;
    bool FindTargetForAction() override;
    void SetInGameMode() override;
    void AbortAll() override;

    // Latches in a frame in which the zoom factor grew.
    void ComputeIsZoomDone();

    State m_State = State::Intro;
    float m_StartEndWaitTime = 0.0f;
    float m_EndWaitDuration = 1.0f;
    bool m_IsZoomDone = false;
    float m_PrevZoomValue;
    // The first check found nothing to show: the stop button may hand over from the intro.
    bool m_NothingToShow = false;

private:
    void StartFadeIn();
    void StartPinch(State state);
    void StartFadeOut();
};

} // namespace Mirabon::Zovudedu::Core::Tutorials
