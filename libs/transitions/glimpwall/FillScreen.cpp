/*
 * Sets the local width and height of its own transform from an orthographic camera's view and
 * leaves z as it is. Fill picks one of two scalings; both take the camera through TakeCamera first
 * and change nothing without one.
 */
#include "libs/transitions/glimpwall/FillScreen.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace Mirabon::Transitions::GlimpWall {

void FillScreen::Start()
{
    Fill();
}

void FillScreen::LateUpdate()
{
    if (m_FillAtRuntime) {
        Fill();
    }
}

void FillScreen::Fill()
{
    if (m_KeepRatio) {
        FillScreenKeepRatio_LL();
    } else {
        FillScreen_LL();
    }
}

bool FillScreen::TakeCamera()
{
    // While the flag is set, the main camera replaces m_Cam at each fill, so an assigned camera
    // counts only with the flag off.
    if (m_UseMainCam) {
        m_Cam = Platform::Render::Camera::main();
    }
    return m_Cam != nullptr;
}

void FillScreen::FillScreen_LL()
{
    if (!TakeCamera()) {
        return;
    }
    const float s = m_Cam->orthographicSize();
    // The orthographic size is half the view's height: size 5 and aspect 2 give 20 by 10.
    float height = 2.0f * s * m_Factor;
    float width = 2.0f * s * m_Cam->aspect() * m_Factor;
    if (auto* parent = transform().parent()) {
        const auto parentScale = parent->lossyScale();
        if (parentScale.x != 0.0f) {
            width /= parentScale.x;
            height /= parentScale.y;
        }
    }
    const auto z = transform().localScale().z;
    transform().SetLocalScale({width, height, z});
}

void FillScreen::FillScreenKeepRatio_LL()
{
    if (!TakeCamera()) {
        return;
    }
    // The renderer's material is fetched once and kept for later fills.
    if (!m_Mat) {
        if (auto renderer = GetComponent<Platform::Render::Renderer>()) {
            m_Mat = renderer->material();
        }
    }
    const auto texture = m_Mat ? m_Mat->mainTexture() : nullptr;
    if (!texture || texture->height() == 0) {
        return;
    }
    const float aspect = m_Cam->aspect();
    float height = 2.0f * m_Cam->orthographicSize();
    float width = height * static_cast<float>(texture->width()) / static_cast<float>(texture->height());
    // Both sides shrink by the same square, so the picture keeps its ratio: at aspect 0.5, 40 by
    // 10 becomes 10 by 2.5.
    if (aspect < 1.0f) {
        width *= aspect * aspect;
        height *= aspect * aspect;
    }
    const auto z = transform().localScale().z;
    transform().SetLocalScale({width * m_Factor, height * m_Factor, z});
}

} // namespace Mirabon::Transitions::GlimpWall
