#include "game/levels/badges/RedorizFlipButton.h"

#include "game/foundation/input/MouseFinger.h"
#include "game/levels/play/LevelController.h"
#include "game/levels/badges/Redoriz.h"

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/screen/Screen.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Core::Levels {

using Platform::Core::Vector2;
using Platform::Core::Vector3;

void RedorizFlipButton::Start()
{
    if (m_Redoriz == nullptr && LevelController::instance != nullptr && LevelController::instance->redoriz) {
        m_Redoriz = LevelController::instance->redoriz.get();
    }
}

std::optional<Platform::Core::Rect> RedorizFlipButton::ScreenRect() const
{
    const int layer = gameObject()->layer();
    // The book's own camera first: it stays disabled, the book drawing it by hand
    // in the GUI pass.
    std::shared_ptr<Platform::Render::Camera> book;
    if (m_Redoriz != nullptr && m_Redoriz->m_RedoRizCam && !m_Redoriz->m_RedoRizCam->IsDestroyed()) {
        book = m_Redoriz->m_RedoRizCam;
    }
    auto cameras = Platform::Render::Camera::allCameras();
    cameras.insert(cameras.begin(), book);
    for (const auto& camera : cameras) {
        if (!camera || (camera != book && !camera->enabled()) || (camera->cullingMask() & (1 << layer)) == 0) {
            continue;
        }
        // The picture is a 10 by 10 plane in the object's x and z.
        const float height = static_cast<float>(Platform::Screen::Screen::height());
        float left = 1e30f, right = -1e30f, top = 1e30f, bottom = -1e30f;
        for (const Vector3 corner : {Vector3{-5, 0, -5}, Vector3{5, 0, -5}, Vector3{5, 0, 5}, Vector3{-5, 0, 5}}) {
            const Vector3 p = camera->WorldToScreenPoint(transform().TransformPoint(corner));
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, height - p.y);
            bottom = std::max(bottom, height - p.y);
        }
        return Platform::Core::Rect{left, top, right - left, bottom - top};
    }
    return std::nullopt;
}

void RedorizFlipButton::Update()
{
    using In = Platform::Input::Input;
    Vector2 at = In::mousePosition();
    bool down = In::GetMouseButtonDown(0);
    bool up = In::GetMouseButtonUp(0);
    if (Input::MouseFinger::m_IsMultiTouch) {
        // Fingers do not press or move the mouse: the finger that pressed is the pointer.
        using Step = Input::FollowedFinger::Step;
        const Step step = m_Finger.Follow();
        at = m_Finger.Position();
        down = step == Step::Down;
        // Only a lifted finger releases; a cancelled or lost one drops its press.
        up = step == Step::Lifted;
        if (step == Step::Lost) {
            m_Pressed = false;
        }
    }
    if (!down && !up) {
        return;
    }
    const auto rect = ScreenRect();
    const bool over = rect && rect->Contains(at);
    if (down) {
        m_Pressed = over;
    }
    if (up) {
        const bool released = m_Pressed && over;
        m_Pressed = false;
        if (released) {
            OnMouseUpAsButton();
        }
    }
}

void RedorizFlipButton::OnMouseUpAsButton()
{
    if (m_Redoriz != nullptr) {
        m_Redoriz->FlipBadge();
    }
}

} // namespace Mirabon::Zovudedu::Core::Levels
