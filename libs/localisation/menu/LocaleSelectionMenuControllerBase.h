#pragma once
// The language picker's controller: it fills the menu with one button per available
// locale, toggles the menu when the launcher is pressed, shows the current UI locale
// on the launcher and makes the chosen locale the current UI locale. It is a locale
// handler while enabled.

#include "libs/localisation/menu/ILocaleSelectionMenu.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

#include <memory>
#include <string>

namespace HLDN::Zezireduzoziz {

class Glocale;
class LocaleManager;

class LocaleSelectionMenuControllerBase : public Platform::Engine::Component,
                                          public ILocaleSelectionMenuController,
                                          public Platform::Di::IInjectable {
public:
    // The menu and the launcher to use (the launcher may be none).
    virtual std::shared_ptr<ILocaleSelectionMenu> LocaleSelectionMenu() const = 0;
    virtual std::shared_ptr<ILocaleSelectionMenuButton> LocaleSelectionMenuLauncher() const = 0;
    void SetLocaleChoiceMenu(const std::shared_ptr<ILocaleSelectionMenu>& menu) override;
    void SetLocaleChoiceMenuLauncher(const std::shared_ptr<ILocaleSelectionMenuButton>& button) override;
    void OnLocaleSet(const std::shared_ptr<Glocale>& l, const std::shared_ptr<Glocale>& lUI) override;
    // The menu's choice; a culture that names no locale is an error line.
    virtual void OnLocaleChoice(const std::string& cultureName);
    // The launcher's press toggles the menu.
    virtual void OnLocaleChoiceMenuButtonClick(const std::string& cultureName);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    // Takes the locale manager; an enabled controller then registers with it.
    void InjectFrom(Platform::Di::DiContainer& container) override;

    const std::shared_ptr<LocaleManager>& Manager() const { return localeManager; }
    void SetLocaleManager(std::shared_ptr<LocaleManager> manager) { localeManager = std::move(manager); }

protected:
    std::shared_ptr<LocaleManager> localeManager;
    std::shared_ptr<Glocale> locale;
    std::shared_ptr<Glocale> localeUI;
    std::shared_ptr<ILocaleSelectionMenu> localeSelectionMenu;
    std::shared_ptr<ILocaleSelectionMenuButton> localeSelectionMenuLauncher;

private:
    void ShowOnLauncher(const std::shared_ptr<Glocale>& shown);
    std::shared_ptr<ILocaleHandler> Self();

    Platform::Core::EventToken menuToken = 0;
    Platform::Core::EventToken launcherToken = 0;
};

} // namespace HLDN::Zezireduzoziz
