#include "platform/ui/ScrollRect.h"

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"

#include <algorithm>

namespace Platform::Ui {

void ScrollRect::SetViewport(std::shared_ptr<RectTransform> viewport)
{
    m_Viewport = std::move(viewport);
    if (m_Viewport && m_Viewport->gameObject() && !m_Viewport->gameObject()->GetComponent<RectMask>()) {
        m_Viewport->gameObject()->AddComponent<RectMask>();
    }
}

float ScrollRect::Range() const
{
    if (!m_Content || !m_Viewport) {
        return 0.0f;
    }
    return std::max(0.0f, m_Content->rect().height - m_Viewport->rect().height);
}

float ScrollRect::verticalNormalizedPosition() const
{
    const float range = Range();
    if (range <= 0.0f || !m_Content) {
        return 1.0f;
    }
    return 1.0f - std::clamp(m_Content->anchoredPosition().y, 0.0f, range) / range;
}

void ScrollRect::Clamp()
{
    if (!m_Content) {
        return;
    }
    const Core::Vector2 p = m_Content->anchoredPosition();
    m_Content->SetAnchoredPosition({p.x, std::clamp(p.y, 0.0f, Range())});
}

void ScrollRect::OnBeginDrag(const PointerEventData&)
{
    m_Dragging = true;
    // A list scrolled with the finger on one of its rows moves that row along
    // under it: the release would otherwise press it.
    if (Range() > 0.0f) {
        Canvas::CancelClick();
    }
}

void ScrollRect::OnDrag(const PointerEventData& data)
{
    if (!m_Content) {
        return;
    }
    // Screen y grows downwards, the content's offset upwards: a drag up shows what lies below.
    const Core::Vector2 p = m_Content->anchoredPosition();
    m_Content->SetAnchoredPosition({p.x, p.y - data.delta.y});
    Clamp();
}

void ScrollRect::OnEndDrag(const PointerEventData&)
{
    m_Dragging = false;
}

void ScrollRect::LateUpdate()
{
    if (!m_Content || !m_Viewport) {
        return;
    }
    const float wheel = Input::Input::mouseScrollDelta().y;
    if (wheel != 0.0f && !m_Dragging && m_Viewport->ScreenRect().Contains(Input::Input::mousePosition())) {
        // A wheel turned away from the user (positive) scrolls towards the top.
        const Core::Vector2 p = m_Content->anchoredPosition();
        m_Content->SetAnchoredPosition({p.x, p.y - wheel * m_ScrollSensitivity});
    }
    Clamp();
    if (m_Scrollbar) {
        const float contentHeight = m_Content->rect().height;
        m_Scrollbar->SetSize(contentHeight > 0.0f ? std::min(1.0f, m_Viewport->rect().height / contentHeight) : 1.0f);
        m_Scrollbar->SetValue(verticalNormalizedPosition());
    }
}

} // namespace Platform::Ui
