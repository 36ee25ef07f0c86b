#pragma once
// The level editor's area selector: while it is on, the construction tools are
// off, and a press anywhere on the reference screen selects every element
// within a fixed screen radius of the finger and raises the selection event.

#include "platform/core/Color.h"
#include "platform/core/Event.h"
#include "platform/core/Vector2.h"

#include <functional>
#include <memory>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
}

namespace Mirabon::Zovudedu::Core::Levels {
class LevelController;
}

namespace Mirabon::Zovudedu::Core::Display {

class SnapManager;

class SelectorManager {
public:
    using Func = std::function<void()>;

    // The owner outlives its selector; without one the selector picks nothing.
    explicit SelectorManager(Levels::LevelController* inst = nullptr);

    // Switches the tool manager off while on and back on while off; picks on a
    // press inside the reference screen.
    void Update();
    // The pick circle around the finger, the same size on screen at every zoom.
    void Draw();
    // Every element of the current board's graph in graph order, each carrier
    // followed by its pieces; the selection event is not raised.
    void SelectAllElements();

    std::vector<std::shared_ptr<Elements::ElementBase>> m_LEltSelected;
    Levels::LevelController* levelController = nullptr;
    std::shared_ptr<SnapManager> snapManager;
    // Reference units.
    float m_SelectDistance = 50.0f;
    bool m_IsActive = false;
    // Board units.
    Platform::Core::Vector2 m_Pos{0.0f, 0.0f};
    Platform::Core::Color m_Color{0.0f, 1.0f, 1.0f, 1.0f};
    // After each new selection.
    Platform::Core::Event<> m_OnSelection;
};

} // namespace Mirabon::Zovudedu::Core::Display
