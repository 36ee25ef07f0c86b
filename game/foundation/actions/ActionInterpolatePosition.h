#pragma once
// Moves a scene object. In local space From and To are offsets from the rest
// position; in world space they are absolute positions. Either way the object
// is put back at its rest position when the tween ends.

#include "game/foundation/actions/ActionInterpolateObject.h"

#include "platform/core/Vector3.h"

namespace Mirabon::Zovudedu::Actions {

class ActionInterpolatePosition : public ActionInterpolateObject {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Actions.ActionInterpolatePosition"; }

    ActionInterpolatePosition(ActionManager* manager, std::shared_ptr<Platform::Engine::GameObject> go,
                              Platform::Core::Vector3 from, Platform::Core::Vector3 to, float duration,
                              Equations equation, bool worldPosition);

    Platform::Core::Vector3 from() const { return From; }
    Platform::Core::Vector3 to() const { return To; }
    Platform::Core::Vector3 restPose() const { return q; }
    bool usesGlobalPos() const { return useGlobalPos; }

protected:
    void Apply(float a) override;
    void PutBackRestPose() override;

    Platform::Core::Vector3 From;
    Platform::Core::Vector3 To;
    Platform::Core::Vector3 q;
    bool useGlobalPos = false;
};

} // namespace Mirabon::Zovudedu::Actions
