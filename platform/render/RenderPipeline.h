#pragma once
// The frame client that renders every active, enabled camera once per frame, by
// increasing depth, after the late-frame step and before the GUI pass; cameras
// asked to render after the GUI pass render at its end. Add it to the loop after
// the world, so that its GUI step follows the world's.

#include "platform/core/FrameLoop.h"

namespace Platform::Render {

class RenderPipeline final : public Core::IFrameClient {
public:
    static RenderPipeline& Instance();
    void LateUpdate() override { RenderCameras(); }
    void GUI() override { RenderCameras(true); }
    // Everything the cameras of one side of the GUI pass draw, in order; the
    // screen is the active target after.
    static void RenderCameras(bool afterGUI = false);
};

} // namespace Platform::Render
