/*
 * Turns a click on the overlay button into hiding the view on the same object. Start looks the
 * view up once and subscribes, and OnDestroy unsubscribes with the token stored by Start.
 */
#include "libs/views/ViewOverlay.h"

#include "libs/views/IView.h"
#include "libs/views/MissingReference.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace hldn::ViewSystem {

void ViewOverlay::Start()
{
    m_View = GetComponent<IView>();
    if (!m_Overlay) {
        LogMissingReference(*this, "ViewOverlay", "overlay");
        return;
    }
    // The button may outlive this component: it reaches it only while it lives.
    const std::weak_ptr<ViewOverlay> self = std::static_pointer_cast<ViewOverlay>(shared_from_this());
    m_ClickToken = m_Overlay->onClick().Add([self] {
        if (const auto s = self.lock()) {
            s->OnOverlayClick();
        }
    });
}

void ViewOverlay::OnDestroy()
{
    // The token is still 0 when Start found no overlay, so there is no listener to remove.
    if (m_Overlay && m_ClickToken) {
        m_Overlay->onClick().Remove(m_ClickToken);
    }
}

void ViewOverlay::OnOverlayClick()
{
    if (const auto view = m_View.lock()) {
        view->SetVisible(false);
    } else {
        LogMissingReference(*this, "ViewOverlay", "view");
    }
}

} // namespace hldn::ViewSystem
