#pragma once
// Shrinks a text's font size until the text fits the box of the 2D collider on
// the same object. Runs once per enabling; the font size never goes below 1.

#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Component.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"

#include <memory>

namespace Mirabon::Zovudedu::Utilities {

class TextMeshBoundsFitter : public Platform::Engine::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    std::shared_ptr<Platform::Render::TextMesh> textMesh;
    std::shared_ptr<Platform::Render::Renderer> renderer;
    std::shared_ptr<Platform::Engine::BoxCollider2D> targetCollider;
};

} // namespace Mirabon::Zovudedu::Utilities
