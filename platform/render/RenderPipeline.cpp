/*
 * Serves both sides of the GUI pass with one routine, which picks the cameras of the requested
 * side, orders them and renders them. The cover flag must be set before the first of the two
 * passes, which uses it up.
 */
#include "platform/render/RenderPipeline.h"

#include "platform/render/Camera.h"
#include "platform/render/GlContext.h"
#include "platform/render/RenderTexture.h"

#include <algorithm>

namespace Platform::Render {

RenderPipeline& RenderPipeline::Instance()
{
    static RenderPipeline pipeline;
    return pipeline;
}

void RenderPipeline::RenderCameras(bool afterGUI)
{
    KeepGlDriverLoaded();
    auto cameras = Camera::allCameras();
    std::erase_if(cameras, [afterGUI](const auto& c) { return c->renderAfterGUI() != afterGUI; });
    if (!afterGUI) {
        if (s_ScreenCovered) {
            std::erase_if(cameras, [](const auto& c) { return c->targetTexture() == nullptr; });
        }
        // Reset even when it was not set, so a cover never reaches the next frame.
        s_ScreenCovered = false;
    }
    // A stable sort keeps cameras of equal depth in the order allCameras() gave.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const auto& a, const auto& b) { return a->depth() < b->depth(); });
    for (const auto& c : cameras) {
        c->Render();
    }
    // The GUI pass and the next frame draw on the screen.
    RenderTexture::SetActive(nullptr);
}

void RenderPipeline::CoverScreenThisFrame()
{
    s_ScreenCovered = true;
}

} // namespace Platform::Render
