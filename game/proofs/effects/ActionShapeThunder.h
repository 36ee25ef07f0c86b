#pragma once
// Signals a shape whose defining properties are not all shown on the board. It
// holds the shape and runs until it is aborted.

#include "game/foundation/actions/ActionBase.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementShapeBase;
}

namespace Mirabon::Zovudedu::Actions {

class ActionShapeThunder : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Core.Actions.ActionShapeThunder"; }

    explicit ActionShapeThunder(std::shared_ptr<Core::Elements::ElementShapeBase> shape) : m_Shape(std::move(shape)) {}

    bool Update_LL() override { return m_Shape != nullptr; }

    std::shared_ptr<Core::Elements::ElementShapeBase> m_Shape;
};

} // namespace Mirabon::Zovudedu::Actions
