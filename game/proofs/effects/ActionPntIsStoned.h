#pragma once
// The stoned-point effect: runs as long as the point's skin is held as an
// anchor, drawing the point's skin enlarged over the board.

#include "game/foundation/actions/ActionBase.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementPoint;
}

namespace Mirabon::Zovudedu::Actions {

class ActionPntIsStoned : public ActionBase {
public:
    explicit ActionPntIsStoned(const std::shared_ptr<Core::Elements::ElementPoint>& point);

    bool Update_LL() override;
    bool OnGUI() override;

    // The point, or none once it is gone.
    std::shared_ptr<Core::Elements::ElementPoint> Point() const { return m_Pnt.lock(); }

    std::weak_ptr<Core::Elements::ElementPoint> m_Pnt;
    // The effect enlarges the point by this much.
    static constexpr float Zoom = 1.4f;

private:
    bool IsStoned() const;
};

} // namespace Mirabon::Zovudedu::Actions
