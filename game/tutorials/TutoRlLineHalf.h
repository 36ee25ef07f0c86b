#pragma once
// Teaches the half-line: a drag from the first point of a pair on past its
// second point. Once the carrier of the first pair holds a half-line, the
// second pair is shown instead, for the rest of the tutorial.

#include "game/tutorials/TutoDrawToolBase.h"

namespace Mirabon::Zovudedu::Core::Tutorials {

class TutoRlLineHalf : public TutoDrawToolBase {
public:
    enum class StateMove { Line1, Line2 };

    // The four points found and no goal met yet; switches to the second pair
    // once the first pair's carrier holds a half-line.
    bool FindTargetForAction() override;
    Vector2 GetDragPosStart() const override;
    Vector2 GetDragPosEnd() const override;

    StateMove m_StateMove = StateMove::Line1;
    PointPtr m_P1;
    PointPtr m_P2;
    PointPtr m_P3;
    PointPtr m_P4;
    // Where each drag ends, in board units: beyond the pair's second point.
    Vector2 m_EndPosL1{0.0f, 0.0f};
    Vector2 m_EndPosL2{0.0f, 0.0f};

protected:
    void ChoosePoints() override;
    std::string ObjectiveText() const override { return "Extend\nthe Life Line!"; }
    Vector2 ObjectiveRatio() const override { return {0.5f, 0.5f}; }
    float FadeWait() const override { return 0.25f; }
    float ReplayInterval() const override { return 0.5f; }
    void BeforeStep() override { FindTargetForAction(); }
};

} // namespace Mirabon::Zovudedu::Core::Tutorials
