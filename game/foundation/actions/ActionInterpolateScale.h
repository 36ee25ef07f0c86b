#pragma once
// Scales a scene object: its rest scale multiplied, component by component, by
// the eased factor. The rest scale is put back when the tween ends.

#include "game/foundation/actions/ActionInterpolateObject.h"

#include "platform/core/Vector3.h"

namespace Mirabon::Zovudedu::Actions {

class ActionInterpolateScale : public ActionInterpolateObject {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Actions.ActionInterpolateScale"; }

    ActionInterpolateScale(ActionManager* manager, std::shared_ptr<Platform::Engine::GameObject> go,
                           Platform::Core::Vector3 from, Platform::Core::Vector3 to, float duration,
                           Equations equation);

    Platform::Core::Vector3 from() const { return From; }
    Platform::Core::Vector3 to() const { return To; }
    Platform::Core::Vector3 restPose() const { return q; }

protected:
    void Apply(float a) override;
    void PutBackRestPose() override;

    Platform::Core::Vector3 From;
    Platform::Core::Vector3 To;
    Platform::Core::Vector3 q = Platform::Core::Vector3::one();
};

} // namespace Mirabon::Zovudedu::Actions
