/*
 * Supplies the all-or-nothing clipping a graphic gets unless it overrides it, and the lookup of
 * the rect transform on the same object.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Platform::Ui {

RectTransform* Graphic::rectTransform() const
{
    return GetComponent<RectTransform>().get();
}

void Graphic::DrawClipped(Core::Rect screenRect, Core::Rect clip, float alpha) const
{
    // Edges may coincide with those of the clip; a rect poking out on one side draws nothing.
    if (screenRect.xMin() >= clip.xMin() && screenRect.yMin() >= clip.yMin() && screenRect.xMax() <= clip.xMax() &&
        screenRect.yMax() <= clip.yMax()) {
        Draw(screenRect, alpha);
    }
}

} // namespace Platform::Ui
