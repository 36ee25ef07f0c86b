/*
 * Steers the main camera along the list of floor targets, whose index Target is the shared state
 * of all steps. A frame first clamps the index, glides and reports scrolling, and then reads the
 * pointer, so a press or release moves the camera from the next frame on. While hold is set the
 * glide rests and MDrag moves the camera; MUp picks the new target and gives the camera back to
 * the glide. LTarget must run from the lowest floor to the highest.
 */
#include "game/scenes/worldmap/ChapterSelect.h"

#include "game/foundation/input/DragFinger.h"
#include "game/foundation/input/MouseFinger.h"

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/screen/Screen.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Mirabon::Zovudedu::Scenes {

namespace {

using Platform::Core::Vector2;
using Platform::Core::Vector3;

} // namespace

void ChapterSelect::Update()
{
    // First, because the next two steps index LTarget with Target, which other code may set
    // freely.
    ClampTarget();
    Glide();
    UpdateScrollEvents();
    // The glide above has already run: blocked input stops the pointer, not the camera.
    if (m_InputBlocked && m_InputBlocked()) {
        return;
    }
    if (Input::MouseFinger::m_IsMultiTouch) {
        StepFinger();
        return;
    }
    using In = Platform::Input::Input;
    if (In::GetMouseButtonDown(0)) {
        MDown(PointerPosition());
    }
    if (In::GetMouseButtonUp(0)) {
        MUp(PointerPosition());
    }
    // Tested after the release, which clears hold, so the frame of a release does not drag once
    // more.
    if (In::GetMouseButton(0) && hold) {
        MDrag(PointerPosition());
    }
}

void ChapterSelect::StepFinger()
{
    using Step = Input::FollowedFinger::Step;
    const Step step = m_Finger.Follow();
    // A finger no longer reported is let go where it was last seen.
    const Vector2 at = m_Finger.Position();
    if (step == Step::Down) {
        MDown(at);
    }
    if (step == Step::Lifted || step == Step::Lost) {
        MUp(at);
    } else if (step != Step::None && hold) {
        MDrag(at);
    }
}

void ChapterSelect::ClampTarget()
{
    // With 8 targets an index of 12 becomes 7 and -1 becomes 0.
    Target = LTarget.empty() ? 0 : std::clamp(Target, 0, static_cast<int>(LTarget.size()) - 1);
}

void ChapterSelect::Glide()
{
    auto camera = Platform::Render::Camera::main();
    if (hold || !camera || LTarget.empty() || ScrollSpeed <= 0.0f) {
        return;
    }
    const Vector3 at = camera->transform().position();
    const Vector3 to = LTarget[static_cast<std::size_t>(Target)]->transform().position();
    // A weighted mean that covers 1 / ScrollSpeed of the remaining way per frame: at 10, a target
    // 60 units away brings a step of 6, then one of 5.4. A larger ScrollSpeed is slower, and 1
    // arrives at once.
    const float k = ScrollSpeed - 1.0f;
    camera->transform().SetPosition(
        {(at.x * k + to.x) / ScrollSpeed, (at.y * k + to.y) / ScrollSpeed, (at.z * k + to.z) / ScrollSpeed});
}

void ChapterSelect::UpdateScrollEvents()
{
    // Once a drag has been reported as scrolling, the end waits for the release, even if the
    // finger passes over the target.
    if (hold && m_IsScrolling) {
        return;
    }
    auto camera = Platform::Render::Camera::main();
    if (!camera || LTarget.empty()) {
        return;
    }
    const bool before = hold ? false : m_IsScrolling;
    const float dy =
        camera->transform().position().y - LTarget[static_cast<std::size_t>(Target)]->transform().position().y;
    // Height alone decides; the glide's last half unit counts as arrived.
    m_IsScrolling = std::fabs(dy) > 0.5f;
    if (!before && m_IsScrolling && m_ActStartScrolling) {
        m_ActStartScrolling();
    } else if (before && !m_IsScrolling && m_ActEndScrolling) {
        m_ActEndScrolling();
    }
}

Vector2 ChapterSelect::PointerPosition()
{
    using Platform::Input::Input;
    if (Input::touchCount() > 1) {
        return Input::GetTouch(0).position;
    }
    return Input::mousePosition();
}

Vector3 ChapterSelect::WorldPoint(Vector2 screen) const
{
    auto camera = Platform::Render::Camera::main();
    if (!camera) {
        return {};
    }
    // Pointer rows run downwards, the camera's upwards.
    const float up = static_cast<float>(Platform::Screen::Screen::height()) - screen.y;
    // The depth is the camera's distance to the plane z = 0: a camera at z -10 asks for 10.
    const Vector3 world = camera->ScreenToWorldPoint({screen.x, up, -camera->transform().position().z});
    return {world.x, world.y, 0.0f};
}

void ChapterSelect::MDown(Vector2 screen)
{
    // Stops the glide from the next frame on.
    hold = true;
    Timestamp_ClickDown = Platform::Core::Time::time();
    ClickDownPos = screen;
}

void ChapterSelect::MUp(Vector2 screen)
{
    // Both points go through the camera as it stands now, so the distance is the pointer's own
    // travel and leaves out how far the drag moved the camera.
    const Vector3 down = WorldPoint(ClickDownPos);
    const Vector3 up = WorldPoint(screen);
    const float distance = std::hypot(up.x - down.x, up.y - down.y);
    const bool swipe = Platform::Core::Time::time() - Timestamp_ClickDown < kSwipeSeconds && distance > kSwipeDistance;
    if (swipe) {
        // A finger moving down the screen (pointer rows grow downwards) pulls the
        // floor above into view.
        Target += screen.y > ClickDownPos.y ? 1 : -1;
        // The map sets slower glides of 25 or 100 for its own moves; a flick returns to the normal
        // one.
        ScrollSpeed = 10.0f;
        // Clamped before the listener is told, so it receives a valid floor even after a flick
        // past the last one.
        ClampTarget();
        if (m_OnFloorChanged) {
            m_OnFloorChanged(Target);
        }
    } else {
        Target = NearestTarget();
    }
    hold = false;
    m_Dragging = false;
    LastMousePosition = {};
}

void ChapterSelect::MDrag(Vector2 screen)
{
    auto camera = Platform::Render::Camera::main();
    if (!camera || LTarget.empty()) {
        return;
    }
    Vector3 cam = camera->transform().position();
    const Vector3 world = WorldPoint(screen);
    // Kept relative to the camera: with world points, the camera's own move would come back as
    // pointer movement in the next frame.
    CurrentMousePosition = {world.x - cam.x, world.y - cam.y, 0.0f};
    // A flag, not a zero position, marks the first frame: a drag that starts at
    // the camera's own point would otherwise lose its first move.
    if (!m_Dragging) {
        m_Dragging = true;
        LastMousePosition = CurrentMousePosition;
    }
    const Vector3 d{CurrentMousePosition.x - LastMousePosition.x, CurrentMousePosition.y - LastMousePosition.y, 0.0f};
    const float highest = LTarget.back()->transform().position().y;
    const float lowest = LTarget.front()->transform().position().y;
    float m = d.y;
    // Past the top floor the drag turns stiff. With the top at 100, the camera at 99 and d.y = -5,
    // it would reach 104, so m is -2 and it stops at 101.
    if (highest < cam.y - d.y) {
        m = d.y * kAboveTopFactor;
    }
    cam.x += d.x * -0.2f;
    // At the bottom there is no such give: a step that would end below the lowest floor is
    // dropped.
    if (!(lowest > cam.y - m)) {
        cam.y -= m;
    }
    camera->transform().SetPosition(cam);
    LastMousePosition = CurrentMousePosition;
}

int ChapterSelect::NearestTarget() const
{
    auto camera = Platform::Render::Camera::main();
    if (!camera || LTarget.empty()) {
        return Target;
    }
    const Vector3 at = camera->transform().position();
    int best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < LTarget.size(); ++i) {
        const Vector3 p = LTarget[i]->transform().position();
        // Depth counts as well, so the targets are expected to stand at the camera's own depth.
        const float d = std::hypot(p.x - at.x, p.y - at.y, p.z - at.z);
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

void ChapterSelect::SnapCamera()
{
    ClampTarget();
    if (auto camera = Platform::Render::Camera::main(); camera && !LTarget.empty()) {
        // Copies all three coordinates, so a target's z becomes the camera's depth.
        camera->transform().SetPosition(LTarget[static_cast<std::size_t>(Target)]->transform().position());
    }
}

} // namespace Mirabon::Zovudedu::Scenes
