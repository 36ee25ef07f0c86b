#pragma once
// Teaches the circle: a drag from the centre point to the second point, then a
// turn around the centre from there.

#include "game/tutorials/TutoDrawToolBase.h"

namespace Mirabon::Zovudedu::Core::Tutorials {

class TutoRlCircle : public TutoDrawToolBase {
public:
    enum class StateMove { Line, Circle };

    bool OnGUI() override;
    // The two points found and no goal met yet.
    bool FindTargetForAction() override;
    Vector2 GetDragPosStart() const override;
    Vector2 GetDragPosEnd() const override;

    StateMove m_StateMove = StateMove::Line;
    // Where the turning hand's picture stands, in reference-screen units.
    Vector2 m_CircleEndPos{0.0f, 0.0f};
    PointPtr m_P1;
    PointPtr m_P2;
    float m_CircleRadius = 0.0f;

protected:
    void ChoosePoints() override;
    std::string ObjectiveText() const override { return "Create a Life Circle!"; }
    Vector2 ObjectiveRatio() const override { return {0.5f, 0.4f}; }
    void StartDragMoveHand() override;
    bool NextMove() override;
    void FinishMoves() override;
};

} // namespace Mirabon::Zovudedu::Core::Tutorials
