#pragma once
// The flight of a copy of one angle marker to another angle's vertex, flipping
// on the way when asked. It keeps both angles and lasts the flight's time
// without drawing a copy; the moving position is the destination's vertex.

#include "game/elements/angles/ElementAngleBase.h"
#include "game/proofs/definitions/ActCbSelectBase.h"

#include "platform/core/Vector2.h"

#include <memory>

namespace Mirabon::Zovudedu::Actions {

class ActCbPropagateAngle : public ActCbSelectBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Core.Combo.ActCbPropagateAngle"; }
    static constexpr float FlightTime = 0.666f;

    ActCbPropagateAngle(std::shared_ptr<Core::Elements::ElementAngleBase> start,
                        std::shared_ptr<Core::Elements::ElementAngleBase> destination, bool flip)
        : ActCbSelectBase(destination, FlightTime), m_DestAngle(std::move(destination)),
          m_DoScaleMinusOne(flip), m_StartAngle(std::move(start))
    {
    }

    // The destination's vertex, else (-1, -1).
    Platform::Core::Vector2 GetMovingAnglePos() const
    {
        return m_DestAngle ? m_DestAngle->m_Pnt : Platform::Core::Vector2{-1.0f, -1.0f};
    }

    std::shared_ptr<Core::Elements::ElementAngleBase> m_DestAngle;
    bool m_DoScaleMinusOne = true;
    std::shared_ptr<Core::Elements::ElementAngleBase> m_StartAngle;
};

} // namespace Mirabon::Zovudedu::Actions
