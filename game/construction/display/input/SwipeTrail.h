#pragma once
// The bubble trail that follows a finger or the tutorial hand: one trail object
// at a time, shared by every trail, that moves with the finger until an update
// reaches an anchor point or it is destroyed.

#include "game/foundation/input/MouseController.h"

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

#include <memory>
#include <vector>

namespace Platform::Engine {
class GameObject;
}

namespace Mirabon::Zovudedu::Core::Elements {
class ElementPoint;
}

namespace Mirabon::Zovudedu::Core::Display {

class SwipeTrail {
public:
    using Vector2 = Platform::Core::Vector2;
    using Vector3 = Platform::Core::Vector3;

    static constexpr const char* TemplatePath = "Fx/FxBubbleTrail";
    // Seconds a bubble lives.
    static constexpr float TrailTime = 3.0f;

    // -1 keeps the template's layer.
    explicit SwipeTrail(int forceLayer = -1) : m_ForceLayer(forceLayer) {}

    // The event's screen position at depth 0.
    void DragStart(const Input::MouseController::Evt& evt);
    // A screen position in device pixels with a depth; the mouse-input flag
    // changes nothing.
    void DragStart(Vector3 position, bool mouseInput);
    void DragUpdate(const std::shared_ptr<Elements::ElementPoint>& anchor, const Input::MouseController::Evt& evt);
    // An anchor ends the trail; otherwise the trail object follows.
    void DragUpdate(const std::shared_ptr<Elements::ElementPoint>& anchor, Vector3 position);
    void DestroyTrail();
    void DragEnd() {}

    // The current trail object, or none.
    static std::shared_ptr<Platform::Engine::GameObject> GetGO();
    static void ResetStatics();

    // Weak: the scene owns the object, and a scene change may destroy it.
    static inline std::weak_ptr<Platform::Engine::GameObject> m_GO;
    Vector3 m_Pos3D{0.0f, 0.0f, 0.0f};
    static inline std::vector<Vector2> m_LPointHistory;
    static inline std::vector<float> m_LPointTime;
    int m_ForceLayer = -1;

private:
    static void RegisterTemplate();
};

} // namespace Mirabon::Zovudedu::Core::Display
