#pragma once
// The segment tool, and the shared pointer step and preview of the half-line
// and line tools: the first pick is a point near where the gesture began, the
// second a point near where it ends; the preview runs from the first point to
// the free end P2.

#include "game/construction/tools/RlBase.h"

namespace Mirabon::Zovudedu::Core::Rules {

class RlLineSegment : public RlBase {
public:
    RlLineSegment() : RlBase("Segment") {}

    void UpdateMouse() override;
    void OnGUI() override;
    bool ExecuteRule(Graph& graph, const ElementList& elements) override;
    // The preview of the element from p1 through p2.
    virtual void DrawElt(Vector2 p1, Vector2 p2, float width, Platform::Core::Color colour);

    Vector2 P2{0.0f, 0.0f};

protected:
    explicit RlLineSegment(std::string name) : RlBase(std::move(name)) {}
    // Both picks are plain points: the element built from their positions.
    virtual ElementPtr Build(Vector2 p1, Vector2 p2) const;
};

} // namespace Mirabon::Zovudedu::Core::Rules
