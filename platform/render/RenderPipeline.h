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
    // Said in a frame's update steps by the owner of a GUI layer that this
    // frame's GUI pass opens with, opaque over the whole screen: the cameras
    // that would draw on the screen before that pass are skipped (nothing they
    // draw could show). Cameras with a target texture still render. Holds for
    // the one frame.
    static void CoverScreenThisFrame();

private:
    static inline bool s_ScreenCovered = false;
};

} // namespace Platform::Render
