/*
 * Keeps the loaded content in step with the announced locales and routes lookups to the type
 * managers. An announcement is stored, and Load acts on it at once or, before Initialize has run,
 * when Initialize is called. Load brings in and drops locales according to the policy, passing
 * each bundle to the add or remove operation of its kind, and then tells the type managers.
 * Lookups by kind go through the map, while untyped ones walk the managers in registration order.
 */
#include "libs/localisation/core/LocalizationManager.h"

#include "libs/localisation/TypeNames.h"
#include "libs/localisation/locales/Glocale.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace HLDN::Zezireduzoziz {

namespace {

void LogNotSupported(const LocalizationTypeInfo& type)
{
    Platform::Core::Log(type.ShortName() + " localization is not supported");
}

} // namespace

// The policy is copied here, so a later change in the settings does not reach this object;
// SetLocaleManagementPolicy does. Without settings it stays Manual.
LocalizationManager::LocalizationManager(std::shared_ptr<LocalizationModuleManager> moduleManager,
                                         const std::shared_ptr<LocaleSettings>& localeSettings,
                                         std::vector<std::shared_ptr<ILocalizationTypeManager>> typeManagers)
    : localizationModuleManager(std::move(moduleManager))
{
    RegisterLocalizationTypes();
    if (localeSettings) {
        localeManagementPolicy = localeSettings->GetLocaleManagementPolicy();
    }
    for (const auto& manager : typeManagers) {
        RegisterLocalizationManagerNonGeneric(manager);
    }
}

void LocalizationManager::RegisterLocalizationManagerNonGeneric(
    const std::shared_ptr<ILocalizationTypeManager>& manager)
{
    // Kinds are told apart by the address of their type info, in the maps and in this search, so a
    // kind must be represented by a single LocalizationTypeInfo object.
    const LocalizationTypeInfo* type = &manager->LocalizationType();
    if (std::find(supportedLocalizationTypes.begin(), supportedLocalizationTypes.end(), type) !=
        supportedLocalizationTypes.end()) {
        Platform::Core::LogError("The localization type " + type->ShortName() + " was already registered by manager " +
                                 ShortTypeName(*localizationTypeManagerMap.at(type)));
        return;
    }
    localizationTypeManagerMap.emplace(type, manager);
    ILocalizationTypeManager* raw = manager.get(); // the map holds the manager as long as these operations
    localizationTypeManagerAddBundleMap.emplace(
        type,
        [raw](const ILocalizationBundle& bundle, const std::shared_ptr<Glocale>& l) { raw->AddNonGeneric(bundle, l); });
    localizationTypeManagerRemoveBundleMap.emplace(
        type, [raw](const ILocalizationBundle& bundle, const std::shared_ptr<Glocale>& l) {
            raw->RemoveNonGeneric(bundle, l);
        });
    localizationTypeManagers.push_back(manager);
    supportedLocalizationTypes.push_back(type);
    // A late manager learns the current locales at once. Bundles handed over earlier are not
    // replayed, so a manager that relies on them has to be registered before the load.
    if (Initialized()) {
        manager->OnLocaleSet(locale, localeUI);
    }
}

std::shared_ptr<ILocalizationTypeManager>
LocalizationManager::GetLocalizationManager(const LocalizationTypeInfo& type) const
{
    const auto it = localizationTypeManagerMap.find(&type);
    if (it == localizationTypeManagerMap.end()) {
        LogNotSupported(type);
        return nullptr;
    }
    return it->second;
}

void LocalizationManager::Initialize()
{
    if (initialized) {
        return;
    }
    // This flag records that Initialize has run, whereas the method Initialized() reports that a
    // locale has been announced. Either can be true without the other.
    initialized = true;
    if (deferredInitialization) {
        Load();
    }
}

void LocalizationManager::OnLocaleSet(const std::shared_ptr<Glocale>& locale_,
                                      const std::shared_ptr<Glocale>& localeUI_)
{
    // Only the latest pair is kept: of several announcements made before Initialize, the last one
    // decides what is loaded.
    locale = locale_;
    localeUI = localeUI_;
    if (initialized) {
        Load();
    } else {
        deferredInitialization = true;
    }
}

