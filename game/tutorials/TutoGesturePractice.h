#pragma once
// Bare gestures shown at fixed places of the reference screen, with no board
// element involved: a swipe, a drag and drop, a tap and a double tap. The hand
// comes from its start corner, makes the gesture and fades out; the target is
// always there, so the demonstration comes back every 2 s of the player's turn
// until a touch stops it, and the success test never passes. No level names
// these: the tutorial factory has no row for them.

#include "game/tutorials/TutoControl.h"

namespace Mirabon::Zovudedu::Core::Tutorials {

class TutoGesturePractice : public TutoControl {
public:
    // State 3 is the gesture: DragMove for the swipe and the drag, Click for the taps.
    enum class State { Intro = 0, FadeIn = 1, PointAndMove = 2, DragMove = 3, Click = 3, FadeOut = 4, InGame = 5 };

    static constexpr Vector2 GetDragPosStart() { return {200.0f, 200.0f}; }
    static constexpr Vector2 GetDragPosEnd() { return {400.0f, 180.0f}; }
    static constexpr Vector2 GetClickPos() { return {200.0f, 200.0f}; }

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;
    bool FindTargetForAction() override { return true; }
    void SetInGameMode() override;
    void AbortAll() override;

    State m_State = State::Intro;

protected:
    // Starts the gesture's hand in its slot.
    virtual void StartGesture() = 0;
    // Where the hand fades out once the gesture is made.
    virtual Vector2 GestureEnd() const = 0;

private:
    void StartPointAndMove();
    void StartFadeOut();
};

class TutoSwipe : public TutoGesturePractice {
protected:
    void StartGesture() override;
    Vector2 GestureEnd() const override { return GetDragPosEnd(); }
};

class TutoDragAndDrop : public TutoGesturePractice {
protected:
    void StartGesture() override;
    Vector2 GestureEnd() const override { return GetDragPosEnd(); }
};

class TutoMoveAndClick : public TutoGesturePractice {
protected:
    void StartGesture() override;
    Vector2 GestureEnd() const override { return GetClickPos(); }
};

class TutoMoveAndDoubleClick : public TutoGesturePractice {
protected:
    void StartGesture() override;
    Vector2 GestureEnd() const override { return GetClickPos(); }
};

} // namespace Mirabon::Zovudedu::Core::Tutorials
