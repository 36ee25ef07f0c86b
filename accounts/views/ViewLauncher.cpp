/*
 * Listens to the button from start to destruction; the listener captures this component by raw
 * pointer, so it must not outlive it.
 */
#include "accounts/views/ViewLauncher.h"

#include "libs/views/View.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace Mirabon::AccountServices::Profiles {

void ViewLauncher::Start()
{
    auto button = GetComponent<Platform::Ui::Button>();
    if (!button) {
        return;
    }
    // Held weakly: a button destroyed first leaves nothing to remove.
    m_Button = button;
    m_Token = button->onClick().Add([this] {
        if (view) {
            view->SetVisible(!view->Visible());
        }
    });
}

void ViewLauncher::OnDestroy()
{
    if (auto button = m_Button.lock()) {
        button->onClick().Remove(m_Token);
    }
}

} // namespace Mirabon::AccountServices::Profiles
