/*
 * Connects the locale manager, the menu and the launcher. Start takes the menu and launcher from
 * the derived class and subscribes to both; a menu choice goes to the manager through
 * OnLocaleChoice, and a launcher press toggles the menu. In the other direction, OnLocaleSet
 * stores the locales it is given and updates the launcher. The manager has to be present before
 * the menu is set, or the menu gets no buttons.
 */
#include "libs/localisation/menu/LocaleSelectionMenuControllerBase.h"

#include "libs/localisation/LocalizationExceptions.h"
#include "libs/localisation/locales/LocaleManager.h"
#include "platform/core/Log.h"
#include "platform/di/DiContainer.h"

#include <exception>

namespace HLDN::Zezireduzoziz {

std::shared_ptr<ILocaleHandler> LocaleSelectionMenuControllerBase::Self()
{
    // The cast goes sideways from Component to another base, so it has to be dynamic; the result
    // shares ownership of this controller.
    return std::dynamic_pointer_cast<ILocaleHandler>(shared_from_this());
}

void LocaleSelectionMenuControllerBase::OnEnable()
{
    // Runs from the engine and from InjectFrom, so the check keeps it to one registration.
    if (localeManager && !localeManager->IsLocaleHandlerRegistered(Self())) {
        localeManager->RegisterLocaleHandler(Self());
    }
}

void LocaleSelectionMenuControllerBase::OnDisable()
{
    // Only the registration ends here; the menu and launcher subscriptions stay.
    if (localeManager && localeManager->IsLocaleHandlerRegistered(Self())) {
        localeManager->UnregisterLocaleHandler(Self());
    }
}

void LocaleSelectionMenuControllerBase::InjectFrom(Platform::Di::DiContainer& container)
{
    localeManager = container.Resolve<LocaleManager>();
    // A controller enabled before injection had no manager to register with, so it registers now.
    // One enabled later does so in OnEnable.
    if (isActiveAndEnabled()) {
        OnEnable();
    }
}

void LocaleSelectionMenuControllerBase::Start()
{
    const auto menu = LocaleSelectionMenu();
    if (!menu) {
        throw MissingReferenceException("Missing language choice menu field");
    }
    SetLocaleChoiceMenu(menu);
    if (const auto launcher = LocaleSelectionMenuLauncher()) {
        SetLocaleChoiceMenuLauncher(launcher);
    }
}

void LocaleSelectionMenuControllerBase::SetLocaleChoiceMenu(const std::shared_ptr<ILocaleSelectionMenu>& menu)
{
    if (!menu) {
        throw ArgumentNullException("localeChoiceMenu");
    }
    // Dropping the old subscription first means that setting the same menu twice still leaves one
    // handler, and a replaced menu no longer reaches this controller.
    if (localeSelectionMenu && menuToken != 0) {
        localeSelectionMenu->onLocaleSelected().Remove(menuToken);
    }
    localeSelectionMenu = menu;
    std::weak_ptr<Component> weak = weak_from_this();
    menuToken = menu->onLocaleSelected().Add([weak](const std::string& cultureName) {
        if (auto self = std::dynamic_pointer_cast<LocaleSelectionMenuControllerBase>(weak.lock())) {
            self->OnLocaleChoice(cultureName);
        }
    });
    if (!localeManager) {
        return;
    }
    for (const auto& available : localeManager->AvailableLocales()) {
        // Keeps buttons the menu already has, whose repeat would throw in LocaleSelectionMenu.
        // With locales "en" and "fr" and a button for "en", only "fr" is added.
        if (!menu->ContainsLocaleSelectionButton(available->CultureName())) {
            menu->AddLocaleSelectionButton(available->CultureName(), available->DisplayName(), available->FlagMedium());
        }
    }
}

void LocaleSelectionMenuControllerBase::SetLocaleChoiceMenuLauncher(
    const std::shared_ptr<ILocaleSelectionMenuButton>& button)
{
    if (!button) {
        throw ArgumentNullException("localeChoiceMenuButton");
    }
    if (localeSelectionMenuLauncher && launcherToken != 0) {
        localeSelectionMenuLauncher->onLocaleSelected().Remove(launcherToken);
    }
    localeSelectionMenuLauncher = button;
    std::weak_ptr<Component> weak = weak_from_this();
    launcherToken = button->onLocaleSelected().Add([weak](const std::string& cultureName) {
        if (auto self = std::dynamic_pointer_cast<LocaleSelectionMenuControllerBase>(weak.lock())) {
            self->OnLocaleChoiceMenuButtonClick(cultureName);
        }
    });
    // Needs a UI locale from an earlier OnLocaleSet; while localeUI is null this throws, with the
    // launcher already stored and subscribed.
    ShowOnLauncher(localeUI);
}

void LocaleSelectionMenuControllerBase::OnLocaleSet(const std::shared_ptr<Glocale>& l,
                                                    const std::shared_ptr<Glocale>& lUI)
{
    // Stored even without a launcher, so that one set later can show the current UI locale.
    locale = l;
    localeUI = lUI;
    if (localeSelectionMenuLauncher) {
        ShowOnLauncher(localeUI);
    }
}

// Both callers make sure the launcher is set, since it is used here unchecked.
void LocaleSelectionMenuControllerBase::ShowOnLauncher(const std::shared_ptr<Glocale>& shown)
{
    if (!shown) {
        throw ArgumentNullException("locale", "Locale parameter is invalid");
    }
    localeSelectionMenuLauncher->SetCultureName(shown->CultureName());
    localeSelectionMenuLauncher->SetFlag(shown->FlagMedium());
    localeSelectionMenuLauncher->SetLabel(shown->DisplayName());
}

void LocaleSelectionMenuControllerBase::OnLocaleChoice(const std::string& cultureName)
{
    if (!localeManager) {
        return;
    }
    // A click handler: what fails here is logged and never crosses the frame loop.
    try {
        localeManager->SetLocaleUI(cultureName);
    } catch (const std::exception& e) {
        Platform::Core::LogError("The chosen locale cannot be set: " + std::string(e.what()));
    }
}

// The launcher's culture name is ignored: it names the locale on show, not a choice.
void LocaleSelectionMenuControllerBase::OnLocaleChoiceMenuButtonClick(const std::string&)
{
    if (localeSelectionMenu) {
        localeSelectionMenu->SetVisible(!localeSelectionMenu->Visible());
    }
}

} // namespace HLDN::Zezireduzoziz
