#pragma once
// The script shared by the double-tap shape tutorials: a hand fades in on the
// shape, rests, double-taps it and fades out. The first, blocked run really sends
// the double tap to the proof engine when the tapping hand has finished, so that
// the board shows the properties that define the shape; the hand-over removes
// them again for the player to find. Replays in the player's turn send nothing.

#include "game/tutorials/TutoControl.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementShapeBase;
class ElementShapeTriBase;
}

namespace Mirabon::Zovudedu::Core::Tutorials {

class TutoDbleClickBase : public TutoControl {
public:
    // TextHelp is used by the triangle tutorial only; MoveToShape is the move to
    // the parallelogram or the triangle.
    enum class State { Intro, TextHelp, FadeIn, MoveToShape, DoubleClick, FadeOut, EndWait, InGame };

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;
    void SetInGameMode() override;
    void AbortAll() override;

    State m_State = State::Intro;
    float m_StartEndWaitTime = 0.0f;
    float m_EndWaitDuration = 1.0f;

protected:
    // Finds and keeps the shape to double-tap; none when the board has none.
    virtual std::shared_ptr<Elements::ElementShapeBase> FindShape() = 0;
    // Where the double tap lands, in board units.
    virtual Vector2 ShapeBoardPos() const = 0;
    // How many elements of the kind the double tap shows the board holds.
    virtual std::size_t CountShown() const = 0;
    // Takes off the board what the demonstrated double tap added: the last
    // ones of the kind, never more than the tap added.
    virtual void RemoveShownProperties(std::size_t added) = 0;
    // The intro: true when the first demonstration may start.
    virtual bool IntroReady();
    // Entered from the intro once it is ready; the default is the fade-in.
    virtual void StartFirstStep() { StartFadeIn(); }
    virtual bool SetsContext() const { return false; }
    virtual bool StepTextHelp() { return false; }
    virtual void DrawTextHelp() {}

    void StartFadeIn();
    // The board's first triangle of any kind, or none.
    static std::shared_ptr<Elements::ElementShapeTriBase> FirstTriangle();

    std::shared_ptr<Elements::ElementShapeBase> m_Shape;
    // Whether this blocked run has sent its double tap: only then is there
    // something of the demonstration to take off the board.
    bool m_DoubleTapSent = false;
    std::size_t m_CountBeforeTap = 0;

private:
    Vector2 ShapePos() const;
    void StartMoveToShape();
    void StartDbleClick();
    void StartFadeOut();
    void StartEndWait();
    void DoDoubleClicInput();
};

} // namespace Mirabon::Zovudedu::Core::Tutorials
