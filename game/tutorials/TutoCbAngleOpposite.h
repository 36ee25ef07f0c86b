#pragma once
// Vertically opposite angles are equal. Two passes: the hand taps the angle,
// which sets the two crossing lines as the proof context and forces the
// hourglass on, rests hidden, then drags the angle across its vertex into the
// opposite angle, feeding the drag to the proof engine. The context and the
// hourglass are undone before the player's turn.

#include "game/tutorials/TutoControl.h"

#include <memory>

namespace Mirabon::Zovudedu::Actions {
class ActionSablier;
}

namespace Mirabon::Zovudedu::Core::Elements {
class ElementAngleBase;
}

namespace Mirabon::Zovudedu::Core::Tutorials {

class TutoCbAngleOpposite : public TutoControl {
public:
    enum class State { Intro, TextHelp1, FadeIn, SelectIntersect, Hidden, TextHelp2, DragAngle, FadeOut, InGame };

    TutoCbAngleOpposite();

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;
    bool FindTargetForAction() override;
    void SetInGameMode() override;
    void AbortAll() override;

    State m_State = State::Intro;
    bool m_IsAngleSelected = false;
    std::shared_ptr<Elements::ElementAngleBase> m_Angle;
    float m_HiddenStartTime = 0.0f;
    float m_HiddenDuration = 0.666f;
    float m_DragLength = 100.0f;
    std::shared_ptr<Actions::ActionSablier> m_ActSablier;
    Rect m_RLabel1;
    Rect m_RLabel2;

private:
    // Set once the intro's check has failed: the stop button then hands the board over.
    bool m_IntroCheckFailed = false;
    Vector2 AnglePos() const;
    Vector2 DragPos() const;
    bool IsIntersectSelected() const;
    void StartFadeIn();
    void StartTextHelp1();
    void StartSelectIntersect();
    void StartHidden();
    void StartTextHelp2();
    void StartDragAngle();
    void StartFadeOut();
};

} // namespace Mirabon::Zovudedu::Core::Tutorials
