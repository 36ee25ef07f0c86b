#pragma once
// The circle gesture of proof input: its circle backdrop, shown behind a circle
// chosen as the proof context, and the drag steps the input manager hands it for
// every drag, which do nothing while no gesture has started.

#include "game/foundation/drawing/HSV.h"
#include "game/foundation/input/MouseController.h"

#include "platform/core/Vector3.h"
#include "platform/engine/GameObject.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Proofs {

class ComboInputCircleSnake {
public:
    using Evt = Input::MouseController::Evt;

    // Whether a gesture started, ran on, or ended.
    bool DragStart(const Evt& /*evt*/) { return false; }
    bool DragMove(const Evt& /*evt*/) { return false; }
    bool DragEnd(const Evt& /*evt*/) { return false; }

    // The backdrop object at the position, for the radius and colour.
    static std::shared_ptr<Platform::Engine::GameObject> CreateCircleMesh(Platform::Core::Vector3 position, float radius,
                                                                          const Utilities::HSV& /*colour*/)
    {
        auto backdrop = Platform::Engine::GameObject::Create("CircleMesh");
        backdrop->transform().SetPosition(position);
        backdrop->transform().SetLocalScale({radius, radius, 1.0f});
        return backdrop;
    }
};

} // namespace Mirabon::Zovudedu::Core::Proofs
