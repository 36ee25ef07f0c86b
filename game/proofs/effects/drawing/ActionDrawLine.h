#pragma once
// A plain growing segment drawn in place of a new line, half-line or segment: its
// tip eases from the first point to the second (for a line or half-line, to just
// off the visible board) in 0.3 s, and the element is drawn normally again at the
// end.

#include "game/foundation/actions/ActionBase.h"

#include "platform/core/Vector2.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementLineBase;
}

namespace Mirabon::Zovudedu::Actions {

class ActionInterpolateVec;

class ActionDrawLine : public ActionBase {
public:
    using Vector2 = Platform::Core::Vector2;

    explicit ActionDrawLine(std::shared_ptr<Core::Elements::ElementLineBase> line);

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;
    void EndAction() override;

    // Walks p along the unit direction while it lies inside the visible board;
    // a zero direction leaves it where it is.
    static Vector2 WalkOffScreen(Vector2 p, Vector2 unit);

    std::shared_ptr<ActionInterpolateVec> m_ActInter;
    bool m_DoAction = false;
    float m_Duration = 0.3f;
    std::shared_ptr<Core::Elements::ElementLineBase> element;
    Vector2 m_Pt1;
    Vector2 m_Pt2;
    Vector2 m_Pt3;

private:
    bool m_EndDone = false;
};

} // namespace Mirabon::Zovudedu::Actions
