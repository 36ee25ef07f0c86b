#pragma once
// Find-it tutorials: no hand, only a tilted "Tuto.FindIt" label for 3 s with the
// board blocked, then the player's turn, with the label back every few seconds
// while the board still lacks what the class asks for. The plain class is also
// what an unknown tutorial name runs; each derived class only names its target.

#include "game/tutorials/TutoControl.h"

namespace Mirabon::Zovudedu::Core::Tutorials {

class TutoFindIt : public TutoControl {
public:
    enum class State { Intro = 0, Wait = 1, InGame = 2 };

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;
    // The base test, and only until the label has been shown once.
    bool FindTargetForAction() override;
    void SetInGameMode() override;
    void AbortAll() override;

    State m_State = State::Intro;
    bool m_IsWaitDone = false;
    float m_WaitDuration = 3.0f;
    float m_StartWaitTime = 0.0f;
    float m_Rotation = -7.0f;
    Vector2 m_LabelSize{600.0f, 150.0f};
    // Screen pixels, computed once at start.
    Rect m_RLabel;
    // The intro's test has failed once: the stop button may then hand over.
    bool m_IntroCheckFailed = false;

private:
    void Test();
};

// True while the board has no rectangle.
class TutoPopupRect : public TutoFindIt {
public:
    bool FindTargetForAction() override;
};

class TutoPopupSquare : public TutoFindIt {
public:
    bool FindTargetForAction() override;
};

// The rhombus.
class TutoPopupLosange : public TutoFindIt {
public:
    bool FindTargetForAction() override;
};

// The right triangle.
class TutoTriRect : public TutoFindIt {
public:
    bool FindTargetForAction() override;
};

// The equilateral triangle.
class TutoCreateEquil : public TutoFindIt {
public:
    bool FindTargetForAction() override;
};

// True until the first rhombus carries a length on each of its four sides.
class TutoDbleClickOnLozenge : public TutoFindIt {
public:
    bool FindTargetForAction() override;
};

// True until the first rectangle carries an angle at each of its four corners.
class TutoDbleClickOnRectangle : public TutoFindIt {
public:
    bool FindTargetForAction() override;
};

// Counts the board's angles: fewer than five still to find, more than five found;
// with exactly five, found unless the fifth and the first other angle at its
// vertex have opposite bisectors (within 1 degree).
class TutoPopupOppositeAngle90 : public TutoFindIt {
public:
    bool FindTargetForAction() override;
};

} // namespace Mirabon::Zovudedu::Core::Tutorials
