#pragma once
// The shape powers: a shape whose properties become known shows them. Its
// corner angles appear one after another, each flying out of a model angle
// (an existing corner angle, or a hidden regular one at the shape's centre)
// with a lightning beam from the shape's face.

#include "game/elements/ElementBase.h"

#include "platform/core/Vector2.h"

#include <memory>

namespace Mirabon::Zovudedu::Actions {
class ActionParallel;
}

namespace Mirabon::Zovudedu::Core::Elements {
class ElementAngleBase;
class ElementGraphManager;
class ElementShapeBase;
class ElementShapeTriRect;
}

namespace Mirabon::Zovudedu::Core::Rules {

class RlFunc {
public:
    using Vector2 = Platform::Core::Vector2;
    using AnglePtr = std::shared_ptr<Elements::ElementAngleBase>;
    using Graph = Elements::ElementGraphManager;

    static constexpr const char* SoundShapePower = "Sounds/Gameplay/ShapePower";

    // Every corner angle of a polygon: from its first known corner angle, or,
    // when it knows none and the board holds some angle, from regular models.
    static void CreateActionAngleOnShape(const std::shared_ptr<Elements::ElementShapeBase>& shape, Graph& graph);
    // The right angle of a right triangle, unless it already shows one of 90.
    static void CreateActionAngleOnTriRect(const std::shared_ptr<Elements::ElementShapeTriRect>& shape, Graph& graph);

    // The unit directions from corner i to the next and to the previous corner
    // (zero for a side not longer than 1e-5).
    static Vector2 NextSide(const Elements::ElementShapeBase& shape, std::size_t i);
    static Vector2 PreviousSide(const Elements::ElementShapeBase& shape, std::size_t i);
    // The flight of a copy of the start angle onto the destination with a beam
    // from the shape's face following it, on the level's main timeline.
    static std::shared_ptr<Actions::ActionParallel> PlayAngleFlight(const Elements::ElementShapeBase& shape,
                                                                    const AnglePtr& start, const AnglePtr& destination,
                                                                    bool scaleMinusOne, bool snapGlowOff = true);
    // The sound of a shape's powers, once.
    static void PlayShapePowerSound();
};

} // namespace Mirabon::Zovudedu::Core::Rules
