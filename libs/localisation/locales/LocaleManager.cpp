/*
 * Keeps the registered locales, two defaults and two current locales, and drives the handlers from
 * them. Setters given a name or a culture first resolve it to a registered locale, a culture by
 * the name it reports. Changing a current locale stores the new one and then walks the handlers,
 * while setting a default only records it. The constructor must apply the settings before it
 * registers handlers, because registration at once tells a handler the current pair.
 */
#include "libs/localisation/locales/LocaleManager.h"

#include "libs/localisation/LocalizationExceptions.h"
#include "libs/localisation/TypeNames.h"

#include <algorithm>

namespace HLDN::Zezireduzoziz {

namespace {

// Null gives an empty name, so the error messages can be built for a null locale too.
std::string CultureNameOf(const std::shared_ptr<Glocale>& locale)
{
    return locale ? locale->CultureName() : std::string();
}

std::string NotAvailable(const std::string& name)
{
    return "The given locale (" + name + ") is not available in the current settings";
}

} // namespace

LocaleManager::LocaleManager(std::shared_ptr<LocaleSettings> settings,
                             std::vector<std::shared_ptr<ILocaleHandler>> handlers)
{
    RegisterLocalizationTypes();
    SetLocaleSettings(std::move(settings));
    for (const auto& handler : handlers) {
        RegisterLocaleHandler(handler);
    }
}

void LocaleManager::SetLocaleSettings(std::shared_ptr<LocaleSettings> settings)
{
    // Both defaults are checked before anything is assigned, so settings refused here leave the
    // manager as it was.
    if (!settings || !settings->DefaultLocale()) {
        throw ArgumentException("Invalid locale settings: default locale must be defined");
    }
    if (!settings->DefaultLocaleUI()) {
        throw ArgumentException("Invalid locale settings: default locale UI must be defined");
    }
    localeSettings = std::move(settings);
    locales.clear();
    // Each entry passes through RegisterLocale, so a null or repeated locale throws. The list is
    // read through the member because the parameter has been moved from.
    for (const auto& locale : localeSettings->Locales()) {
        RegisterLocale(locale);
    }
    // Assigned without going through SetLocale, so no handler is told, and a default that is not
    // in the list still becomes current.
    defaultLocale = currentLocale = localeSettings->DefaultLocale();
    defaultLocaleUI = currentLocaleUI = localeSettings->DefaultLocaleUI();
}

void LocaleManager::Initialize()
{
    // Handlers already told at their registration are told again, even when nothing has changed
    // since.
    NotifyHandlers();
}

void LocaleManager::NotifyHandlers()
{
    // Handlers may register or unregister handlers while they are told: walk a copy,
    // skip those removed before their turn (a handler added meanwhile was told at
    // its registration).
    const std::vector<std::shared_ptr<ILocaleHandler>> handlers = localeHandlers;
    const std::shared_ptr<Glocale> locale = currentLocale;
    const std::shared_ptr<Glocale> localeUI = currentLocaleUI;
    for (const auto& handler : handlers) {
        // The copied list also keeps a handler alive when it unregisters itself inside
        // OnLocaleSet.
        if (IsLocaleHandlerRegistered(handler)) {
            // An exception from one handler ends the walk, so those after it are not told.
            handler->OnLocaleSet(locale, localeUI);
        }
    }
}

void LocaleManager::RegisterLocale(const std::shared_ptr<Glocale>& locale)
{
    if (!locale) {
        throw ArgumentException("The given locale is null and cannot be added");
    }
    // Compares objects, not names: another Glocale with the same culture name is accepted, and a
    // lookup by name then finds the one registered first.
    if (IsAvailable(locale)) {
        throw ArgumentException("The given locale " + CultureNameOf(locale) + " was already added");
    }
    locales.push_back(locale);
}

void LocaleManager::UnregisterLocale(const std::shared_ptr<Glocale>& locale)
{
    const std::string name = CultureNameOf(locale);
    // RegisterLocale keeps null out of the list, so a null locale ends in the not-found error.
    const auto it = std::find(locales.begin(), locales.end(), locale);
    if (it == locales.end()) {
        throw ArgumentException("The given locale " + name + " cannot be removed: not found");
    }
    if (locale == currentLocale) {
        throw ArgumentException("The given locale " + name + " is the current locale, it cannot be removed");
    }
    if (locale == currentLocaleUI) {
        throw ArgumentException("The given locale " + name + " is the current UI locale, it cannot be removed");
    }
    locales.erase(it);
}

// Gate for the setters that take a locale object: null is refused, and so is a locale that merely
// shares the name of a registered one.
std::shared_ptr<Glocale> LocaleManager::RegisteredOrThrow(const std::shared_ptr<Glocale>& locale) const
{
    if (!IsAvailable(locale)) {
        throw ArgumentOutOfRangeException(NotAvailable(CultureNameOf(locale)));
    }
    return locale;
}

std::shared_ptr<Glocale> LocaleManager::ByNameOrThrow(const std::string& name) const
{
    auto locale = GetLocale(name);
    if (!locale) {
        throw ArgumentOutOfRangeException("The given locale name (" + name +
                                          ") does not correspond to any existing locale");
    }
    return locale;
}

std::shared_ptr<Glocale> LocaleManager::ByCultureOrThrow(const Platform::Os::CultureInfo& cultureInfo) const
{
    auto locale = GetLocale(cultureInfo);
    if (!locale) {
        throw ArgumentOutOfRangeException("The given culture info (" + cultureInfo.Name() +
                                          ") does not correspond to any existing locale");
    }
    return locale;
}

void LocaleManager::SetLocale(const std::shared_ptr<Glocale>& locale)
{
    // The check comes before the comparison, so even the locale that is already current is refused
    // when it is not registered, as a settings default outside the list may be.
    RegisteredOrThrow(locale);
    if (locale != currentLocale) {
        // Stored before the handlers run, so they can read the new value from the manager; it
        // stays when one of them throws.
        currentLocale = locale;
        NotifyHandlers();
    }
}

void LocaleManager::SetLocale(const std::string& localeName)
{
    SetLocale(ByNameOrThrow(localeName));
}

void LocaleManager::SetLocale(const Platform::Os::CultureInfo& cultureInfo)
{
    SetLocale(ByCultureOrThrow(cultureInfo));
}

void LocaleManager::SetLocaleUI(const std::shared_ptr<Glocale>& locale)
{
    RegisteredOrThrow(locale);
    if (locale != currentLocaleUI) {
        currentLocaleUI = locale;
        NotifyHandlers();
    }
}

void LocaleManager::SetLocaleUI(const std::string& localeName)
{
    // Looked up here rather than through ByNameOrThrow because the UI setters report a miss with
    // the "not available" text, whereas SetLocale says that the name corresponds to no existing
    // locale.
    auto locale = GetLocale(localeName);
    if (!locale) {
        throw ArgumentOutOfRangeException(NotAvailable(localeName));
    }
    SetLocaleUI(locale);
}

void LocaleManager::SetLocaleUI(const Platform::Os::CultureInfo& cultureInfo)
{
    auto locale = GetLocale(cultureInfo);
    if (!locale) {
        throw ArgumentOutOfRangeException(NotAvailable(cultureInfo.Name()));
    }
    SetLocaleUI(locale);
}

void LocaleManager::SetDefaultLocale(const std::shared_ptr<Glocale>& locale)
{
    // The assignment happens only after the check has passed, so a refused locale leaves the old
    // default in place.
    defaultLocale = RegisteredOrThrow(locale);
}

void LocaleManager::SetDefaultLocale(const std::string& localeName)
{
    defaultLocale = ByNameOrThrow(localeName);
}

void LocaleManager::SetDefaultLocale(const Platform::Os::CultureInfo& cultureInfo)
{
    defaultLocale = ByCultureOrThrow(cultureInfo);
}

void LocaleManager::SetDefaultLocaleUI(const std::shared_ptr<Glocale>& locale)
{
    defaultLocaleUI = RegisteredOrThrow(locale);
}

void LocaleManager::SetDefaultLocaleUI(const std::string& localeName)
{
    defaultLocaleUI = ByNameOrThrow(localeName);
}

void LocaleManager::SetDefaultLocaleUI(const Platform::Os::CultureInfo& cultureInfo)
{
    defaultLocaleUI = ByCultureOrThrow(cultureInfo);
}

void LocaleManager::RegisterLocaleHandler(const std::shared_ptr<ILocaleHandler>& handler)
{
    if (!handler) {
        throw ArgumentException("Locale Handler 'null' cannot be registered");
    }
    if (IsLocaleHandlerRegistered(handler)) {
        throw ArgumentException("Locale Handler '" + handler->ToString() + "' is already registered");
    }
    const int priority = ILocaleHandlerExtensions::Priority(*handler);
    // Finds the first handler of strictly lower priority, which puts equal ones after those
    // already there. With 5, 0, 0 in the list, a new 0 goes to the end and a new 3 goes between
    // the 5 and the first 0.
    const auto before = std::find_if(localeHandlers.begin(), localeHandlers.end(),
                                     [&](const auto& h) { return ILocaleHandlerExtensions::Priority(*h) < priority; });
    localeHandlers.insert(before, handler);
    // The constructor has set both current locales before a handler can be registered. The handler
    // is already in the list when it is told, so it may unregister itself in this very call.
    if (Initialized()) {
        handler->OnLocaleSet(currentLocale, currentLocaleUI);
    }
}

void LocaleManager::UnregisterLocaleHandler(const std::shared_ptr<ILocaleHandler>& handler)
{
    // Null is never in the list, so it ends in the same error as an unknown handler, quoted as
    // null.
    const auto it = std::find(localeHandlers.begin(), localeHandlers.end(), handler);
    if (it == localeHandlers.end()) {
        throw ArgumentException("Impossible to unregister locale handler '" + (handler ? handler->ToString() : "null") +
                                "' because it is not registered");
    }
    localeHandlers.erase(it);
}

bool LocaleManager::IsLocaleHandlerRegistered(const std::shared_ptr<ILocaleHandler>& handler) const
{
    return std::find(localeHandlers.begin(), localeHandlers.end(), handler) != localeHandlers.end();
}

bool LocaleManager::IsAvailable(const std::shared_ptr<Glocale>& locale) const
{
    return locale && std::find(locales.begin(), locales.end(), locale) != locales.end();
}

std::shared_ptr<Glocale> LocaleManager::GetLocale(const std::string& localeName) const
{
    for (const auto& locale : locales) {
        if (locale->CultureName() == localeName) {
            return locale;
        }
    }
    return nullptr;
}

std::shared_ptr<Glocale> LocaleManager::GetLocale(const Platform::Os::CultureInfo& cultureInfo) const
{
    // Uses the name the culture reports, not the text it was made from: a culture made from
    // "FR-ca" finds the locale fr-CA, while that string itself does not.
    return GetLocale(cultureInfo.Name());
}

} // namespace HLDN::Zezireduzoziz
