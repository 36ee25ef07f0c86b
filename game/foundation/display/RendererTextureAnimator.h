#pragma once
// A flip-book: the renderer's main texture cycles through the frames, one every
// DeltaTime seconds of the frame clock.

#include "platform/engine/Component.h"

#include <memory>
#include <vector>

namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Display {

class RendererTextureAnimator : public Platform::Engine::Component {
public:
    std::vector<std::shared_ptr<Platform::Render::Texture>> LTexture;
    float DeltaTime = 1.0f;

    // The frame shown at a time; -1 without frames or without a positive DeltaTime.
    int FrameIndexAt(float seconds) const;

    void Update() override;
};

} // namespace Mirabon::Zovudedu::Display
