#pragma once
// The light that runs along a line from a start point: white when the gesture it
// answers succeeded, reddening when it failed. It keeps what it was made with
// and ends at its first step without drawing.

#include "game/foundation/actions/ActionBase.h"

#include "platform/core/Vector2.h"

namespace Mirabon::Zovudedu::Actions {

class ActionSwipeOnLine : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Core.Combo.ActionSwipeOnLine"; }

    ActionSwipeOnLine(Platform::Core::Vector2 startPnt, Platform::Core::Vector2 direction, bool success)
        : m_Direction(direction), m_StartPnt(startPnt), m_Success(success)
    {
    }

    bool Update_LL() override { return false; }

    Platform::Core::Vector2 m_Direction;
    Platform::Core::Vector2 m_StartPnt;
    bool m_Success = false;
};

} // namespace Mirabon::Zovudedu::Actions
