#pragma once
// Holds the current locale and the current UI locale, which start as the settings'
// defaults and change independently, and tells every registered handler of either
// change, highest priority first (equal priorities in registration order).

#include "libs/localisation/locales/Glocale.h"
#include "libs/localisation/locales/ILocaleHandler.h"
#include "libs/localisation/locales/LocaleSettings.h"
#include "platform/di/DiContainer.h"
#include "platform/di/IInitializable.h"

#include <memory>
#include <string>
#include <vector>

namespace HLDN::Zezireduzoziz {

class LocaleManager : public Platform::Di::IInitializable {
public:
    // Made by the container from the bound settings and every bound locale handler.
    using Interfaces = Platform::Di::Interfaces<Platform::Di::IInitializable>;
    using Inject = Platform::Di::Inject<LocaleSettings, Platform::Di::All<ILocaleHandler>>;

    // Applies the settings, then registers the handlers in the given order; each is
    // told the current locales at its registration.
    LocaleManager(std::shared_ptr<LocaleSettings> localeSettings,
                  std::vector<std::shared_ptr<ILocaleHandler>> handlers = {});
    virtual ~LocaleManager() = default;

    // Replaces the settings and the registered locales and resets the defaults and
    // the current locales to the settings' defaults, telling nobody.
    void SetLocaleSettings(std::shared_ptr<LocaleSettings> settings);
    const std::shared_ptr<LocaleSettings>& LocaleSettingsInForce() const { return localeSettings; }

    // Tells every registered handler the current locales (the container calls it
    // once after building the object graph).
    void Initialize() override;
    bool Initialized() const { return CurrentLocale() && CurrentLocaleUI(); }

    void RegisterLocale(const std::shared_ptr<Glocale>& locale);
    void UnregisterLocale(const std::shared_ptr<Glocale>& locale);
    const std::vector<std::shared_ptr<Glocale>>& AvailableLocales() const { return locales; }

    void SetLocale(const std::shared_ptr<Glocale>& locale);
    void SetLocale(const std::string& localeName);
    void SetLocale(const Platform::Os::CultureInfo& cultureInfo);
    void SetLocaleUI(const std::shared_ptr<Glocale>& locale);
    void SetLocaleUI(const std::string& localeName);
    void SetLocaleUI(const Platform::Os::CultureInfo& cultureInfo);
    // The recorded defaults change; nobody is told and the current locales stay.
    void SetDefaultLocale(const std::shared_ptr<Glocale>& locale);
    void SetDefaultLocale(const std::string& localeName);
    void SetDefaultLocale(const Platform::Os::CultureInfo& cultureInfo);
    void SetDefaultLocaleUI(const std::shared_ptr<Glocale>& locale);
    void SetDefaultLocaleUI(const std::string& localeName);
    void SetDefaultLocaleUI(const Platform::Os::CultureInfo& cultureInfo);

    const std::shared_ptr<Glocale>& DefaultLocale() const { return defaultLocale; }
    const std::shared_ptr<Glocale>& DefaultLocaleUI() const { return defaultLocaleUI; }
    const std::shared_ptr<Glocale>& CurrentLocale() const { return currentLocale; }
    const std::shared_ptr<Glocale>& CurrentLocaleUI() const { return currentLocaleUI; }

    void RegisterLocaleHandler(const std::shared_ptr<ILocaleHandler>& handler);
    void UnregisterLocaleHandler(const std::shared_ptr<ILocaleHandler>& handler);
    bool IsLocaleHandlerRegistered(const std::shared_ptr<ILocaleHandler>& handler) const;

    bool IsAvailable(const std::shared_ptr<Glocale>& locale) const;
    bool IsAvailable(const std::string& localeName) const { return GetLocale(localeName) != nullptr; }
    bool IsAvailable(const Platform::Os::CultureInfo& cultureInfo) const { return GetLocale(cultureInfo) != nullptr; }
    // The first registered locale whose culture name equals the name exactly.
    std::shared_ptr<Glocale> GetLocale(const std::string& localeName) const;
    std::shared_ptr<Glocale> GetLocale(const Platform::Os::CultureInfo& cultureInfo) const;

private:
    std::shared_ptr<Glocale> RegisteredOrThrow(const std::shared_ptr<Glocale>& locale) const;
    std::shared_ptr<Glocale> ByNameOrThrow(const std::string& name) const;
    std::shared_ptr<Glocale> ByCultureOrThrow(const Platform::Os::CultureInfo& cultureInfo) const;
    void NotifyHandlers();

    std::shared_ptr<LocaleSettings> localeSettings;
    std::vector<std::shared_ptr<ILocaleHandler>> localeHandlers;
    std::vector<std::shared_ptr<Glocale>> locales;
    std::shared_ptr<Glocale> defaultLocale;
    std::shared_ptr<Glocale> defaultLocaleUI;
    std::shared_ptr<Glocale> currentLocale;
    std::shared_ptr<Glocale> currentLocaleUI;
};

} // namespace HLDN::Zezireduzoziz
