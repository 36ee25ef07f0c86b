/*
 * Links two events in both directions: the toggle's value sets the target's visibility, and the
 * target's visibility sets the toggle. Start subscribes to whichever of the two is present, and
 * OnDestroy removes those listeners. The m_SelfChange flag marks changes that began at the toggle.
 */
#include "libs/views/ViewToggler.h"

#include "libs/views/MissingReference.h"
#include "libs/views/View.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Toggle.h"

namespace hldn::ViewSystem {

void ViewToggler::Start()
{
    m_View = GetComponent<IView>();
    const std::weak_ptr<ViewToggler> self = std::static_pointer_cast<ViewToggler>(shared_from_this());
    if (m_Target) {
        m_TargetToken = m_Target->OnVisibleChange().Add([self](IView& view) {
            if (const auto s = self.lock()) {
                s->OnVisibilityChange(view);
            }
        });
    } else {
        LogMissingReference(*this, "ViewToggler", "target");
    }
    if (m_Toggle) {
        m_ToggleToken = m_Toggle->onValueChanged().Add([self](bool on) {
            if (const auto s = self.lock()) {
                s->OnOverlayClick(on);
            }
        });
    } else {
        LogMissingReference(*this, "ViewToggler", "toggle");
    }
}

void ViewToggler::OnDestroy()
{
    if (m_Target && m_TargetToken) {
        m_Target->OnVisibleChange().Remove(m_TargetToken);
    }
    if (m_Toggle && m_ToggleToken) {
        m_Toggle->onValueChanged().Remove(m_ToggleToken);
    }
}

void ViewToggler::OnVisibilityChange(IView& view)
{
    // While OnOverlayClick runs, the toggle already holds the new value, so it is not written
    // back.
    if (!m_SelfChange && m_Toggle) {
        m_Toggle->SetIsOn(view.Visible());
    }
}

void ViewToggler::OnOverlayClick(bool value)
{
    if (!m_Target) {
        LogMissingReference(*this, "ViewToggler", "target");
        return;
    }
    // Clears the flag on leaving, also when SetVisible throws; left set, it would keep later
    // changes from reaching the toggle.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{m_SelfChange};
    m_SelfChange = true;
    m_Target->SetVisible(value);
}

} // namespace hldn::ViewSystem
