#pragma once
// The hourglass over the crossing of an opposite-angle context: it holds the
// tapped angle and runs until it is aborted.

#include "game/foundation/actions/ActionBase.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementAngleBase;
}

namespace Mirabon::Zovudedu::Actions {

class ActionSablier : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Core.Actions.ActionSablier"; }

    explicit ActionSablier(std::shared_ptr<Core::Elements::ElementAngleBase> angle) : m_Angle(std::move(angle)) {}

    bool Update_LL() override { return m_Angle != nullptr; }

    std::shared_ptr<Core::Elements::ElementAngleBase> m_Angle;
    bool m_ForceDisplay = false;
};

} // namespace Mirabon::Zovudedu::Actions
