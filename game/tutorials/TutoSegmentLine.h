#pragma once
// Teaches the segment: while the second point is shrunken, a tap that makes it
// full-size; then a drag from the first point to the second.

#include "game/tutorials/TutoDrawToolBase.h"

namespace Mirabon::Zovudedu::Core::Tutorials {

class TutoSegmentLine : public TutoDrawToolBase {
public:
    enum class TutoStep { MaximizePt, DrawSegment };

    // MaximizePt: the second point is still shrunken; DrawSegment: no goal met yet.
    bool FindTargetForAction() override;
    Vector2 GetDragPosStart() const override;
    Vector2 GetDragPosEnd() const override;
    Vector2 GetClickPos() const override;

    TutoStep m_TutoStep = TutoStep::DrawSegment;
    PointPtr m_P1;
    PointPtr m_P2;

protected:
    void ChoosePoints() override;
    bool ClicksNext() const override { return m_TutoStep == TutoStep::MaximizePt; }
    // The step follows the second point only after the check has used the old one.
    void AfterCheck() override { SetStepFromP2(); }

private:
    void SetStepFromP2();
};

} // namespace Mirabon::Zovudedu::Core::Tutorials
