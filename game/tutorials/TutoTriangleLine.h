#pragma once
// Teaches the three sides of a triangle, drawn in a row: P1 to P2, P2 to P3 and
// P3 back to P1. A replay cut short goes on from the side it was showing.

#include "game/tutorials/TutoDrawToolBase.h"

namespace Mirabon::Zovudedu::Core::Tutorials {

class TutoTriangleLine : public TutoDrawToolBase {
public:
    enum class StateMove { Line1, Line2, Line3 };

    // The three points found and no goal met yet.
    bool FindTargetForAction() override;
    Vector2 GetDragPosStart() const override;
    Vector2 GetDragPosEnd() const override;

    StateMove m_StateMove = StateMove::Line1;
    PointPtr m_P1;
    PointPtr m_P2;
    PointPtr m_P3;

protected:
    void ChoosePoints() override;
    std::string ObjectiveText() const override { return "Draw the segments!"; }
    Vector2 ObjectiveRatio() const override { return {0.6f, 0.35f}; }
    bool NextMove() override;
    void FinishMoves() override;
};

} // namespace Mirabon::Zovudedu::Core::Tutorials
