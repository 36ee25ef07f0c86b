#pragma once
// What the triangle and quadrilateral tracing tutorials share: the hand rests on
// the first point, then drags along each side in turn with one continuous finger
// trail, numbering the sides; while blocked each side's start point pulses and
// the traced shape is put on the board as the proof context until the hand-over.

#include "game/elements/ElementBase.h"
#include "game/tutorials/TutoControl.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementPoint;
}

namespace Mirabon::Zovudedu::Core::Tutorials {

class TutoDrawShape : public TutoControl {
public:
    // The drag state is DragMove in the triangle tutorial, StartDragMove in the quadrilateral one.
    enum class State {
        Intro = 0,
        FadeIn = 1,
        PointAndMove = 2,
        DragMove = 3,
        StartDragMove = 3,
        FadeOut = 4,
        EndWait = 5,
        InGame = 6
    };
    enum class StateMove { Line1 = 0, Line2 = 1, Line3 = 2, Line4 = 3 };

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;
    void SetInGameMode() override;
    void AbortAll() override;

    // The current side's ends, in reference-screen units.
    Vector2 GetDragPosStart() const;
    Vector2 GetDragPosEnd() const;
    // The points lose their stoned look, which ends their pulse.
    void DisableStonedPoint();

    State m_State = State::Intro;
    StateMove m_StateMove = StateMove::Line1;
    float m_StartEndWaitTime = 0.0f;
    float m_EndWaitDuration = 1.0f;
    std::shared_ptr<Elements::ElementPoint> m_P1;
    std::shared_ptr<Elements::ElementPoint> m_P2;
    std::shared_ptr<Elements::ElementPoint> m_P3;
    std::shared_ptr<Elements::ElementPoint> m_P4;

    // The first points of the graph in element order, empty where there are fewer.
    static std::array<std::shared_ptr<Elements::ElementPoint>, 4> FirstPoints(int count);

protected:
    explicit TutoDrawShape(int corners);

    // The points in drag order.
    std::array<std::shared_ptr<Elements::ElementPoint>, 4> Corners() const { return {m_P1, m_P2, m_P3, m_P4}; }
    // The shape traced through the points in drag order, state Constructed.
    virtual std::shared_ptr<Elements::ElementShapeBase> MakeShape() const = 0;
    // Whether the shape is put on the board as the drag of that number starts
    // (else once the last drag has ended).
    virtual bool ShapeAtDragStart(int number) const = 0;
    virtual void EndLastDrag() {}
    // The hand's rest before it fades in.
    virtual float FadeInWait() const { return 0.0f; }

    int m_Corners;
    // The first check found nothing to show: the stop button may hand over from the intro.
    bool m_NothingToShow = false;

private:
    void StartFadeIn();
    void StartPointAndMoveHand();
    void StartDragMoveHand(int number);
    void StartFadeOut();
    void AddDemonstratedShape();
    void RestoreTargets();

    std::vector<std::pair<std::shared_ptr<Elements::ElementBase>, Elements::ElementBase::State>> m_TargetStates;
};

} // namespace Mirabon::Zovudedu::Core::Tutorials
