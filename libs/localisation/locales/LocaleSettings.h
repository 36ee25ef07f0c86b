#pragma once
// The locales an application offers, in the order it offers them, with the locale
// and the UI locale that are current at start and the policy by which the
// localisation manager loads and unloads locales.

#include "libs/localisation/locales/Glocale.h"
#include "platform/engine/ScriptableObject.h"

#include <memory>
#include <string>
#include <vector>

namespace HLDN::Zezireduzoziz {

enum class LocaleManagementPolicy { Manual = 0, ManualCascade = 1, AutoCascade = 2 };

// A locale whose content comes from a downloadable package.
struct RemoteLocale {
    std::string name; // the locale's culture name, set just before the record is stored
    std::shared_ptr<Glocale> locale;
    std::string assetBundleName;

    void OnBeforeSerialize() { name = locale ? locale->CultureName() : "none"; }
};

class LocaleSettings : public Platform::Engine::ScriptableObject {
public:
    LocaleSettings() = default;
    LocaleSettings(std::shared_ptr<Glocale> defaultLocale, std::shared_ptr<Glocale> defaultLocaleUI,
                   std::vector<std::shared_ptr<Glocale>> locales,
                   LocaleManagementPolicy policy = LocaleManagementPolicy::Manual)
        : defaultLocale(std::move(defaultLocale)), defaultLocaleUI(std::move(defaultLocaleUI)),
          localeManagementPolicy(policy), locales(std::move(locales))
    {
    }

    const std::shared_ptr<Glocale>& DefaultLocale() const { return defaultLocale; }
    const std::shared_ptr<Glocale>& DefaultLocaleUI() const { return defaultLocaleUI; }
    LocaleManagementPolicy GetLocaleManagementPolicy() const { return localeManagementPolicy; }
    const std::vector<std::shared_ptr<Glocale>>& Locales() const { return locales; }
    const std::vector<RemoteLocale>& RemoteLocales() const { return remoteLocales; }
    // The locale of every remote entry, in list order; entries without one give none.
    std::vector<std::shared_ptr<Glocale>> DownloadableLocales() const;

    // The start-up locales can be replaced (by their field names) before the
    // locale manager is built.
    void SetDefaultLocale(std::shared_ptr<Glocale> locale) { defaultLocale = std::move(locale); }
    void SetDefaultLocaleUI(std::shared_ptr<Glocale> locale) { defaultLocaleUI = std::move(locale); }
    void SetLocaleManagementPolicy(LocaleManagementPolicy policy) { localeManagementPolicy = policy; }
    void SetLocales(std::vector<std::shared_ptr<Glocale>> list) { locales = std::move(list); }
    void SetRemoteLocales(std::vector<RemoteLocale> list) { remoteLocales = std::move(list); }

private:
    std::shared_ptr<Glocale> defaultLocale;
    std::shared_ptr<Glocale> defaultLocaleUI;
    LocaleManagementPolicy localeManagementPolicy = LocaleManagementPolicy::Manual;
    std::vector<std::shared_ptr<Glocale>> locales;
    std::vector<RemoteLocale> remoteLocales;
};

inline std::vector<std::shared_ptr<Glocale>> LocaleSettings::DownloadableLocales() const
{
    std::vector<std::shared_ptr<Glocale>> out;
    for (const RemoteLocale& remote : remoteLocales) {
        if (remote.locale) {
            out.push_back(remote.locale);
        }
    }
    return out;
}

} // namespace HLDN::Zezireduzoziz
