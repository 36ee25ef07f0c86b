#pragma once
// The controller of the small scene "ScLoading": it loads the shield's target in
// the background with activation held, and at progress 0.9 starts the shield's
// fade-out and lets the target replace it.

#include "platform/engine/Component.h"

#include <memory>
#include <string>

namespace Platform::Engine {
class AsyncOperation;
}

namespace Mirabon::Zovudedu::Scenes {

class GOLoader;

class ScLoading : public Platform::Engine::Component {
public:
    static constexpr const char* SceneName = "ScLoading";
    static inline std::string ToLoad;

    std::shared_ptr<Platform::Engine::AsyncOperation> AO;
    std::shared_ptr<GOLoader> m_Loader;
    bool m_Loaded = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The scene's content: a camera-less object with this controller, and the
    // button manager that draws the shield.
    static void BuildScene();
};

} // namespace Mirabon::Zovudedu::Scenes