void LocalizationManager::Load()
{
    if (localeUI) {
        if (localeManagementPolicy == LocaleManagementPolicy::Manual) {
            // Manual looks at the UI locale alone; its base locales are neither loaded nor is
            // anything unloaded.
            if (!IsLocaleLoaded(localeUI)) {
                LoadLocalizations(localeUI);
            }
        } else {
            // The UI locale and its chain of base locales, nearest first.
            std::vector<std::shared_ptr<Glocale>> needed;
            for (auto l = localeUI; l; l = l->BaseLocale()) {
                needed.push_back(l);
            }
            if (localeManagementPolicy == LocaleManagementPolicy::AutoCascade) {
                // UnloadLocalizations erases from loadedLocales, so the loop runs over a copy to
                // keep its iterators valid.
                const auto loaded = loadedLocales;
                for (const auto& l : loaded) {
                    if (std::find(needed.begin(), needed.end(), l) == needed.end()) {
                        UnloadLocalizations(l);
                    }
                }
            }
            for (const auto& l : needed) {
                if (!IsLocaleLoaded(l)) {
                    LoadLocalizations(l);
                }
            }
        }
    }
    // The managers are told after the bundles have changed, so their handlers already find the new
    // content, and they are told even when there is no UI locale. The copy keeps the loop valid if
    // a handler registers another manager.
    const auto managers = localizationTypeManagers;
    for (const auto& manager : managers) {
        manager->OnLocaleSet(locale, localeUI);
    }
}

bool LocalizationManager::IsLocaleLoaded(const std::shared_ptr<Glocale>& l) const
{
    // Compares pointers, not culture names: a second Glocale object with the same name counts as a
    // different locale.
    return std::find(loadedLocales.begin(), loadedLocales.end(), l) != loadedLocales.end();
}

void LocalizationManager::HandOver(const std::unordered_map<const LocalizationTypeInfo*, BundleOperation>& operations,
                                   const ILocalizationBundle& bundle, const std::shared_ptr<Glocale>& l)
{
    const auto it = operations.find(&bundle.LocalizationType());
    if (it == operations.end()) {
        // An unsupported kind costs only its own bundle; the caller's loop goes on with the next
        // one.
        Platform::Core::LogError(
            "The localization type '" + bundle.LocalizationType().ShortName() +
            "' is not supported, consider registering the corresponding localization type manager");
        return;
    }
    it->second(bundle, l);
}

void LocalizationManager::LoadLocalizations(const std::shared_ptr<Glocale>& l)
{
    for (const auto& bundle : localizationModuleManager->LoadLocalizationModules(l)) {
        HandOver(localizationTypeManagerAddBundleMap, *bundle, l);
    }
    // The locale counts as loaded even if no bundle found a manager. There is no check for an
    // earlier load here; Load makes it before calling.
    loadedLocales.push_back(l);
}

void LocalizationManager::UnloadLocalizations(const std::shared_ptr<Glocale>& l)
{
    if (!IsLocaleLoaded(l)) {
        Platform::Core::LogError("Impossible to unload locale '" + (l ? l->CultureName() : std::string()) +
                                 "' because it is not loaded");
        return;
    }
    // The bundles are obtained again from the module manager, by the same call as for loading, to
    // tell each type manager what to remove.
    for (const auto& bundle : localizationModuleManager->LoadLocalizationModules(l)) {
        HandOver(localizationTypeManagerRemoveBundleMap, *bundle, l);
    }
    std::erase(loadedLocales, l);
}

bool LocalizationManager::ContainsKey(const std::string& key, const std::shared_ptr<Glocale>& l) const
{
    return std::any_of(localizationTypeManagers.begin(), localizationTypeManagers.end(),
                       [&](const auto& manager) { return manager->ContainsKey(key, l); });
}

std::any LocalizationManager::GetObject(const std::string& key, const std::shared_ptr<Glocale>& l) const
{
    std::any value;
    for (const auto& manager : localizationTypeManagers) {
        // Asking first means GetObject is called only on a manager that reports the key, and the
        // first such manager ends the search.
        if (manager->ContainsKey(key, l)) {
            value = manager->GetObject(key, l);
            break;
        }
    }
    if (!value.has_value()) {
        Platform::Core::Log("Key " + key + " not found in locale " + (l ? l->CultureName() : std::string()));
    }
    return value;
}

std::any LocalizationManager::GetObject(const LocalizationTypeInfo& type, const std::string& key,
                                        const std::shared_ptr<Glocale>& l) const
{
    // No ContainsKey test here: an unsupported kind gives an empty value, and a missing key is
    // left to the kind's manager.
    const auto manager = GetLocalizationManager(type);
    return manager ? manager->GetObject(key, l) : std::any();
}

std::vector<std::string> LocalizationManager::GetKeys(const std::shared_ptr<Glocale>& l) const
{
    // Keys are neither sorted nor merged, so a key held by two kinds is listed twice.
    std::vector<std::string> keys;
    for (const auto& manager : localizationTypeManagers) {
        for (auto& key : manager->GetKeys(l)) {
            keys.push_back(std::move(key));
        }
    }
    return keys;
}

std::vector<std::string> LocalizationManager::GetKeys(const std::shared_ptr<Glocale>& l,
                                                      const LocalizationTypeInfo& type) const
{
    const auto manager = GetLocalizationManager(type);
    return manager ? manager->GetKeys(l) : std::vector<std::string>();
}

} // namespace HLDN::Zezireduzoziz
