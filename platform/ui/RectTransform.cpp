/*
 * Works out a rectangle from its anchors on each query, recursing through the ancestors up to the
 * screen. Nothing is cached, so a change to an ancestor or to the screen size shows in the next
 * call. The other two rectangles are derived from the canvas one.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/GameObject.h"
#include "platform/screen/Screen.h"

namespace Platform::Ui {

using Core::Rect;
using Core::Vector2;

void RectTransform::Set(Vector2 anchorMin, Vector2 anchorMax, Vector2 anchoredPosition, Vector2 sizeDelta,
                        Vector2 pivot)
{
    m_AnchorMin = anchorMin;
    m_AnchorMax = anchorMax;
    m_AnchoredPosition = anchoredPosition;
    m_SizeDelta = sizeDelta;
    m_Pivot = pivot;
}

RectTransform* RectTransform::ParentRect() const
{
    if (!gameObject()) {
        return nullptr;
    }
    // Starts at the parent and passes over ancestors that carry no rect transform.
    for (const Engine::Transform* t = transform().parent(); t; t = t->parent()) {
        if (auto r = t->gameObject()->GetComponent<RectTransform>()) {
            return r.get();
        }
    }
    return nullptr;
}

Rect RectTransform::CanvasRect() const
{
    const RectTransform* parent = ParentRect();
    const Rect p = parent ? parent->CanvasRect()
                          : Rect(0.0f, 0.0f, static_cast<float>(Screen::Screen::width()),
                                 static_cast<float>(Screen::Screen::height()));
    const Vector2 lo(p.x + m_AnchorMin.x * p.width, p.y + m_AnchorMin.y * p.height);
    const Vector2 hi(p.x + m_AnchorMax.x * p.width, p.y + m_AnchorMax.y * p.height);
    const Vector2 size = hi - lo + m_SizeDelta;
    // With the anchors apart, the pivot's fraction picks the point between them. Anchors and pivot
    // at (1, 1) in a parent (20, 10, 100, 50) give (120, 60); an offset of (-2, -3) and a size of
    // 10 x 10 then put the lower left corner at (108, 47).
    const Vector2 reference(lo.x + (hi.x - lo.x) * m_Pivot.x, lo.y + (hi.y - lo.y) * m_Pivot.y);
    const Vector2 pivotAt = reference + m_AnchoredPosition;
    return {pivotAt.x - m_Pivot.x * size.x, pivotAt.y - m_Pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const
{
    const Rect r = CanvasRect();
    return {-m_Pivot.x * r.width, -m_Pivot.y * r.height, r.width, r.height};
}

Rect RectTransform::ScreenRect() const
{
    const Rect r = CanvasRect();
    // The upper edge becomes y: on a screen 100 high, y 47 and height 10 give 100 - 57 = 43.
    return {r.x, static_cast<float>(Screen::Screen::height()) - r.yMax(), r.width, r.height};
}

} // namespace Platform::Ui
