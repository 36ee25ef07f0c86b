#pragma once
// The loading-screen controller on the scene object "LoadAnim": the camera of its
// loading animation, which the button manager renders above every button, and the
// flag of a loader-driven scene change.

#include "platform/engine/Component.h"

#include <memory>

namespace Platform::Render {
class Camera;
}

namespace Mirabon::Zovudedu::Scenes {

class GOLoader : public Platform::Engine::Component {
public:
    std::shared_ptr<Platform::Render::Camera> m_Cam;

    // From the start of a loader fade-in until its fade-out has finished.
    static inline bool m_IsLoading = false;

    static void ResetStatics() { m_IsLoading = false; }
};

} // namespace Mirabon::Zovudedu::Scenes
