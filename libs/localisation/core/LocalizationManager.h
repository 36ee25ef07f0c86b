#pragma once
// The content side of the localisation library: one type manager per kind of value;
// on every announced locale it loads the bundles of the locales the policy needs and
// unloads those no longer needed, and it answers lookups of a key for a locale.

#include "libs/localisation/core/ILocalizationTypeManager.h"
#include "libs/localisation/core/LocalizationModuleManager.h"
#include "libs/localisation/locales/LocaleSettings.h"
#include "platform/di/DiContainer.h"
#include "platform/di/IInitializable.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace HLDN::Zezireduzoziz {

class LocalizationManager : public ILocaleHandler, public Platform::Di::IInitializable {
public:
    using Interfaces = Platform::Di::Interfaces<ILocaleHandler, Platform::Di::IInitializable>;
    using Inject =
        Platform::Di::Inject<LocalizationModuleManager, LocaleSettings, Platform::Di::All<ILocalizationTypeManager>>;

    LocalizationManager(std::shared_ptr<LocalizationModuleManager> moduleManager,
                        const std::shared_ptr<LocaleSettings>& localeSettings,
                        std::vector<std::shared_ptr<ILocalizationTypeManager>> typeManagers = {});

    template <class T>
    void RegisterLocalizationManager(const std::shared_ptr<ILocalizationTypeManagerT<T>>& manager)
    {
        RegisterLocalizationManagerNonGeneric(manager);
    }
    // A second manager for a kind is an error line, and the first one stays.
    void RegisterLocalizationManagerNonGeneric(const std::shared_ptr<ILocalizationTypeManager>& manager);

    // The manager of a kind, or none with the line "<kind> localization is not supported".
    std::shared_ptr<ILocalizationTypeManager> GetLocalizationManager(const LocalizationTypeInfo& type) const;
    template <class T>
    std::shared_ptr<ILocalizationTypeManagerT<T>> GetLocalizationManager() const
    {
        return std::dynamic_pointer_cast<ILocalizationTypeManagerT<T>>(
            GetLocalizationManager(LocalizationTypeInfo::Of<T>()));
    }
    const std::vector<const LocalizationTypeInfo*>& SupportedLocalizationTypes() const
    {
        return supportedLocalizationTypes;
    }

    // True once a locale has been announced.
    bool Initialized() const { return locale != nullptr || localeUI != nullptr; }
    // Called once by the container after construction: loads what a locale
    // announced before needs; a second call does nothing.
    void Initialize() override;
    void OnLocaleSet(const std::shared_ptr<Glocale>& locale, const std::shared_ptr<Glocale>& localeUI) override;

    LocaleManagementPolicy GetLocaleManagementPolicy() const { return localeManagementPolicy; }
    void SetLocaleManagementPolicy(LocaleManagementPolicy policy) { localeManagementPolicy = policy; }

    bool IsLocaleLoaded(const std::shared_ptr<Glocale>& l) const;
    const std::vector<std::shared_ptr<Glocale>>& LoadedLocales() const { return loadedLocales; }
    void LoadLocalizations(const std::shared_ptr<Glocale>& l);
    void UnloadLocalizations(const std::shared_ptr<Glocale>& l);

    bool ContainsKey(const std::string& key, const std::shared_ptr<Glocale>& l) const;
    // The value of the first manager that holds the key; none (and an information
    // line) when no manager does.
    std::any GetObject(const std::string& key, const std::shared_ptr<Glocale>& l) const;
    std::any GetObject(const LocalizationTypeInfo& type, const std::string& key,
                       const std::shared_ptr<Glocale>& l) const;
    template <class T>
    typename T::Value Get(const std::string& key) const
    {
        const auto manager = GetLocalizationManager<T>();
        return manager ? manager->Get(key) : typename T::Value{};
    }
    template <class T>
    typename T::Value Get(const std::string& key, const std::shared_ptr<Glocale>& l) const
    {
        const auto manager = GetLocalizationManager<T>();
        return manager ? manager->Get(key, l) : typename T::Value{};
    }

    // Every registered manager's keys for the locale, in registration order.
    std::vector<std::string> GetKeys(const std::shared_ptr<Glocale>& l) const;
    std::vector<std::string> GetKeys(const std::shared_ptr<Glocale>& l, const LocalizationTypeInfo& type) const;
    template <class T>
    std::vector<std::string> GetKeys(const std::shared_ptr<Glocale>& l) const
    {
        return GetKeys(l, LocalizationTypeInfo::Of<T>());
    }

    const std::shared_ptr<LocalizationModuleManager>& ModuleManager() const { return localizationModuleManager; }

private:
    using BundleOperation = std::function<void(const ILocalizationBundle&, const std::shared_ptr<Glocale>&)>;

    void Load();
    void HandOver(const std::unordered_map<const LocalizationTypeInfo*, BundleOperation>& operations,
                  const ILocalizationBundle& bundle, const std::shared_ptr<Glocale>& l);

    std::shared_ptr<Glocale> locale;
    std::shared_ptr<Glocale> localeUI;
    std::shared_ptr<LocalizationModuleManager> localizationModuleManager;
    std::vector<std::shared_ptr<Glocale>> loadedLocales;
    std::vector<const LocalizationTypeInfo*> supportedLocalizationTypes;
    std::unordered_map<const LocalizationTypeInfo*, std::shared_ptr<ILocalizationTypeManager>>
        localizationTypeManagerMap;
    std::unordered_map<const LocalizationTypeInfo*, BundleOperation> localizationTypeManagerAddBundleMap;
    std::unordered_map<const LocalizationTypeInfo*, BundleOperation> localizationTypeManagerRemoveBundleMap;
    std::vector<std::shared_ptr<ILocalizationTypeManager>> localizationTypeManagers;
    LocaleManagementPolicy localeManagementPolicy = LocaleManagementPolicy::Manual;
    bool initialized = false;
    bool deferredInitialization = false;
};

} // namespace HLDN::Zezireduzoziz
