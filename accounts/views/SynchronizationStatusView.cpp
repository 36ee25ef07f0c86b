/*
 * Looks up the picture for a state in the configured list. A changed state, a plain refresh and
 * the view's start lead to the same search, where the first matching entry wins.
 */
#include "accounts/views/SynchronizationStatusView.h"

#include "platform/ui/Image.h"

#include <stdexcept>
#include <string>

namespace Mirabon::AccountServices::Profiles {

using Quillet::Synchronization::SynchronizationState;

void SynchronizationStatusView::SetState(SynchronizationState state)
{
    if (state == m_State) {
        return;
    }
    m_State = state;
    Refresh();
}

void SynchronizationStatusView::Refresh()
{
    Refresh(m_State);
}

void SynchronizationStatusView::Refresh(SynchronizationState state)
{
    for (const auto& entry : stateIcons) {
        if (entry.state == state) {
            ++m_Refreshes;
            if (image) {
                image->SetSprite(entry.icon);
            }
            return;
        }
    }
    throw std::out_of_range("No icon for synchronization state " + std::to_string(static_cast<int>(state)));
}

void SynchronizationStatusView::Start()
{
    View::Start();
    // Needed even for Synchronized: that is the initial value, so SetState would return without
    // setting a picture.
    Refresh();
}

void SynchronizationStatusView::OnPointerClick(const Platform::Ui::PointerEventData&)
{
    onTouch.Invoke();
}

} // namespace Mirabon::AccountServices::Profiles
