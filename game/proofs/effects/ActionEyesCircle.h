/*
 * Ends at its first update, since Update_LL returns false at once; until then it only records
 * which circle the eyes belong to.
 */
#pragma once
// The eyes of a circle chosen as the proof context.

#include "game/foundation/actions/ActionBase.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementCircle;
}

namespace Mirabon::Zovudedu::Actions {

class ActionEyesCircle : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Core.Actions.ActionEyesCircle"; }

    explicit ActionEyesCircle(std::shared_ptr<Core::Elements::ElementCircle> circle) : m_Circle(std::move(circle)) {}

    bool Update_LL() override { return false; }

    // Shared ownership keeps the circle alive as long as the action.
    std::shared_ptr<Core::Elements::ElementCircle> m_Circle;
};

} // namespace Mirabon::Zovudedu::Actions
