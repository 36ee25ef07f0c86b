/*
 * Supplies the base controller with concrete menu and launcher objects, which the base reads once,
 * in its Start.
 */
#pragma once
// The language picker's controller with its menu and launcher set on it.

#include "libs/localisation/menu/LocaleSelectionMenu.h"
#include "libs/localisation/menu/LocaleSelectionMenuButton.h"
#include "libs/localisation/menu/LocaleSelectionMenuControllerBase.h"

#include <memory>

namespace HLDN::Zezireduzoziz {

class LocaleSelectionMenuController : public LocaleSelectionMenuControllerBase {
public:
    std::shared_ptr<ILocaleSelectionMenu> LocaleSelectionMenu() const override { return myLocaleChoiceMenu; }
    std::shared_ptr<ILocaleSelectionMenuButton> LocaleSelectionMenuLauncher() const override
    {
        return myLocaleChoiceMenuLauncher;
    }
    // The full name is needed because inside this class LocaleSelectionMenu means the getter
    // above. Call this before Start; later it only changes the field, and SetLocaleChoiceMenu is
    // what switches a running controller.
    void SetMenu(std::shared_ptr<HLDN::Zezireduzoziz::LocaleSelectionMenu> menu)
    {
        myLocaleChoiceMenu = std::move(menu);
    }
    void SetLauncher(std::shared_ptr<LocaleSelectionMenuButton> launcher)
    {
        myLocaleChoiceMenuLauncher = std::move(launcher);
    }

private:
    // May stay null, and Start then skips the launcher; a null menu makes Start throw.
    std::shared_ptr<LocaleSelectionMenuButton> myLocaleChoiceMenuLauncher;
    std::shared_ptr<HLDN::Zezireduzoziz::LocaleSelectionMenu> myLocaleChoiceMenu;
};

} // namespace HLDN::Zezireduzoziz
