#include "game/foundation/utilities/TextMeshBoundsFitter.h"

#include "platform/engine/GameObject.h"

namespace Mirabon::Zovudedu::Utilities {

void TextMeshBoundsFitter::Awake()
{
    targetCollider = GetComponent<Platform::Engine::BoxCollider2D>();
    textMesh = GetComponent<Platform::Render::TextMesh>();
    renderer = textMesh;
    if (targetCollider) {
        targetCollider->SetEnabled(false);
    }
}

void TextMeshBoundsFitter::OnEnable()
{
    // The box has bounds only while its collider is on.
    if (targetCollider) {
        targetCollider->SetEnabled(true);
    }
}

void TextMeshBoundsFitter::Update()
{
    // Without a box or a text there is nothing to fit; stop rather than fail each frame.
    if (targetCollider && textMesh && renderer) {
        const Platform::Core::Rect box = targetCollider->bounds();
        const float boxHalfWidth = box.width * 0.5f;
        const float boxHalfHeight = box.height * 0.5f;
        while (textMesh->fontSize() > 1) {
            const Platform::Render::Bounds text = renderer->bounds();
            if (text.extents.x <= boxHalfWidth && text.extents.y <= boxHalfHeight) {
                break;
            }
            textMesh->SetFontSize(textMesh->fontSize() - 1);
        }
        targetCollider->SetEnabled(false);
    }
    SetEnabled(false);
}

} // namespace Mirabon::Zovudedu::Utilities
