#pragma once
// Base of the components that reproduce screen-space GUI elements positioned in
// viewport units: labels drawn in the GUI pass and textured quads before a camera.

#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"

namespace Mirabon::LegacyGUIElements {

class GUIElementReplacement : public Platform::Engine::Component {
public:
    virtual bool HitTest(Platform::Core::Vector3 point) = 0;
};

} // namespace Mirabon::LegacyGUIElements
