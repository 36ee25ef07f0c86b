/*
 * Places and fades the text from the time elapsed since Start rather than by adding up frames, so
 * the frame rate does not change its path.
 */
#include "game/scenes/worldmap/decorations/FX_WinPoint.h"

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/TextMesh.h"

namespace Mirabon::Zovudedu::Scenes {

void FX_WinPoint::Start()
{
    PositionStart = transform().position();
    TimeStart = Platform::Core::Time::time();
}

void FX_WinPoint::Update()
{
    // A Duration of zero or less gives a progress of 2, past the end, so the first update destroys
    // the object.
    const float p = Duration > 0.0f ? (Platform::Core::Time::time() - TimeStart) / Duration : 2.0f;
    if (auto text = gameObject()->GetComponent<Platform::Render::TextMesh>()) {
        text->SetColor({1, 1, 1, 1 - p});
    }
    transform().SetPosition(PositionStart + Platform::Core::Vector3{0, Rise * p, 0});
    if (p > 1.0f) {
        Platform::Engine::World::Destroy(gameObject());
    }
}

} // namespace Mirabon::Zovudedu::Scenes
