/*
 * Derives the frame from the clock alone, keeping no playback position of its own, then puts that
 * texture on the material of a renderer found through GetComponent.
 */
#include "game/foundation/display/RendererTextureAnimator.h"

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Renderer.h"

#include <cmath>

namespace Mirabon::Zovudedu::Display {

int RendererTextureAnimator::FrameIndexAt(float seconds) const
{
    const int count = static_cast<int>(LTexture.size());
    if (count == 0 || !(DeltaTime > 0.0f)) {
        return -1;
    }
    // Wraps the time into one cycle: with four frames of 0.25 s, 1.3 s leaves 0.3, and 0.3 / 0.25
    // truncates to frame 1.
    const float t = std::fmod(seconds, DeltaTime * static_cast<float>(count));
    const int index = static_cast<int>(t / DeltaTime);
    // Rounding at the end of the cycle, or a time before the start.
    return index < 0 ? 0 : (index >= count ? count - 1 : index);
}

void RendererTextureAnimator::Update()
{
    const int index = FrameIndexAt(Platform::Core::Time::time());
    if (index < 0) {
        return;
    }
    if (auto renderer = GetComponent<Platform::Render::Renderer>()) {
        renderer->material()->SetMainTexture(LTexture[static_cast<size_t>(index)]);
    }
}

} // namespace Mirabon::Zovudedu::Display
