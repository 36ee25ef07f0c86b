#pragma once
// The rectangle of a user-interface object inside its parent's rectangle: anchors
// as fractions of the parent (0, 0 lower left, 1, 1 upper right), the pivot as a
// fraction of the object's own rectangle, and the position of the pivot and the
// size relative to the anchors, in canvas pixels with y up. The parent is the
// nearest ancestor with a rect transform; without one, the whole screen.

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/engine/Component.h"

namespace Platform::Ui {

class RectTransform : public Engine::Component {
public:
    Core::Vector2 anchorMin() const { return m_AnchorMin; }
    void SetAnchorMin(Core::Vector2 a) { m_AnchorMin = a; }
    Core::Vector2 anchorMax() const { return m_AnchorMax; }
    void SetAnchorMax(Core::Vector2 a) { m_AnchorMax = a; }
    Core::Vector2 pivot() const { return m_Pivot; }
    void SetPivot(Core::Vector2 p) { m_Pivot = p; }
    // The pivot's offset from the point the anchors and the pivot give in the parent.
    Core::Vector2 anchoredPosition() const { return m_AnchoredPosition; }
    void SetAnchoredPosition(Core::Vector2 p) { m_AnchoredPosition = p; }
    // The size beyond the distance between the anchors.
    Core::Vector2 sizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Core::Vector2 s) { m_SizeDelta = s; }

    // Sets anchors, pivot, position and size in one call (scene set-up).
    void Set(Core::Vector2 anchorMin, Core::Vector2 anchorMax, Core::Vector2 anchoredPosition, Core::Vector2 sizeDelta,
             Core::Vector2 pivot = {0.5f, 0.5f});

    // The rectangle relative to the pivot: (-pivot * size, size).
    Core::Rect rect() const;
    // The rectangle in canvas pixels, origin at the screen's lower left, y up.
    Core::Rect CanvasRect() const;
    // The same rectangle in screen space (origin top left, y down), as the GUI
    // pass draws and the pointer reports.
    Core::Rect ScreenRect() const;

    // The rect transform of the nearest ancestor, if any.
    RectTransform* ParentRect() const;

private:
    Core::Vector2 m_AnchorMin{0.5f, 0.5f};
    Core::Vector2 m_AnchorMax{0.5f, 0.5f};
    Core::Vector2 m_Pivot{0.5f, 0.5f};
    Core::Vector2 m_AnchoredPosition;
    Core::Vector2 m_SizeDelta{100.0f, 100.0f};
};

} // namespace Platform::Ui
