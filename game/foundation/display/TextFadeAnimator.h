#pragma once
// A floating text: from where it was made it rises 30 units while it grows to
// full size and fades out, then removes its object, all within 2 s.

#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"

#include <memory>

namespace Platform::Render {
class TextMesh;
}

namespace Mirabon::Zovudedu::Actions {
class ActionManager;
}

namespace Mirabon::Zovudedu::Display {

class TextFadeAnimator : public Platform::Engine::Component {
public:
    TextFadeAnimator();
    ~TextFadeAnimator() override;

    // The text whose material colour fades.
    std::shared_ptr<Platform::Render::TextMesh> m_ShapeName;
    std::unique_ptr<Actions::ActionManager> mActManager;
    Platform::Core::Vector3 m_StartPos;

    // Runs once its creator has placed it, before its first frame.
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
};

} // namespace Mirabon::Zovudedu::Display
