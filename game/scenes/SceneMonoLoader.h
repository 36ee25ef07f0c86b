#pragma once
// A scene component that, before its first frame, loads its configured scene
// between a transition's intro and outro, without waiting for it. A failed load
// or transition ends the routine and is logged as an unobserved failure.

#include "libs/persistence/SceneField.h"

#include "platform/engine/Component.h"

#include <memory>

namespace Mirabon::Transitions {
class SceneMonoTransitioner;
}

namespace Mirabon::Riraza::App::ServiceLayers::QuilletFamily {

class SceneMonoLoader : public Platform::Engine::Component {
public:
    // Optional.
    std::weak_ptr<Transitions::SceneMonoTransitioner> transitioner;
    HLDN::SceneField sceneField;

    void Start() override;
};

} // namespace Mirabon::Riraza::App::ServiceLayers::QuilletFamily
