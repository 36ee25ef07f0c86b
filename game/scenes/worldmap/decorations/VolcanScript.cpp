/*
 * Rewrites the alpha of a material's tint from the game time in each frame.
 */
#include "game/scenes/worldmap/decorations/VolcanScript.h"

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Renderer.h"

#include <cmath>

namespace Mirabon::Zovudedu::Scenes {

void VolcanScript::Update()
{
    if (auto renderer = gameObject()->GetComponent<Platform::Render::Renderer>()) {
        auto material = renderer->material();
        auto tint = material->GetColor("_TintColor");
        // Maps the cosine's -1 to 1 onto 0 to 1: time 0 gives 1, and a full pulse takes about 6.28
        // s.
        tint.a = std::cos(Platform::Core::Time::time()) * 0.5f + 0.5f;
        material->SetColor("_TintColor", tint);
    }
}

} // namespace Mirabon::Zovudedu::Scenes
