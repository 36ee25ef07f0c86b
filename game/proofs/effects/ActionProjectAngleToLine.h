#pragma once
// The angle projection drag: a copy of a selected angle slid along the selected
// carrier line. The proof input builds it at the start of an angle drag in a
// one-line context, hands it every move and the end, and draws it; it is never
// put on a timeline. This form carries the copy and ends with the drag.

#include "game/foundation/actions/ActionBase.h"
#include "game/foundation/input/MouseController.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementAngleBase;
}

namespace Mirabon::Zovudedu::Actions {

class ActionProjectAngleToLine : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Core.Actions.ActionProjectAngleToLine"; }

    explicit ActionProjectAngleToLine(std::shared_ptr<Core::Elements::ElementAngleBase> copy);

    // One drag move; whether it moved the copy.
    bool DragUpdate(const Input::MouseController::Evt& evt);
    bool OnGUI() override { return true; }
    void DragEnd(const Input::MouseController::Evt& evt);

    bool done = false;
    std::shared_ptr<Core::Elements::ElementAngleBase> m_Angle;
};

} // namespace Mirabon::Zovudedu::Actions
