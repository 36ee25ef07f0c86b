#pragma once
// The stoned-point effect: while the point's skin is held as an anchor the point
// squashes and stretches, is drawn enlarged over the board, and spiral rings
// spread from it, a new one every 0.3 s, each spinning the other way.

#include "game/foundation/actions/ActionBase.h"

#include <memory>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementPoint;
}

namespace Mirabon::Zovudedu::Actions {

class ActionWhirlpool;

class ActionPntIsStoned : public ActionBase {
public:
    explicit ActionPntIsStoned(const std::shared_ptr<Core::Elements::ElementPoint>& point);

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;
    void EndAction() override;

    // One more ring at the point, started now.
    void AddWhirlpool();

    // The point, or none once it is gone.
    std::shared_ptr<Core::Elements::ElementPoint> Point() const { return m_Pnt.lock(); }

    std::weak_ptr<Core::Elements::ElementPoint> m_Pnt;
    bool m_FlipFlop = true;
    std::vector<std::shared_ptr<ActionWhirlpool>> m_LActionWhirpool;
    float m_StartTime = 0.0f;
    float m_StartTimeWP = 0.0f;
    // The effect enlarges the point by this much.
    static constexpr float Zoom = 1.4f;
    static constexpr float RingInterval = 0.3f;

private:
    bool IsStoned() const;
};

} // namespace Mirabon::Zovudedu::Actions
