#pragma once
// A vertical scroll area: the content rectangle moves up and down behind the
// viewport, which clips it. Dragging moves the content with the pointer, the wheel
// over the viewport scrolls it; the content never moves past its top or bottom
// edge. The scroll bar, when set, follows the position (1 at the top) and the
// shown fraction.

#include "platform/engine/Component.h"
#include "platform/ui/PointerEvents.h"

#include <memory>

namespace Platform::Ui {

class RectTransform;
class Scrollbar;

class ScrollRect : public Engine::Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    const std::shared_ptr<RectTransform>& content() const { return m_Content; }
    void SetContent(std::shared_ptr<RectTransform> content) { m_Content = std::move(content); }
    const std::shared_ptr<RectTransform>& viewport() const { return m_Viewport; }
    // The viewport gets a rect mask when it has none.
    void SetViewport(std::shared_ptr<RectTransform> viewport);
    const std::shared_ptr<Scrollbar>& verticalScrollbar() const { return m_Scrollbar; }
    void SetVerticalScrollbar(std::shared_ptr<Scrollbar> bar) { m_Scrollbar = std::move(bar); }
    float scrollSensitivity() const { return m_ScrollSensitivity; }
    void SetScrollSensitivity(float pixelsPerNotch) { m_ScrollSensitivity = pixelsPerNotch; }

    // 1 with the content's top at the viewport's top, 0 with its bottom at the
    // viewport's bottom; 1 when the content fits.
    float verticalNormalizedPosition() const;

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void LateUpdate() override;

private:
    float Range() const;
    void Clamp();

    std::shared_ptr<RectTransform> m_Content;
    std::shared_ptr<RectTransform> m_Viewport;
    std::shared_ptr<Scrollbar> m_Scrollbar;
    float m_ScrollSensitivity = 30.0f;
    bool m_Dragging = false;
};

} // namespace Platform::Ui
