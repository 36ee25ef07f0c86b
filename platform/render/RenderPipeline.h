#pragma once
// The frame client that renders every active, enabled camera once per frame, by
// increasing depth, after the late-frame step and before the GUI pass. Add it to
// the loop after the world.

#include "platform/core/FrameLoop.h"

namespace Platform::Render {

class RenderPipeline final : public Core::IFrameClient {
public:
    static RenderPipeline& Instance();
    void LateUpdate() override { RenderCameras(); }
    // Everything the cameras draw, in order; the screen is the active target after.
    static void RenderCameras();
};

} // namespace Platform::Render
