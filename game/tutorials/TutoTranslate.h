#pragma once
// The pan tutorial: a flat hand drags the board 200 units to the left, and the
// tutorial passes as soon as the player has panned the board far enough that way.

#include "game/tutorials/TutoControl.h"

namespace Mirabon::Zovudedu::Core::Tutorials {

class TutoTranslate : public TutoControl {
public:
    enum class State {
        Intro = 0,
        FadeIn = 1,
        ClickWait = 2,
        ClickIn = 3,
        ClickMove = 4,
        FadeOut = 5,
        EndWait = 6,
        InGame = 7
    };

    TutoTranslate();

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;
    bool FindTargetForAction() override;
    void SetInGameMode() override;
    void AbortAll() override;

    // Latches once the board centre has moved right of its first place by more than m_DistMin.
    void ComputeIsTranslateDone();

    State m_State = State::Intro;
    float m_StartEndWaitTime = 0.0f;
    float m_EndWaitDuration = 1.0f;
    bool m_IsTranslateDone = false;
    Vector2 m_StartZoomPos;
    Vector2 m_HandEndPos;
    float m_DistMin = 100.0f;
    // The first check found nothing to show: the stop button may hand over from the intro.
    bool m_NothingToShow = false;

private:
    void StartFadeIn();
    void StartClickWait();
    void StartClickIn();
    void StartClickMove();
    void StartFlatHandDrag(State state, Vector2 end, float moveDuration);
    void StartFadeOut();
};

// Where the board gesture tutorials put their hand: above the screen centre, less
// so on a 4:3 screen.
Vector2 GestureHandPos();

} // namespace Mirabon::Zovudedu::Core::Tutorials
