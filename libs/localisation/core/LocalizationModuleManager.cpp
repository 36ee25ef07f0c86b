/*
 * Collects the modules of a locale and of the registered providers, and turns their entries into
 * bundles. Loading goes from ObtainLocalizationModules through the map of recorded bundles to
 * LoadEntry, which reads a standard asset or picks a parser for an external one. Unloading walks
 * the same kind of module list and erases the records. Registration order decides both the order
 * of provider modules and which parser wins, and an external entry needs its parser registered
 * before it is first loaded.
 */
#include "libs/localisation/core/LocalizationModuleManager.h"

#include "libs/localisation/LocalizationExceptions.h"
#include "libs/localisation/TypeNames.h"
#include "libs/localisation/core/LocalizationBundle.h"
#include "libs/localisation/core/LocalizationModule.h"
#include "libs/localisation/locales/Glocale.h"

#include <algorithm>

namespace HLDN::Zezireduzoziz {

std::string ILocalizationModuleProvider::ToString() const
{
    return FullTypeName(*this);
}

// Both lists go through the public register methods, so a repeated pointer in either throws
// ArgumentException out of the constructor.
LocalizationModuleManager::LocalizationModuleManager(
    std::vector<std::shared_ptr<ILocalizationModuleProvider>> providers,
    std::vector<std::shared_ptr<ILocalizationBundleParser>> parsers)
{
    RegisterLocalizationTypes();
    for (const auto& provider : providers) {
        RegisterModuleProvider(provider);
    }
    for (const auto& parser : parsers) {
        RegisterBundleParserNonGeneric(parser);
    }
}

void LocalizationModuleManager::RegisterModuleProvider(const std::shared_ptr<ILocalizationModuleProvider>& provider)
{
    // Shared pointers compare by address, so two separate providers of the same class can both be
    // registered.
    if (std::find(moduleProviders.begin(), moduleProviders.end(), provider) != moduleProviders.end()) {
        throw ArgumentException("The given module provider " + provider->ToString() + " has already been registered");
    }
    moduleProviders.push_back(provider);
}

void LocalizationModuleManager::UnregisterModuleProvider(const std::shared_ptr<ILocalizationModuleProvider>& provider)
{
    const auto it = std::find(moduleProviders.begin(), moduleProviders.end(), provider);
    if (it == moduleProviders.end()) {
        throw ArgumentException("The given module provider " + (provider ? provider->ToString() : "null") +
                                " has not yet been registered");
    }
    moduleProviders.erase(it);
}

void LocalizationModuleManager::RegisterBundleParserNonGeneric(const std::shared_ptr<ILocalizationBundleParser>& parser)
{
    if (std::find(bundleParsers.begin(), bundleParsers.end(), parser) != bundleParsers.end()) {
        throw ArgumentException("The parser '" + ShortTypeName(*parser) +
                                "' was already registered into the localization system");
    }
    // Two parser objects for the same extension and type can coexist; LoadEntry uses whichever was
    // registered first.
    bundleParsers.push_back(parser);
}

void LocalizationModuleManager::UnregisterBundleParserNonGeneric(
    const std::shared_ptr<ILocalizationBundleParser>& parser)
{
    const auto it = std::find(bundleParsers.begin(), bundleParsers.end(), parser);
    if (it == bundleParsers.end()) {
        throw ArgumentException("The parser '" + (parser ? ShortTypeName(*parser) : std::string("null")) +
                                "' has not yet been registered into the localization system");
    }
    bundleParsers.erase(it);
}

void LocalizationModuleManager::OnLocaleSet(const std::shared_ptr<Glocale>& locale_,
                                            const std::shared_ptr<Glocale>& localeUI_)
{
    locale = locale_;
    localeUI = localeUI_;
}

std::vector<std::shared_ptr<LocalizationModule>>
LocalizationModuleManager::ObtainLocalizationModules(const std::shared_ptr<Glocale>& forLocale)
{
    std::vector<std::shared_ptr<LocalizationModule>> modules;
    // A null locale gives an empty list even when providers are registered, so loading and
    // unloading do nothing for it.
    if (!forLocale) {
        return modules;
    }
    modules = forLocale->LocalizationModules();
    // A provider may change the registrations while it answers: walk a copy.
    const auto providers = moduleProviders;
    for (const auto& provider : providers) {
        // The provider returns its list by value, so moving the pointers out leaves its own
        // modules untouched.
        for (auto& module : provider->GetLocalizationModules(forLocale)) {
            modules.push_back(std::move(module));
        }
    }
    return modules;
}

std::shared_ptr<ILocalizationBundle> LocalizationModuleManager::LoadEntry(const LocalizationModule& module,
                                                                          const LocalizationBundleEntry& entry)
{
    if (entry.GetLocalizationBundleMode() == LocalizationBundleMode::Standard) {
        const std::string resourcePath = entry.LocalizationBundleResourcePath();
        auto bundle = LocalizationBundle::Load(resourcePath);
        if (!bundle) {
            throw InvalidOperationException("The bundle with path " + resourcePath + " was not found");
        }
        return bundle;
    }
    const std::string extension = entry.Extension();
    // An empty path is tested first because LocalizationBundleResourcePath() throws its own error
    // for a path without a Resources folder. A path such as Assets/Resources/.txt passes that test
    // but yields an empty resource path, so both cases end in the error below.
    const std::string resourcePath =
        entry.LocalizationBundlePath().empty() ? std::string() : entry.LocalizationBundleResourcePath();
    if (resourcePath.empty()) {
        throw InvalidOperationException("The path for bundle in module " + module.name() + " is null or empty");
    }
    for (const auto& parser : bundleParsers) {
        // The extension and the short type name must both match exactly: a parser for "String"
        // does not serve an entry typed "Text".
        if (parser->ExternalBundleExtension() == extension &&
            parser->LocalizationType().ShortName() == entry.LocalizationTypeName()) {
            return parser->Parse(resourcePath);
        }
    }
    throw InvalidOperationException("No compatible parser for external localization bundle: '" +
                                    entry.LocalizationBundlePath() + "'");
}

std::vector<std::shared_ptr<ILocalizationBundle>>
LocalizationModuleManager::LoadLocalizationModules(const std::shared_ptr<Glocale>& forLocale)
{
    std::vector<std::shared_ptr<ILocalizationBundle>> bundles;
    for (const auto& module : ObtainLocalizationModules(forLocale)) {
        for (const auto& entry : module->LocalizationBundleEntries()) {
            // The key is the entry's address, not its path: two entries with one path load two
            // bundles, while one entry shared by two modules puts the same bundle in the result
            // twice.
            const auto recorded = localizationBundleMap.find(entry);
            if (recorded != localizationBundleMap.end()) {
                bundles.push_back(recorded->second);
                continue;
            }
            auto bundle = LoadEntry(*module, *entry);
            // Recorded only after LoadEntry returns. If the second of three entries throws, the
            // first stays recorded, and the next call reuses it and tries the second again.
            localizationBundleMap.emplace(entry, bundle);
            bundles.push_back(std::move(bundle));
        }
    }
    return bundles;
}

void LocalizationModuleManager::UnloadLocalizationModules(const std::shared_ptr<Glocale>& forLocale)
{
    // The list is gathered afresh, so a provider must still be registered and return the same
    // entries for their records to go. Erasing an entry that was not loaded does nothing.
    for (const auto& module : ObtainLocalizationModules(forLocale)) {
        for (const auto& entry : module->LocalizationBundleEntries()) {
            // Dropping the record releases the bundle once nothing else holds it.
            localizationBundleMap.erase(entry);
        }
    }
}

} // namespace HLDN::Zezireduzoziz
