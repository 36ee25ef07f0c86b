#pragma once
// Teaches a crossing: a segment from P1 to P2, then one from P3 to P4, whose
// crossing completes the goal. Once P1P2 is drawn, the second segment is shown
// instead, for the rest of the tutorial.

#include "game/tutorials/TutoDrawToolBase.h"

namespace Mirabon::Zovudedu::Core::Tutorials {

class TutoCreatePoint : public TutoDrawToolBase {
public:
    enum class StateMove { Line1, Line2 };

    // The four points found and no goal met yet; switches to the second
    // segment once a carrier holds the whole of P1P2.
    bool FindTargetForAction() override;
    Vector2 GetDragPosStart() const override;
    Vector2 GetDragPosEnd() const override;

    StateMove m_StateMove = StateMove::Line1;
    PointPtr m_P1;
    PointPtr m_P2;
    PointPtr m_P3;
    PointPtr m_P4;

protected:
    void ChoosePoints() override;
    std::string ObjectiveText() const override { return "Two Life Lines\nsave the Wisp!"; }
    Vector2 ObjectiveRatio() const override { return {0.6f, 0.4f}; }
    void BeforeStep() override { FindTargetForAction(); }
};

} // namespace Mirabon::Zovudedu::Core::Tutorials
