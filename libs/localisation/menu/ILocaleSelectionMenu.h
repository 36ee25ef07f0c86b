/*
 * Separates the menu, its buttons and the controller behind interfaces, so the controller works
 * with a picker without knowing its widgets. A choice travels as a culture name: a button raises
 * it, the menu raises it again from its own event, and the controller acts on it. The launcher
 * uses the same button interface, but its press opens or closes the menu instead of choosing a
 * locale.
 */
#pragma once
// The language picker's parts: a menu view with one button per locale, its buttons,
// and the controller that fills the menu from the locale manager.

#include "libs/localisation/locales/ILocaleHandler.h"
#include "libs/views/IView.h"
#include "platform/core/Event.h"

#include <memory>
#include <string>

namespace Platform::Render {
class Texture;
}

namespace HLDN::Zezireduzoziz {

// Raised with a culture name.
using LocaleSelectedEvent = Platform::Core::Event<const std::string&>;

class ILocaleSelectionMenu : public virtual hldn::ViewSystem::IView {
public:
    virtual LocaleSelectedEvent& onLocaleSelected() = 0;
    virtual const std::string& Title() const = 0;
    virtual void SetTitle(std::string title) = 0;
    // The culture name is the button's key within the menu; LocaleSelectionMenu throws on a
    // repeated one, so ask ContainsLocaleSelectionButton first.
    virtual void AddLocaleSelectionButton(const std::string& cultureName, const std::string& label,
                                          std::shared_ptr<Platform::Render::Texture> flag) = 0;
    virtual bool ContainsLocaleSelectionButton(const std::string& cultureName) const = 0;
    virtual void RemoveLocaleSelectionButton(const std::string& cultureName) = 0;
    virtual void ClearLocaleSelectionButtons() = 0;
};

class ILocaleSelectionMenuButton : public virtual hldn::ViewSystem::IView {
public:
    virtual LocaleSelectedEvent& onLocaleSelected() = 0;
    virtual const std::string& CultureName() const = 0;
    virtual void SetCultureName(std::string cultureName) = 0;
    virtual const std::shared_ptr<Platform::Render::Texture>& Flag() const = 0;
    virtual void SetFlag(std::shared_ptr<Platform::Render::Texture> flag) = 0;
    virtual const std::string& Label() const = 0;
    virtual void SetLabel(std::string label) = 0;
};

class ILocaleSelectionMenuController : public ILocaleHandler {
public:
    virtual void SetLocaleChoiceMenu(const std::shared_ptr<ILocaleSelectionMenu>& menu) = 0;
    // LocaleSelectionMenuControllerBase throws ArgumentNullException on a null menu or button.
    virtual void SetLocaleChoiceMenuLauncher(const std::shared_ptr<ILocaleSelectionMenuButton>& button) = 0;
};

} // namespace HLDN::Zezireduzoziz
