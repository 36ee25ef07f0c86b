#pragma once
// A flip button of the badge card: a press released over it turns the card, the
// mouse's, or in touch mode the finger's.

#include "game/foundation/input/DragFinger.h"
#include "platform/core/Rect.h"
#include "platform/engine/Component.h"

#include <optional>

namespace Mirabon::Zovudedu::Core::Levels {

class Redoriz;

class RedorizFlipButton : public Platform::Engine::Component {
public:
    // Takes the current board's book when it has none.
    void Start() override;
    // The engine reports no presses on colliders: a press that starts and ends
    // over the button's picture, as the camera of its layer shows it, is one.
    void Update() override;
    // A press released over its collider.
    void OnMouseUpAsButton();

    // The button's picture on screen (pixels, y down), or none when no camera
    // shows its layer.
    std::optional<Platform::Core::Rect> ScreenRect() const;

    Redoriz* m_Redoriz = nullptr;

private:
    bool m_Pressed = false;
    // In touch mode, the finger that pressed.
    Input::FollowedFinger m_Finger;
};

} // namespace Mirabon::Zovudedu::Core::Levels
