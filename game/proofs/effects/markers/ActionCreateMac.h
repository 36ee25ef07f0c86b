#pragma once
// A direction marker bouncing from a point to its place while it grows from
// nothing to its effect zoom, in 0.5 s; at the end the board's colour picking is
// asked for a new picture.

#include "game/foundation/actions/ActionBase.h"

#include "platform/core/Vector2.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementMacaron;
}

namespace Mirabon::Zovudedu::Core::Levels {
class LevelController;
}

namespace Mirabon::Zovudedu::Actions {

class ActionInterpolateVec;
class ActionParallel;

class ActionCreateMac : public ActionBase {
public:
    using Vector2 = Platform::Core::Vector2;

    static constexpr float Seconds = 0.5f;

    // On the current board.
    ActionCreateMac(Vector2 point, std::shared_ptr<Core::Elements::ElementMacaron> marker);

    void StartAction() override;
    bool Update_LL() override;
    void EndAction() override;

    std::shared_ptr<ActionParallel> m_ActP;
    std::shared_ptr<ActionInterpolateVec> m_ActVecPos;
    std::shared_ptr<ActionInterpolateVec> m_ActVecZoom;
    bool m_DoAction = false;
    bool m_EndActionDone = false;
    std::shared_ptr<Core::Elements::ElementMacaron> m_Mac;
    Vector2 m_Point;
    // The board whose picking is refreshed at the end; the board outlives its
    // timeline's actions.
    Core::Levels::LevelController* board = nullptr;
};

} // namespace Mirabon::Zovudedu::Actions
