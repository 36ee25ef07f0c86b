#pragma once
// The root of a user-interface tree drawn over the screen in the GUI pass. A
// canvas with no enabled canvas above it draws every enabled graphic of its
// active objects, depth first in sibling order (later is in front), each at the
// product of the canvas-group alphas above it. A switched-off canvas below a root
// hides its part of the tree.
//
// The pointer (left button or first finger) reaches the controls through the
// canvases: a press picks the frontmost raycast-target graphic under it over all
// root canvases, and the nearest control on that object or above it; releasing
// over the same control clicks it, while a touch the platform cancels (the window
// lost focus) ends the press without a click. Objects that take pointer clicks or
// drags (PointerEvents.h) hear of them the same way; a rect mask clips what is
// drawn below its object to its rectangle, and the pointer reaches only what shows.
// An object's scale (x and y) scales its part of the tree about its pivot.

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/engine/Component.h"

#include <memory>
#include <optional>
#include <vector>

namespace Platform::Ui {

class Graphic;
class Selectable;

class Canvas : public Engine::Component {
public:
    struct DrawItem {
        Graphic* graphic;
        Core::Rect screenRect;
        float alpha;
        std::optional<Core::Rect> clip; // screen rect the graphic is cut to, if any
    };

    // No active, enabled canvas sits above this one.
    bool isRootCanvas() const;
    // What this canvas draws, in drawing order (empty unless it is an active root).
    std::vector<DrawItem> DrawList() const;

    void Update() override;
    void OnGUI() override;

    // The frontmost raycast-target graphic under the screen point over every root canvas.
    static Graphic* Raycast(Core::Vector2 screenPoint);
    // The nearest object on the way up from the graphic under the point whose
    // component takes pointer clicks (a usable control or a click handler).
    static Engine::Component* ClickTargetAt(Core::Vector2 screenPoint);
    // Where the pointer the canvas follows (the left button, or the first finger
    // on a touch screen) went down this frame, when it did.
    static std::optional<Core::Vector2> PressedThisFrame();
    // The press under way clicks nothing at its release; its drag goes on.
    static void CancelClick();
    // Forgets a pressed control and a running drag (tests).
    static void Reset();

private:
    static std::vector<std::shared_ptr<Canvas>> RootCanvases();
    static void DispatchPointer();
};

} // namespace Platform::Ui
