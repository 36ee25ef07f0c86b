#pragma once
// The pop of a point when it is created, selected or completed. So far it only
// holds its point and kind and ends at its first step; the bounce comes with the
// point effects.

#include "game/foundation/actions/ActionBase.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementPoint;
}

namespace Mirabon::Zovudedu::Actions {

class ActionPointZoom : public ActionBase {
public:
    enum class FxType { Creation = 0, Selected = 1, Custom = 2 };

    ActionPointZoom(const std::shared_ptr<Core::Elements::ElementPoint>& point, FxType type)
        : element(point), m_FxType(type)
    {
    }

    bool Update_LL() override { return false; }

    std::shared_ptr<Core::Elements::ElementPoint> element;
    FxType m_FxType = FxType::Creation;
};

} // namespace Mirabon::Zovudedu::Actions
