/*
 * Flips the object's view on a button click unless a drag is under way. The listener captures this
 * component by raw pointer, so destruction removes it.
 */
#include "accounts/views/ViewSwitcher.h"

#include "libs/views/View.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace Mirabon::AccountServices::Profiles {

void ViewSwitcher::OnBeginDrag(const Platform::Ui::PointerEventData&)
{
    // With cancelOnDrag false a drag blocks nothing.
    m_Cancel = cancelOnDrag;
}

void ViewSwitcher::OnEndDrag(const Platform::Ui::PointerEventData&)
{
    m_Cancel = false;
}

void ViewSwitcher::Start()
{
    if (button) {
        m_Token = button->onClick().Add([this] { OnClick(); });
    }
}

void ViewSwitcher::OnClick()
{
    // Clearing cancelOnDrag during a drag lets its click through.
    if (cancelOnDrag && m_Cancel) {
        return;
    }
    if (auto view = GetComponent<hldn::ViewSystem::View>()) {
        view->SetVisible(!view->Visible());
    }
}

void ViewSwitcher::OnDestroy()
{
    if (button) {
        button->onClick().Remove(m_Token);
    }
}

} // namespace Mirabon::AccountServices::Profiles
