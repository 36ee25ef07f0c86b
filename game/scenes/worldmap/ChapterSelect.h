#pragma once
// Moves the world map's camera between the chapter floors: it glides to the
// target floor while no pointer is down, follows a vertical drag, and a quick
// flick moves exactly one floor. The map learns when a glide starts and ends.
// The pointer is the mouse, or in touch mode the finger that pressed.

#include "game/foundation/input/DragFinger.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"

#include <functional>
#include <memory>
#include <vector>

namespace Platform::Engine {
class GameObject;
}

namespace Mirabon::Zovudedu::Scenes {

class ChapterSelect : public Platform::Engine::Component {
public:
    static constexpr float kSwipeDistance = 7.0f;
    static constexpr float kSwipeSeconds = 0.5f;
    static constexpr float kAboveTopFactor = 0.4f;

    void Update() override;

    // The frame's steps, in their order; public for the map and its tests.
    void ClampTarget();
    void Glide();
    void UpdateScrollEvents();
    void MDown(Platform::Core::Vector2 screen);
    void MUp(Platform::Core::Vector2 screen);
    void MDrag(Platform::Core::Vector2 screen);

    // The index of the target nearest to the camera; the lower one on a tie.
    int NearestTarget() const;
    // Puts the camera on the current target at once.
    void SnapCamera();

    std::vector<std::shared_ptr<Platform::Engine::GameObject>> LTarget;
    int Target = 0;
    float ScrollSpeed = 10.0f;
    bool hold = false;
    float Timestamp_ClickDown = 0.0f;
    Platform::Core::Vector2 ClickDownPos;
    Platform::Core::Vector3 LastMousePosition;
    Platform::Core::Vector3 CurrentMousePosition;
    bool m_IsScrolling = false;
    std::function<void()> m_ActStartScrolling;
    std::function<void()> m_ActEndScrolling;
    // True while the map swallows all input (its screen cover, a party).
    std::function<bool()> m_InputBlocked;
    // Told whenever a release changes the floor.
    std::function<void(int)> m_OnFloorChanged;

private:
    bool m_Dragging = false;
    // Fingers do not move the mouse: in touch mode the finger that pressed drives the
    // press, drag and release.
    Input::FollowedFinger m_Finger;
    Platform::Core::Vector3 WorldPoint(Platform::Core::Vector2 screen) const;
    static Platform::Core::Vector2 PointerPosition();
    void StepFinger();
};

} // namespace Mirabon::Zovudedu::Scenes
