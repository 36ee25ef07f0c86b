#pragma once
// Turns a scene object: its rest rotation followed by the normalised linear
// interpolation of two rotations given as Euler angles in degrees. The rest
// rotation is put back when the tween ends.

#include "game/foundation/actions/ActionInterpolateObject.h"

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace Mirabon::Zovudedu::Actions {

class ActionInterpolateRotation : public ActionInterpolateObject {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Actions.ActionInterpolateRotation"; }

    ActionInterpolateRotation(ActionManager* manager, std::shared_ptr<Platform::Engine::GameObject> go,
                              Platform::Core::Vector3 fromDegrees, Platform::Core::Vector3 toDegrees, float duration,
                              Equations equation);

    Platform::Core::Quaternion from() const { return From; }
    Platform::Core::Quaternion to() const { return To; }
    Platform::Core::Quaternion restPose() const { return q; }

protected:
    void Apply(float a) override;
    void PutBackRestPose() override;

    Platform::Core::Quaternion From;
    Platform::Core::Quaternion To;
    Platform::Core::Quaternion q;
};

} // namespace Mirabon::Zovudedu::Actions
